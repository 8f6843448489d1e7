/*
 * Compares the C text the generator writes for a record, byte for byte, with hand-written
 * expectations. A test fills the fixture's tables through the add_ methods, then calls generate(),
 * which builds the generated names, has the record written and returns what that call added to the
 * two outputs and the error stream. The data file and index file tables stay filled between
 * records while the field table is emptied, so a test that changes files between cases resets
 * their counts itself. One generator serves a whole test, which brings out state carried from one
 * record to the next.
 */
#include "ddl/generator.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tests/support/capture.h"

namespace ddl {
namespace {

// Copies at most size - 1 characters and always ends with a zero byte; strncpy fills the rest of
// the array with zeros, so nothing of a longer text from an earlier case remains. The size must be
// at least 1, as size - 1 would wrap around at 0.
void copy_text(char* dst, const char* src, std::size_t size) {
  std::strncpy(dst, src, size - 1);
  dst[size - 1] = '\0';
}

// The text one generate() call added to the .h output, the .i output and the error stream.
struct Sections {
  std::string h;
  std::string i;
  std::string err;
};

// Tables filled by hand, as the parser would leave them at the end of a
// record statement.
class GeneratorTest : public ::testing::Test {
 protected:
  // Points the tables at the fixture's own arrays, so there is nothing to release. This body runs
  // after generator_ was constructed from tables_, and the counts change later still, so the tests
  // count on the generator seeing tables_ as it stands at the time of the call.
  GeneratorTest() {
    tables_.data_files = {data_files_, 0};
    tables_.index_files = {index_files_, 0};
    tables_.fields = {fields_, 0};
  }

  void add_data_file(const char* file_name, const char* record) {
    // The count is both the next free slot and the number of entries in use. Nothing here compares
    // it with kMaxDataFiles, so a test must not add more than that without resetting the count.
    DataFileEntry& entry = data_files_[tables_.data_files.count++];
    copy_text(entry.file_name, file_name, sizeof entry.file_name);
    copy_text(entry.record, record, sizeof entry.record);
  }
  void add_index_file(const char* file_name, const char* key_field) {
    IndexFileEntry& entry = index_files_[tables_.index_files.count++];
    copy_text(entry.file_name, file_name, sizeof entry.file_name);
    copy_text(entry.key_field, key_field, sizeof entry.key_field);
  }
  // An empty dimension means a plain field, and an empty c_type means that the C type comes from
  // the predefined type of that name.
  void add_field(const char* name, const char* dimension, const char* type_name,
                 const char* c_type, std::int16_t flags) {
    FieldEntry& entry = fields_[tables_.fields.count++];
    copy_text(entry.name, name, sizeof entry.name);
    copy_text(entry.dimension, dimension, sizeof entry.dimension);
    copy_text(entry.type_name, type_name, sizeof entry.type_name);
    copy_text(entry.c_type, c_type, sizeof entry.c_type);
    entry.flags = flags;
    // The lookup is made just when no C type was given. In the customer record t_long has none and
    // is looked up, while t_money comes with money_t and leaves the pointer null.
    entry.predefined = c_type[0] == '\0' ? find_predefined_type(type_name) : nullptr;
  }

  void add_customer_statements() {
    add_data_file("cust.dat", "customer");
    add_index_file("cuid.ndx", "cu_id");
    add_index_file("cuname.ndx", "cu_name");
  }
  // Covers three kinds of field: a unique key, a key with a dimension, and a field that is no key.
  // The last one needs no index file, which is why add_customer_statements gives two.
  void add_customer_fields() {
    add_field("cu_id", "", "t_long", "", kKeyFlag | kUniqueFlag);
    add_field("cu_name", "40", "t_string", "", kKeyFlag);
    add_field("cu_balance", "", "t_money", "money_t", 0);
  }

  // The generated names of the record in the field table, as the parser
  // makes them.
  RecordNames names_of(const char* record_name) {
    // Every field gets its macro, and the first field alone also supplies the prefix of the list
    // and count names: cu_id gives cufldv and CUFLDC. The field table must be filled by now, since
    // fields_[0] is read whatever the count is.
    RecordNames names{};
    for (int k = 0; k < tables_.fields.count; ++k)
      make_field_macro(names.field_macros[k], fields_[k].name);
    make_record_names(names, record_name, fields_[0].name, tables_.data_files);
    return names;
  }

