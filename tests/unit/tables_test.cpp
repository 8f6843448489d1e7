/*
 * Checks the DDL translator's tables at two levels. One test builds a DDL record in memory, runs
 * it through translate_ddl with captured streams as outputs, and compares the generated text with
 * strings built from the same rows. The others call find_predefined_type and allocate_tables
 * directly. Each test that allocates tables releases them itself.
 */
#include "ddl/tables.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "ddl/driver.h"
#include "tests/support/capture.h"

namespace ddl {
namespace {

// What a user sees of the predefined types: a record with a field of each
// gets the member of its C type, and keeps the type's name in its element.
TEST(PredefinedTypes, EachGivesItsCTypeInTheGeneratedRecord) {
  // Row order matters: the fields are declared in this order, and the output is compared as one
  // string. Note that t_uchar expects plain char, while t_binary expects unsigned char.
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
  std::string ddl = "data file \"r.dat\" contains r;\nrecord r {\n";
  std::string members;
  std::string elements;
  // The row for t_int adds "t_int f_t_int;" to the DDL, a tab and "int f_t_int;" to the members,
  // and a tab, a space and "t_int," to the elements.
  for (auto& row : rows) {
    ddl += std::string(row[0]) + " f_" + row[0] + ";\n";
    members += std::string("\t") + row[1] + " f_" + row[0] + ";\n";
    elements += std::string("\t t_") + (row[0] + 2) + ",\n";
  }
  ddl += "};\n";
  Capture ddl_stream, h, i, err;
  std::fputs(ddl.c_str(), ddl_stream.stream());
  // The stream was just written, so it must be repositioned before the translator can read it from
  // the start.
  std::rewind(ddl_stream.stream());
  Reporter reporter{"skemac", err.stream(), nullptr};
  Tables tables{};
  ASSERT_EQ(allocate_tables(tables), 0);
  char h_name[] = "s.h", i_name[] = "s.i";
  const Outputs outputs = {
      {{".h", h_name, h.stream(), nullptr}, {".i", i_name, i.stream(), nullptr}}};
  int result = translate_ddl(ddl_stream.stream(), outputs, "S", tables, reporter);
  release_tables(tables);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(err.text(), "");
  std::string h_text = h.text();
  // 17 is the length of the searched text including its newline, so begin lands on the first
  // member line.
  std::size_t begin = h_text.find("typedef struct {\n") + 17;
  EXPECT_EQ(h_text.substr(begin, h_text.find("} r_t;") - begin), members);
  std::string type_lines;
  std::istringstream i_lines(i.text());
  for (std::string line; std::getline(i_lines, line);) {
    // rfind with position 0 matches only at the start of the line, so this is a prefix test.
    if (line.rfind("\t t_", 0) == 0) type_lines += line + "\n";
  }
  EXPECT_EQ(type_lines, elements);
}

// The near misses vary case, length, trailing space, prefix and separator; "t_in" is a proper
// prefix of "t_int", and "tXint" differs only in its underscore.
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
  // Checking the last slot of each array shows that zero-filling reaches the full capacity, not
  // just the first entries.
  EXPECT_STREQ(tables.data_files.entries[kMaxDataFiles - 1].file_name, "");
  EXPECT_STREQ(tables.index_files.entries[kMaxIndexFiles - 1].key_field, "");
  EXPECT_STREQ(tables.fields.entries[kMaxFields - 1].c_type, "");
  EXPECT_EQ(tables.fields.entries[kMaxFields - 1].flags, 0);
  release_tables(tables);
}

}  // namespace
}  // namespace ddl
