#include "ddl/tables.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ddl/memory.h"

namespace ddl {
namespace {

std::string c_type_of(const char* type_name, int* result) {
  char* text = nullptr;
  size_t length = 0;
  FILE* stream = open_memstream(&text, &length);
  *result = write_c_type(stream, type_name);
  std::fclose(stream);
  std::string written(text, length);
  std::free(text);
  return written;
}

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
    EXPECT_EQ(is_predefined_type(row[0]), 1);
    int result = -2;
    EXPECT_EQ(c_type_of(row[0], &result), row[1]);
    EXPECT_EQ(result, 0);
  }
}

TEST(PredefinedTypes, OnlyExactNamesMatch) {
  for (const char* name : {"T_INT", "t_integer", "int", "t_int ", "", "t_in", "T_long", "x_int", "tXint"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(is_predefined_type(name), 0);
    int result = 0;
    EXPECT_EQ(c_type_of(name, &result), "");
    EXPECT_EQ(result, -1);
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

TEST(Tables, EachFailedAllocationLeavesNothingAllocated) {
  for (int nth = 1; nth <= 3; ++nth) {
    SCOPED_TRACE(nth);
    Tables tables;
    fail_allocation(nth);
    EXPECT_EQ(allocate_tables(tables), -1);
    fail_allocation(0);
    EXPECT_EQ(errno, ENOMEM);
    EXPECT_EQ(tables.data_files.entries, nullptr);
    EXPECT_EQ(tables.index_files.entries, nullptr);
    EXPECT_EQ(tables.fields.entries, nullptr);
  }
}

}  // namespace
}  // namespace ddl