  // Both sections of one record as the parser has them written, then the
  // field table emptied for the next record: the text each stream and the
  // reporter received during the call.
  Sections generate(const char* record_name) {
    RecordNames names = names_of(record_name);
    // The captures keep growing over a test, so their sizes before the call mark where this
    // record's text begins.
    std::size_t h_before = h_.text().size();
    std::size_t i_before = i_.text().size();
    std::size_t err_before = err_.text().size();
    generator_.write_record(record_name, names, tables_.fields.count, fields_);
    // Resets just the count. The old entries stay in the array until add_field overwrites them,
    // and a generator that read past the count would pick them up.
    tables_.fields.count = 0;
    return {h_.text().substr(h_before), i_.text().substr(i_before), err_.text().substr(err_before)};
  }

  static Reporter make_reporter(std::FILE* err) {
    Reporter reporter{};
    std::snprintf(reporter.program_name, sizeof reporter.program_name, "skemac");
    reporter.err = err;
    return reporter;
  }

  // Members are initialized in the order they are declared, so err_ must come before reporter_,
  // the captures and names before outputs_, and all of these before generator_.
  Tables tables_;
  DataFileEntry data_files_[kMaxDataFiles] = {};
  IndexFileEntry index_files_[kMaxIndexFiles] = {};
  FieldEntry fields_[kMaxFields] = {};
  Capture h_, i_, err_;
  Reporter reporter_ = make_reporter(err_.stream());
  // Eight characters and the ending zero byte fill the nine elements exactly.
  char h_name_[9] = "schema.h";
  char i_name_[9] = "schema.i";
  const Outputs outputs_ = {
      {{".h", h_name_, h_.stream(), nullptr}, {".i", i_name_, i_.stream(), nullptr}}};
  // One generator for the whole test, as for the records of one ddl file.
  Generator generator_{tables_, outputs_, reporter_};
};

// The numbers are lined up with tabs: a macro name of up to seven characters gets two tabs and a
// longer one gets one, as with CU_NAME and CU_BALANCE. The last macro is the number of fields, one
// above the last field number, and sizes the array declared below it.
const std::string kCustomerHeader =
    "/* vorla name */\n"
    "#define CUSTOMER\t\"cust.dat\"\n"
    "\n"
    "/* record definition */\n"
    "typedef struct {\n"
    "\tlong cu_id;\n"
    "\tchar cu_name[40];\n"
    "\tmoney_t cu_balance;\n"
    "} customer_t;\n"
    "\n"
    "/* field names */\n"
    "#define CU_ID\t\t(0)\n"
    "#define CU_NAME\t\t(1)\n"
    "#define CU_BALANCE\t(2)\n"
    "#define CUFLDC\t\t(3)\n"
    "\n"
    "/* field definition list */\n"
    "extern const vlfield_t cufldv[CUFLDC];\n"
    "\n";

// One element per field, in field order: offset, size, type, flags and index file name. A field
// that is no key has 0 for its flags and an empty name, as cu_balance shows.
const std::string kCustomerFieldList =
    "/* field definition list */\n"
    "const vlfield_t cufldv[] = {\n"
    "\t{offsetof(customer_t, cu_id),\n"
    "\t sizeofm(customer_t, cu_id),\n"
    "\t t_long,\n"
    "\t VL_FKEY | VL_FUNIQ,\n"
    "\t \"cuid.ndx\"\n"
    "\t},\n"
    "\t{offsetof(customer_t, cu_name),\n"
    "\t sizeofm(customer_t, cu_name),\n"
    "\t t_string,\n"
    "\t VL_FKEY,\n"
    "\t \"cuname.ndx\"\n"
    "\t},\n"
    "\t{offsetof(customer_t, cu_balance),\n"
    "\t sizeofm(customer_t, cu_balance),\n"
    "\t t_money,\n"
    "\t 0,\n"
    "\t \"\"\n"
    "\t},\n"
    "};\n"
    "\n";

// The text with its one occurrence of `from` replaced by `to`.
std::string with_line(std::string text, const std::string& from, const std::string& to) {
  std::size_t at = text.find(from);
  // A line that is missing from the text fails the test and is printed, and the text comes back
  // unchanged. Without the check below, replace would throw for the position npos.
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

TEST_F(GeneratorTest, CustomerRecordWritesBothSections) {
  add_customer_statements();
  add_customer_fields();
  Sections sections = generate("customer");
  EXPECT_EQ(sections.h, kCustomerHeader);
  EXPECT_EQ(sections.i, kCustomerFieldList);
  EXPECT_EQ(sections.err, "");
}

// Each case leaves out one file statement. The name is then written as an empty string, one
// message goes to the error stream, and the rest of both sections must equal the full customer
// record.
TEST_F(GeneratorTest, MissingFileNamesAreReportedAndGenerationGoesOn) {
  struct Case {
    const char* label;
    bool with_data_file;
    bool with_name_index;
    std::string h;
    std::string i;
    std::string err;
  };
  const Case cases[] = {
      {"no data file statement", false, true,
       with_line(kCustomerHeader, "#define CUSTOMER\t\"cust.dat\"\n", "#define CUSTOMER\t\"\"\n"),
       kCustomerFieldList, "Data file name for record customer missing.\n"},
      {"no index file statement for cu_name", true, false, kCustomerHeader,
       with_line(kCustomerFieldList, "\t \"cuname.ndx\"\n", "\t \"\"\n"),
       "Index file name for key cu_name missing.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // generate() does not touch these two counts, so without the reset the second case would still
    // find the cuname.ndx entry of the first.
    tables_.data_files.count = 0;
    tables_.index_files.count = 0;
    if (c.with_data_file) add_data_file("cust.dat", "customer");
    add_index_file("cuid.ndx", "cu_id");
    if (c.with_name_index) add_index_file("cuname.ndx", "cu_name");
    add_customer_fields();
    Sections sections = generate("customer");
    EXPECT_EQ(sections.h, c.h);
    EXPECT_EQ(sections.i, c.i);
    EXPECT_EQ(sections.err, c.err);
  }
}

// Line n of text, counted from 0, without its line end.
std::string line_of(const std::string& text, int n) {
  // Each round moves start just behind the next line end. For "a\nb" and n = 1 it becomes 2 and
  // the result is "b"; for n = 2 no line end is left and the placeholder text comes back, so that
  // a short output shows up as a failed comparison.
  std::size_t start = 0;
  for (int line = 0; line < n && start != std::string::npos; ++line) {
    start = text.find('\n', start);
    if (start != std::string::npos) ++start;
  }
  if (start == std::string::npos) return "(no line " + std::to_string(n) + ")";
  // On a last line without a line end, find gives npos, and the huge length that results makes
  // substr stop at the end of the text.
  return text.substr(start, text.find('\n', start) - start);
}

// Changes ASCII letters alone, so digits, underscores and percent signs stay as they are.
std::string upper(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  }
  return text;
}

// Fills the @NAME@ holes of a hand-written template.
std::string fill(std::string text, const std::vector<std::pair<std::string, std::string>>& holes) {
  // Each search starts again at the beginning until the hole is gone, so a value must not contain
  // its own hole or the loop would not end. @P@ does not match inside @PU@, so the two can be
  // filled in either order.
  for (const auto& [hole, value] : holes) {
    for (std::size_t at; (at = text.find(hole)) != std::string::npos;) {
      text.replace(at, hole.size(), value);
    }
  }
  return text;
}

// @NUMBER@ stands for the whole line and not just the name, because the number of tabs depends on
// the length of the name.
const char kOneFieldHeader[] =
    "/* vorla name */\n"
    "#define ITEM\t\"item.dat\"\n"
    "\n"
    "/* record definition */\n"
    "typedef struct {\n"
    "\t@MEMBER@;\n"
    "} item_t;\n"
    "\n"
    "/* field names */\n"
    "@NUMBER@\n"
    "#define @PU@FLDC\t\t(1)\n"
    "\n"
    "/* field definition list */\n"
    "extern const vlfield_t @P@fldv[@PU@FLDC];\n"
    "\n";

// @KEY@ covers two lines, flags and index file name, and its value brings its own line ends.
const char kOneFieldList[] =
    "/* field definition list */\n"
    "const vlfield_t @P@fldv[] = {\n"
    "\t{offsetof(item_t, @FIELD@),\n"
    "\t sizeofm(item_t, @FIELD@),\n"
    "\t @TYPE@,\n"
    "@KEY@"
    "\t},\n"
    "};\n"
    "\n";

// The prefix is the part of the name before its first underscore, at most four characters of it:
// custno gives cust, cu_id gives cu, and _key gives an empty prefix, so that its array is plain
// fldv. The names abcdefg and abcdefgh stand on either side of the step from two tabs to one. A
// given C type replaces the predefined one in the struct, while the field list keeps the type
// name.
TEST_F(GeneratorTest, OneFieldRecords) {
  struct Case {
    const char* name;
    const char* dimension;
    const char* type_name;
    const char* c_type;
    std::int16_t flags;
    const char* member;
    const char* number;
    const char* prefix;
    const char* prefix_upper;
    const char* key;
  };
  const char* const kNoKey = "\t 0,\n\t \"\"\n";
  // Run in this order on one generator, so that a prefix or a field macro
  // left over from the previous record (cust before id, abcdefgh before
  // abcdefg) would show.
  const Case cases[] = {
      {"abcdefgh", "", "t_int", "", 0, "int abcdefgh", "#define ABCDEFGH\t(0)", "abcd", "ABCD",
       kNoKey},
      {"abcdefg", "", "t_int", "", 0, "int abcdefg", "#define ABCDEFG\t\t(0)", "abcd", "ABCD",
       kNoKey},
      {"abcd_e", "", "t_uchar", "", 0, "char abcd_e", "#define ABCD_E\t\t(0)", "abcd", "ABCD",
       kNoKey},
      {"custno", "", "t_pointer", "", kKeyFlag, "void * custno", "#define CUSTNO\t\t(0)", "cust",
       "CUST", "\t VL_FKEY,\n\t \"custno.ndx\"\n"},
      {"id", "12", "t_binary", "", 0, "unsigned char id[12]", "#define ID\t\t(0)", "id", "ID",
       kNoKey},
      {"cu_id", "", "t_long", "", kKeyFlag | kUniqueFlag, "long cu_id", "#define CU_ID\t\t(0)",
       "cu", "CU", "\t VL_FKEY | VL_FUNIQ,\n\t \"cuid.ndx\"\n"},
      {"_key", "", "t_money", "struct money", 0, "struct money _key", "#define _KEY\t\t(0)", "",
       "", kNoKey},
      {"title", "TITLE_LEN", "t_string", "", 0, "char title[TITLE_LEN]",
       "#define TITLE\t\t(0)", "titl", "TITL", kNoKey},
      {"cu_Name2", "", "t_int", "", 0, "int cu_Name2", "#define CU_NAME2\t(0)", "cu", "CU",
       kNoKey},
      {"abcdefghijklmnopqrstuvwxyz_0123456789abcdefghijklmnopqrstuvw", "", "t_int", "", 0,
       "int abcdefghijklmnopqrstuvwxyz_0123456789abcdefghijklmnopqrstuvw",
       "#define ABCDEFGHIJKLMNOPQRSTUVWXYZ_0123456789ABCDEFGHIJKLMNOPQRSTUVW\t(0)", "abcd", "ABCD",
       kNoKey},
      {"x", "", "t_int", "", 0, "int x", "#define X\t\t(0)", "x", "X", kNoKey},
  };
  // Added once for all the cases, since generate() empties the field table alone.
  add_data_file("item.dat", "item");
  add_index_file("custno.ndx", "custno");
  add_index_file("cuid.ndx", "cu_id");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    add_field(c.name, c.dimension, c.type_name, c.c_type, c.flags);
    Sections sections = generate("item");
    EXPECT_EQ(sections.h, fill(kOneFieldHeader, {{"@MEMBER@", c.member},
                                                 {"@NUMBER@", c.number},
                                                 {"@PU@", c.prefix_upper},
                                                 {"@P@", c.prefix}}));
    EXPECT_EQ(sections.i, fill(kOneFieldList, {{"@P@", c.prefix},
                                               {"@FIELD@", c.name},
                                               {"@TYPE@", c.type_name},
                                               {"@KEY@", c.key}}));
    EXPECT_EQ(sections.err, "");
  }
}

// Fills the field table to its last slot. The expected text has 60 written out, so the test also
// fails if kMaxFields changes. The names run from field00 to field59, seven characters each, so
// every number follows two tabs, and the prefix is fiel from the first field.
TEST_F(GeneratorTest, SixtyFieldsAreNumberedFromZero) {
  add_data_file("wide.dat", "wide");
  std::string members;
  std::string numbers;
  std::string elements;
  for (int n = 0; n < kMaxFields; ++n) {
    char name[16];
    char line[160];
    std::snprintf(name, sizeof name, "field%02d", n);
    add_field(name, "", "t_short", "", 0);
    std::snprintf(line, sizeof line, "\tshort field%02d;\n", n);
    members += line;
    std::snprintf(line, sizeof line, "#define FIELD%02d\t\t(%d)\n", n, n);
    numbers += line;
    std::snprintf(line, sizeof line,
                  "\t{offsetof(wide_t, field%02d),\n\t sizeofm(wide_t, field%02d),\n"
                  "\t t_short,\n\t 0,\n\t \"\"\n\t},\n",
                  n, n);
    elements += line;
  }
  Sections sections = generate("wide");
  EXPECT_EQ(sections.h,
            "/* vorla name */\n#define WIDE\t\"wide.dat\"\n\n/* record definition */\n"
            "typedef struct {\n" + members + "} wide_t;\n\n/* field names */\n" + numbers +
                "#define FIELFLDC\t\t(60)\n\n/* field definition list */\n"
                "extern const vlfield_t fielfldv[FIELFLDC];\n\n");
  EXPECT_EQ(sections.i, "/* field definition list */\nconst vlfield_t fielfldv[] = {\n" +
                            elements + "};\n\n");
  EXPECT_EQ(sections.err, "");
}

// A lookup takes the first entry below the count whose name matches in full and in case. Each case
// sees its result in the written line: the #define of the record for a data file, the last line of
// the element for an index file.
TEST_F(GeneratorTest, FileNameLookups) {
  enum Kind { kDataFile, kIndexFile };
  struct Entry {
    const char* file_name;
    const char* name;
  };
  struct Case {
    const char* label;
    Kind kind;
    std::vector<Entry> entries;
    std::int16_t count;  // entries below it are in use
    const char* name;
    const char* found;  // nullptr: missing
    const char* err;
  };
  const Case cases[] = {
      {"first of two data files", kDataFile, {{"one.dat", "rec"}, {"two.dat", "rec"}}, 2, "rec",
       "one.dat", ""},
      {"first of two index files", kIndexFile, {{"one.ndx", "key"}, {"two.ndx", "key"}}, 2,
       "key", "one.ndx", ""},
      {"data file found behind others", kDataFile, {{"a.dat", "reca"}, {"b.dat", "rec"}}, 2,
       "rec", "b.dat", ""},
      {"record names differ in case", kDataFile, {{"cust.dat", "Customer"}}, 1, "customer",
       nullptr, "Data file name for record customer missing.\n"},
      {"key names differ in case", kIndexFile, {{"cuid.ndx", "CU_ID"}}, 1, "cu_id", nullptr,
       "Index file name for key cu_id missing.\n"},
      {"name is a prefix of the entry", kDataFile, {{"cust.dat", "customers"}}, 1, "customer",
       nullptr, "Data file name for record customer missing.\n"},
      {"percent and backslash in a data file name", kDataFile,
       {{"C:\\data\\%s%d%%.dat\\n", "rec"}}, 1, "rec", "C:\\data\\%s%d%%.dat\\n", ""},
      {"percent and backslash in an index file name", kIndexFile,
       {{"\\x41%n%.ndx", "key"}}, 1, "key", "\\x41%n%.ndx", ""},
      {"percent in a missing record name", kDataFile, {}, 0, "r%s%n", nullptr,
       "Data file name for record r%s%n missing.\n"},
      {"data file entry at the count", kDataFile, {{"a.dat", "a"}, {"rec.dat", "rec"}}, 1, "rec",
       nullptr, "Data file name for record rec missing.\n"},
      {"index file entries at and above the count", kIndexFile,
       {{"a.ndx", "a"}, {"k1.ndx", "key"}, {"k2.ndx", "key"}}, 1, "key", nullptr,
       "Index file name for key key missing.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    tables_.data_files.count = 0;
    tables_.index_files.count = 0;
    for (const Entry& entry : c.entries) {
      if (c.kind == kDataFile) add_data_file(entry.file_name, entry.name);
      if (c.kind == kIndexFile) add_index_file(entry.file_name, entry.name);
    }
    // Set after the entries are added, because the add_ methods raise the count themselves. A case
    // with a lower count leaves a matching entry in the array just past the end, which the lookup
    // must not find.
    tables_.data_files.count = c.kind == kDataFile ? c.count : 0;
    tables_.index_files.count = c.kind == kIndexFile ? c.count : 0;
    Sections sections;
    // A missing name is expected as an empty pair of quotes in the output.
    std::string found = c.found != nullptr ? c.found : "";
    if (c.kind == kDataFile) {
      // This field is no key, so no index file is looked up and the error stream holds nothing but
      // what the data file lookup wrote.
      add_field("f", "", "t_int", "", 0);
      sections = generate(c.name);
      EXPECT_EQ(line_of(sections.h, 1), "#define " + upper(c.name) + "\t\"" + found + "\"");
    } else {
      // The record's own data file stands behind the case's entries.
      add_data_file("item.dat", "item");
      // The key flag is what makes the generator look for an index file under the field's name.
      add_field(c.name, "", "t_int", "", kKeyFlag);
      sections = generate("item");
      EXPECT_EQ(line_of(sections.i, 6), "\t \"" + found + "\"");
    }
    EXPECT_EQ(sections.err, c.err);
  }
}

// Every name holds a printf conversion. If one of them were used as a format and not as an
// argument, %d would turn into some number and %n would write to memory. No index file is added,
// so the field name also passes through the error message.
TEST_F(GeneratorTest, PercentInNamesIsWrittenUnchanged) {
  add_data_file("%d.dat", "r%s");
  add_field("k%n", "%d", "t_%s", "c%s", kKeyFlag);
  Sections sections = generate("r%s");
  EXPECT_EQ(sections.h,
            "/* vorla name */\n"
            "#define R%S\t\"%d.dat\"\n"
            "\n"
            "/* record definition */\n"
            "typedef struct {\n"
            "\tc%s k%n[%d];\n"
            "} r%s_t;\n"
            "\n"
            "/* field names */\n"
            "#define K%N\t\t(0)\n"
            "#define K%NFLDC\t\t(1)\n"
            "\n"
            "/* field definition list */\n"
            "extern const vlfield_t k%nfldv[K%NFLDC];\n"
            "\n");
  EXPECT_EQ(sections.i,
            "/* field definition list */\n"
            "const vlfield_t k%nfldv[] = {\n"
            "\t{offsetof(r%s_t, k%n),\n"
            "\t sizeofm(r%s_t, k%n),\n"
            "\t t_%s,\n"
            "\t VL_FKEY,\n"
            "\t \"\"\n"
            "\t},\n"
            "};\n"
            "\n");
  EXPECT_EQ(sections.err, "Index file name for key k%n missing.\n");
}

// The opening lines, one record's sections, the closing lines: the whole of
// both outputs; a guard name and an include name are inserted unchanged.
TEST_F(GeneratorTest, OpeningAndClosingLinesFrameTheSections) {
  add_customer_statements();
  add_customer_fields();
  // The streams are written front to back, so the three calls have to come in this order. The
  // sections that generate() returns are not used here; the whole captured text is compared.
  generator_.write_opening_lines("DB%S", "db%d.h");
  generate("customer");
  generator_.write_closing_lines("DB%S");
  EXPECT_EQ(h_.text(),
            "#ifndef DB%S_H\t/* prevent multiple includes */\n"
            "#define DB%S_H\n"
            "\n"
            "/* libray headers */\n"
            "#include <vorla.h>\n"
            "\n" +
                kCustomerHeader + "#endif\t/* #ifndef DB%S_H */\n");
  EXPECT_EQ(i_.text(),
            "#ifndef DB%S_I\t/* prevent multiple includes */\n"
            "#define DB%S_I\n"
            "\n"
            "#include <quarn.h>\t/* ansi compatiblity macros */\n"
            "\n"
            "/* ansi headers */\n"
            "#ifdef AC_HDRS\n"
            "#include <stddef.h>\n"
            "#endif\n"
            "\n"
            "/* libray headers */\n"
            "#include <vorla.h>\n"
            "\n"
            "/* local headers */\n"
            "#include \"db%d.h\"\n"
            "\n" +
                kCustomerFieldList + "#endif\t/* #ifndef DB%S_I */\n");
  EXPECT_EQ(err_.text(), "");
}

}  // namespace
}  // namespace ddl
