/*
 * Checks how names become macros and which names a schema may not use, first through
 * make_field_macro alone and then by running whole schemas through translate_ddl. For each call,
 * translate feeds a text to the driver from memory with fresh tables, leaves both generated
 * outputs unread, and hands back the status with all the reporter wrote. The case tables compare
 * that text in full, so the wording, the line number and the order of the checks are all fixed by
 * it. A warning about a missing data file lands in the same text as an error without changing the
 * status by itself.
 */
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
  // The name is 26 letters, an underscore, 10 digits and 23 letters, so 60 characters; with its
  // NUL it takes 61 bytes, which the assertion ties to kNameSize. If that size changes, both texts
  // have to change with it to remain the longest name that fits.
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
  // EXPECT_STREQ reads up to the first NUL, so this proves that a NUL stands right behind ID; the
  // bytes after it may still be those of CU_BALANCE.
  EXPECT_STREQ(macro, "ID");
}

// errors holds warnings as well as refusals, so it can have text while status is 0.
struct Outcome {
  int status;
  std::string errors;
};

// One translation of `text` as the driver runs it on schema.ddl, its
// outputs dropped.
Outcome translate(const std::string& text) {
  // The ASSERT macros return without a value and cannot stand in a function that returns an
  // Outcome, hence EXPECT: a failed allocation is recorded and the run goes on.
  Tables tables{};
  EXPECT_EQ(allocate_tables(tables), 0);
  Capture h, i, err;
  Reporter reporter{};
  std::strcpy(reporter.program_name, "skemac");
  reporter.err = err.stream();
  // Mode "r" reads the string's own bytes and writes none, which is what permits the const_cast.
  // The stream works on text itself, so it has to be closed while text still exists.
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
  // For ("a", 2) the record is a { ta0 : ca0 fa0; ta1 : ca1 fa1; }. The record's name and the
  // number in each word keep the names of two such records apart, and the data file statement
  // avoids the warning.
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
  // Where a case has two records, the first is written before the second is read, so its warning
  // comes ahead of the refusal, and the refused record gets no warning. In CUFLDC : CU_ID CUSTOMER
  // all three words clash with record customer, yet CUSTOMER is reported, which shows that the
  // field name is checked first. The macro ID may come again in record b at place 0, where its
  // number is the same; the second id there is refused.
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
  // The first record brings 69 names from its 23 fields, the second three for each of its
  // kMaxFields. None of them clash and both records have data files, so text in errors would mean
  // that a new name was wrongly taken for a known one.
  Outcome outcome = translate(user_type_record("a", 23) + user_type_record("b", kMaxFields));
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.errors, "");
}

