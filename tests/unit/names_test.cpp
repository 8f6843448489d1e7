#include "ddl/names.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "ddl/driver.h"
#include "tests/support/capture.h"

namespace ddl {
namespace {

TEST(FieldMacro, UpperCasesTheWholeName) {
  const char sixty[] = "abcdefghijklmnopqrstuvwxyz_0123456789abcdefghijklmnopqrstuvw";
  const char sixty_upper[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ_0123456789ABCDEFGHIJKLMNOPQRSTUVW";
  static_assert(sizeof sixty == kNameSize);
  char macro[kMacroNameSize];
  make_field_macro(macro, "cu_Name2");
  EXPECT_STREQ(macro, "CU_NAME2");
  make_field_macro(macro, sixty);
  EXPECT_STREQ(macro, sixty_upper);
}

TEST(FieldMacro, AShorterNameKeepsNothingOfALongerOne) {
  char macro[kMacroNameSize];
  make_field_macro(macro, "cu_balance");
  make_field_macro(macro, "id");
  EXPECT_STREQ(macro, "ID");
}

struct Outcome {
  int status;
  std::string errors;
};

// One translation of `text` as the driver runs it on schema.ddl, its
// outputs dropped.
Outcome translate(const std::string& text) {
  Tables tables{};
  EXPECT_EQ(allocate_tables(tables), 0);
  Capture h, i, err;
  Reporter reporter{};
  std::strcpy(reporter.program_name, "skemac");
  reporter.err = err.stream();
  std::FILE* ddl = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
  const int status =
      translate_ddl(ddl, h.stream(), i.stream(), "SCHEMA", "schema.h", tables, reporter);
  std::fclose(ddl);
  release_tables(tables);
  return {status, err.text()};
}

std::string refused(const std::string& message, int line) {
  return "skemac: " + message + " near line " + std::to_string(line) + ".\nfatal syntax error\n";
}

// Records of user types, so that each field adds three names.
std::string user_type_record(const std::string& name, int fields) {
  std::string text = "data file \"" + name + ".dat\" contains " + name + ";\nrecord " + name + " {";
  for (int k = 0; k < fields; ++k) {
    const std::string n = name + std::to_string(k);
    text += " t" + n + " : c" + n + " f" + n + ";";
  }
  return text + " };\n";
}

TEST(NameChecks, EachNameOfAFieldIsChecked) {
  struct Case {
    const char* label;
    std::string text;
    Outcome outcome;
  };
  const Case cases[] = {
      {"a one-letter C type, and a later field macro of its name",
       "record a { t_money : X a_x; };\nrecord b { t_int b_y; t_int x; };\n",
       {1, "Data file name for record a missing.\n" + refused("Name X already defined", 2)}},
      {"a C type that is a macro present from the start",
       "record r { t_int r_a; t_money : AC_HDRS cash; };\n",
       {1, refused("Name AC_HDRS already defined", 1)}},
      {"a C type that is an earlier record's list",
       "record a { t_int a_x; };\nrecord b { t_money : afldv b_m; };\n",
       {1, "Data file name for record a missing.\n" + refused("Name afldv already defined", 2)}},
      {"the field name is checked before its types",
       "record customer { t_long cu_id; };\nrecord b { CUFLDC : CU_ID CUSTOMER; };\n",
       {1, "Data file name for record customer missing.\n" +
               refused("Name CUSTOMER already defined", 2)}},
      {"the C type is checked before its type name",
       "record a { t_int a_x; };\nrecord b { A_X : afldv b_m; };\n",
       {1, "Data file name for record a missing.\n" + refused("Name afldv already defined", 2)}},
      {"a field macro again at its place in the next record, then twice in it",
       "record a { t_int id; };\nrecord b { t_int id; t_int id; };\n",
       {1, "Data file name for record a missing.\n" +
               refused("Field name id used twice in record", 2)}},
      {"a field whose name differs from an earlier one's in case alone",
       "record a { t_int id; t_int Id; };\n",
       {1, refused("Name ID already defined", 1)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Outcome outcome = translate(c.text);
    EXPECT_EQ(outcome.status, c.outcome.status);
    EXPECT_EQ(outcome.errors, c.outcome.errors);
  }
}

// The table of names grows in the middle of the second record's fields,
// while the checks of a field are under way.
TEST(NameChecks, TheSetGrowsWithinARecord) {
  Outcome outcome = translate(user_type_record("a", 23) + user_type_record("b", kMaxFields));
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.errors, "");
}

}  // namespace
}  // namespace ddl
