#include "ddl/tables.h"

#include <gtest/gtest.h>

#include <string>

namespace ddl {
namespace {

TEST(PredefinedTypes, AllTwentySevenInOrderWithTheirCTypes) {
  const char* rows[][2] = {
      {"t_char", "char"},           {"t_charv", "char"},
      {"t_uchar", "char"},          {"t_ucharv", "char"},
      {"t_short", "short"},         {"t_shortv", "short"},
      {"t_ushort", "unsigned short"}, {"t_ushortv", "unsigned short"},
      {"t_int", "int"},             {"t_intv", "int"},
      {"t_uint", "unsigned int"},   {"t_uintv", "unsigned int"},
      {"t_long", "long"},           {"t_longv", "long"},
      {"t_ulong", "unsigned long"}, {"t_ulongv", "unsigned long"},
      {"t_float", "float"},         {"t_floatv", "float"},
      {"t_double", "double"},       {"t_doublev", "double"},
      {"t_ldouble", "long double"}, {"t_ldoublev", "long double"},
      {"t_pointer", "void *"},      {"t_pointerv", "void *"},
      {"t_string", "char"},         {"t_cistring", "char"},
      {"t_binary", "unsigned char"},
  };
  for (auto& row : rows) {
    SCOPED_TRACE(row[0]);
    const PredefinedType* type = find_predefined_type(row[0]);
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->type_name, row[0]);
    EXPECT_STREQ(type->c_type, row[1]);
  }
}

TEST(PredefinedTypes, OnlyExactNamesMatch) {
  for (const char* name : {"T_INT", "t_integer", "int", "t_int ", "", "t_in", "T_long", "x_int", "tXint"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(find_predefined_type(name), nullptr);
  }
}

TEST(Tables, FreshTablesAreEmptyAndZeroFilled) {
  Tables tables;
  ASSERT_EQ(allocate_tables(tables), 0);
  EXPECT_EQ(tables.data_files.count, 0);
  EXPECT_EQ(tables.index_files.count, 0);
  EXPECT_EQ(tables.fields.count, 0);
  EXPECT_STREQ(tables.data_files.entries[kMaxDataFiles - 1].file_name, "");
  EXPECT_STREQ(tables.index_files.entries[kMaxIndexFiles - 1].key_field, "");
  EXPECT_STREQ(tables.fields.entries[kMaxFields - 1].c_type, "");
  EXPECT_EQ(tables.fields.entries[kMaxFields - 1].flags, 0);
  release_tables(tables);
}

}  // namespace
}  // namespace ddl