// Each schema is one record of one field a line from line 2, its final ";"
// on the line behind them; the record's data file is missing, which only a
// record that is written reports.
TEST(NameChecks, TheCLibrarysNamesAndTheNewChecks) {
  struct Case {
    const char* label;
    std::string record;
    std::string fields;
    std::string message;  // empty when the schema is accepted
    // Counts when message has text; accepted cases give 0.
    int line;
  };
  const Case cases[] = {
      {"an object-like macro as a field macro", "r", "t_int eof;",
       "Name EOF already defined by the C library", 2},
      {"an object-like macro as a field name", "r", "t_int r_a;\nt_int errno;",
       "Name errno already defined by the C library", 3},
      {"a predefined macro of the GNU modes as a field name", "r", "t_int linux;",
       "Name linux already defined by the C library", 2},
      {"an object-like macro as a C type", "r", "t_e : EOF r_e;",
       "Name EOF already defined by the C library", 2},
      {"a function-like macro as a field macro", "r", "t_int cmplx;",
       "Name CMPLX already defined by the C library", 2},
      {"a function-like macro as a C type", "r", "t_x : assert r_x;",
       "Name assert already defined by the C library", 2},
      {"a function-like macro as a type name", "r", "CMPLX : long r_x;",
       "Name CMPLX already defined by the C library", 2},
      {"function-like macros as members", "r", "t_double log;\nt_double exp;\nt_double round;", "",
       0},
      {"a type as a record's type", "time", "t_int ti_a;",
       "Name time_t already defined by the C library", 3},
      {"a type as a type name", "r", "size_t : long r_s;",
       "Name size_t already defined by the C library", 2},
      {"a type as a field macro", "r", "t_int r_a;\nt_int fILE;",
       "Name FILE already defined by the C library", 3},
      {"types as C types and members", "r", "t_time : time_t ev_at;\nt_int size_t;", "", 0},
      {"the library's own type code as a field name", "r", "t_int t_binary;",
       "Name t_binary already defined", 2},
      {"the member-size macro as a C type", "r", "t_m : sizeofm r_m;",
       "Name sizeofm already defined", 2},
      {"the member-size macro as a member", "r", "t_int sizeofm;", "", 0},
      {"a keyword of C23 as a field name", "r", "t_int r_a;\nt_int typeof_unqual;",
       "Field name typeof_unqual is a C keyword", 3},
      {"bool as a field name", "r", "t_int bool;", "Field name bool is a C keyword", 2},
      {"a keyword as a C type", "r", "t_addr : struct home;", "C type struct is a C keyword", 2},
      {"a keyword of C23 as a C type", "r", "t_b : true r_b;", "C type true is a C keyword", 2},
      {"type specifiers as C types", "r",
       "t_b : bool r_b;\nt_c : double r_c;\nt_u : unsigned r_u;\nt_s : signed r_s;", "", 0},
      {"a keyword as a type name", "r", "int : long n;", "Type name int is a C keyword", 2},
      {"the C type before the type name", "r", "int : void n;", "C type void is a C keyword", 2},
      {"a dimension of 0", "r", "t_int r_a[1];\nt_string name[00];", "Dimension of field name is 0",
       3},
      {"a keyword as a dimension", "r", "t_string r_a[int];", "Dimension int is a C keyword", 2},
      {"an earlier field macro as a dimension", "r", "t_int r_len;\nt_string r_name[R_LEN];",
       "Name R_LEN already defined", 3},
      {"the field's own macro as a dimension", "r", "t_string x[X];", "Name X already defined", 2},
      {"an include guard as a dimension", "r", "t_string r_a[SCHEMA_I];",
       "Name SCHEMA_I already defined", 2},
      {"a dimension as a later field macro", "person", "t_string name[NAMELEN];\nt_int namelen;",
       "Name NAMELEN already defined", 3},
      {"a dimension as a later field name", "r", "t_string r_a[qdim];\nt_int qdim;",
       "Name qdim already defined", 3},
      {"a dimension as the record's count macro", "r", "t_string r_a[RFLDC];",
       "Name RFLDC already defined", 3},
      {"a dimension as the record's data file macro", "qdim", "t_string q_a[QDIM];",
       "Name QDIM already defined", 3},
      {"a dimension as a later C type", "r", "t_string r_a[QDIM];\nt_q : QDIM r_q;",
       "Name QDIM already defined", 3},
      {"dimensions of the C library, and one used again", "r",
       "t_string r_a[BUFSIZ];\nt_string r_b[FILENAME_MAX];\nt_string r_c[QDIM];\n"
       "t_string r_d[QDIM];\nt_string r_e[BUFSIZ];",
       "", 0},
      {"a type name as a dimension stays a type name", "r",
       "t_money : money_t r_m;\nt_string r_s[t_money];\nt_money : money_t r_n;", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Field number n lands on line n + 1, which the line numbers of the cases count on.
    const std::string text = "record " + c.record + " {\n" + c.fields + "\n};\n";
    Outcome outcome = translate(text);
    const std::string missing = "Data file name for record " + c.record + " missing.\n";
    if (c.message.empty()) {
      EXPECT_EQ(outcome.status, 0);
      EXPECT_EQ(outcome.errors, missing);
    } else {
      EXPECT_EQ(outcome.status, 1);
      EXPECT_EQ(outcome.errors, refused(c.message, c.line));
    }
  }
}

// The predefined type names are the library's macros: no field may be named
// so.
TEST(NameChecks, EveryPredefinedTypeNameIsAMacro) {
  const char* const type_names[] = {
      "t_char",     "t_charv",   "t_uchar",    "t_ucharv", "t_short",    "t_shortv",  "t_ushort",
      "t_ushortv",  "t_int",     "t_intv",     "t_uint",   "t_uintv",    "t_long",    "t_longv",
      "t_ulong",    "t_ulongv",  "t_float",    "t_floatv", "t_double",   "t_doublev", "t_ldouble",
      "t_ldoublev", "t_pointer", "t_pointerv", "t_string", "t_cistring", "t_binary"};
  for (const char* type_name : type_names) {
    SCOPED_TRACE(type_name);
    // Stops at a listed name that is not known as a type, since the refusal below would then say
    // nothing about type names.
    ASSERT_NE(find_predefined_type(type_name), nullptr);
    Outcome outcome = translate("record r {\nt_int " + std::string(type_name) + ";\n};\n");
    // For t_char the message names t_char and not T_CHAR, the field's own macro: what clashes is
    // the field name as written.
    EXPECT_EQ(outcome.errors, refused("Name " + std::string(type_name) + " already defined", 2));
  }
}

}  // namespace
}  // namespace ddl
