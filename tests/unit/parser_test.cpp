/*
 * Runs the parser over in-memory schemas and checks its result, its messages, both generated
 * outputs and the tables it leaves behind. A text goes from a LineSource or a ScriptedStream
 * through a C stream into the lexer; the parser takes its words from there and fills the tables,
 * and the generator writes each finished record from them. ParseRun joins these parts and owns
 * their storage, but the object behind the stream belongs to the test and has to outlive the run.
 * Messages are compared whole, so their order shows when a record was written or a check was made.
 */
#include "ddl/parser.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tests/support/capture.h"
#include "tests/support/scripted_stream.h"
#include "tests/support/small_stack.h"

namespace ddl {
namespace {

// A ddl stream over a text that hands out one line per read of the stream.
class LineSource {
 public:
  explicit LineSource(std::string text, bool fail_at_end = false)
      : text_(std::move(text)), fail_at_end_(fail_at_end) {}

  // The stream carries this object as its cookie, so the source must stay alive and in place until
  // the stream is closed. With the other functions left null the stream has no writing or seeking
  // of its own, and closing it leaves the source as it is.
  std::FILE* open() {
    cookie_io_functions_t functions{};
    functions.read = &LineSource::read;
    return fopencookie(this, "r", functions);
  }

 private:
  // Gives the bytes up to and including the next line end, at most size of them, and moves
  // position_ on by as many. With "ab\ncd" the calls return 3 and 2, then 0 for the end.
  static ssize_t read(void* cookie, char* buffer, std::size_t size) {
    auto* source = static_cast<LineSource*>(cookie);
    std::string& text = source->text_;
    // An empty text ends or fails at its first read, and every later read repeats that answer
    // because position_ no longer moves.
    if (source->position_ == text.size()) {
      if (!source->fail_at_end_) return 0;
      // A cookie's read reports failure with -1; the error number set here is where "Input/output
      // error" in the expected messages comes from.
      errno = EIO;
      return -1;
    }
    std::size_t end = text.find('\n', source->position_);
    std::size_t length = (end == std::string::npos ? text.size() : end + 1) - source->position_;
    // A line longer than the stream's buffer comes out in pieces: position_ stops inside the line
    // and the next call goes on from there.
    if (length > size) length = size;
    std::memcpy(buffer, text.data() + source->position_, length);
    source->position_ += length;
    return ssize_t(length);
  }

  std::string text_;
  bool fail_at_end_;
  // Offset of the next byte to hand out, from 0 to text_.size().
  std::size_t position_ = 0;
};

// One parse over in-memory streams, with tables, analyser and generator as
// the driver would give it. The field table has one guard entry behind its
// 60, filled with a pattern no store of the parser may touch.
class ParseRun {
 public:
  // The stream opened here reads from source until the destructor closes it. A source declared
  // before the run meets this, as locals are destroyed in reverse order.
  explicit ParseRun(LineSource& source) : ParseRun(source.open()) {}

  // The stream is closed at the end of the run.
  explicit ParseRun(std::FILE* ddl)
      : ddl_(ddl),
        data_files_(kMaxDataFiles),
        index_files_(kMaxIndexFiles),
        fields_(kMaxFields + 1),
        tables_{{data_files_.data(), 0}, {index_files_.data(), 0}, {fields_.data(), 0}},
        reporter_(make_reporter(err_.stream())),
        lexer_(ddl_, reporter_),
        names_("SCHEMA", tables_.data_files),
        generator_(tables_, h_.stream(), i_.stream(), reporter_),
        parser(lexer_, tables_, names_, generator_, reporter_) {
    // The whole entry gets the pattern, padding included, so it can be compared byte by byte
    // later. Index kMaxFields exists because fields_ is one entry longer than the parser may fill.
    std::memset(&fields_[kMaxFields], kGuardByte, sizeof(FieldEntry));
  }
  ~ParseRun() { std::fclose(ddl_); }

  // In these tests the result is 0 for an accepted text, 1 for syntax errors and for failures the
  // lexer reports, and -1 for a well-formed statement refused by a table limit, a type check or a
  // name check.
  int parse() { return parser.parse_ddl(); }
  std::string h_text() { return h_.text(); }
  std::string i_text() { return i_.text(); }
  std::string errors() { return err_.text(); }
  Tables& tables() { return tables_; }
  // Reads the storage directly, whatever tables_.fields.count says: the count is back at 0 once a
  // record is written, yet its entries can still be looked at here.
  const FieldEntry& field(int index) const { return fields_[std::size_t(index)]; }

  bool guard_entry_untouched() const {
    // The bytes have to be unsigned: where plain char is signed, 0xA5 would read as -91 and never
    // equal the 165 of kGuardByte.
    const auto* bytes = reinterpret_cast<const unsigned char*>(&fields_[kMaxFields]);
    for (std::size_t k = 0; k < sizeof(FieldEntry); ++k) {
      if (bytes[k] != kGuardByte) return false;
    }
    return true;
  }

 private:
  static constexpr unsigned char kGuardByte = 0xA5;

  // Static, so the constructor's initialiser list can call it without touching members that are
  // not set up yet.
  static Reporter make_reporter(std::FILE* err) {
    Reporter reporter{};
    std::strcpy(reporter.program_name, "skemac");
    reporter.err = err;
    return reporter;
  }

  // Members are initialised in this order, whatever order the constructor's list has. The captures
  // and the vectors must come before the reporter, the tables and the generator, which are given
  // their streams and storage.
  std::FILE* ddl_;
  Capture h_, i_, err_;
  // tables_ points into these three vectors, so they must keep their size during a run; growing
  // one could move its entries away from under the pointer.
  std::vector<DataFileEntry> data_files_;
  std::vector<IndexFileEntry> index_files_;
  std::vector<FieldEntry> fields_;
  Tables tables_;
  Reporter reporter_;
  Lexer lexer_;
  NameSet names_;
  Generator generator_;

 public:
  // Stands last because it is built from the lexer, tables, name set, generator and reporter
  // above.
  Parser parser;
};

// A result of 0 can come with text in errors, as for a record without a data file.
struct Outcome {
  int result;
  std::string errors;
};

Outcome parse_text(const std::string& text) {
  LineSource source(text);
  ParseRun run(source);
  int result = run.parse();
  return {result, run.errors()};
}

// The tests use it around the limit for identifiers: 44 letters are accepted, 45 are too long.
std::string word(int length) { return std::string(std::size_t(length), 'w'); }

TEST(ParserLanguage, ResultsAndMessages) {
  const std::string long_word = word(45);
  const std::string long_body(61, 'b');
  struct Case {
    const char* label;
    std::string text;
    int result;
    std::string errors;
  };
  const Case cases[] = {
      {"empty file", "", 0, ""},
      {"comments only", "/* a */\n\n/* b\nc */\n", 0, ""},
      {"one of each statement",
       "data file \"r.dat\" contains r;\nindex file \"a.ndx\" contains a;\n"
       "record r { key t_int a; };\n",
       0, ""},
      {"statements without blanks between", "data file\"r.dat\"contains r;record r{t_int a;};\n",
       0, ""},
      {"empty file name", "data file \"\" contains r;\n", 0, ""},
      {"compound as quoted text", "data file \"compound\" contains r;\n", 0, ""},
      {"all four field forms",
       "data file \"r.dat\" contains r;\nrecord r { t_int a[2]; t_int b; m : m_t c[N]; m : m_t d; };\n",
       0, ""},
      {"two records",
       "data file \"r.dat\" contains r;\ndata file \"s.dat\" contains s;\n"
       "record r { t_int a; };\nrecord s { t_int b; };\n",
       0, ""},
      {"a lone semicolon", ";\n", 1, "skemac: syntax error near line 1.\n"},
      {"semicolon after a statement", "data file \"a\" contains r;\n;\n", 1,
       "skemac: syntax error near line 2.\n"},
      {"identifier after a statement", "data file \"a\" contains r;\nt_int a;\n", 1,
       "skemac: syntax error near line 2.\n"},
      {"identifier first", "employee\n", 1, "skemac: syntax error near line 1.\n"},
      {"compound first", "compound\n", 1, "skemac: syntax error near line 1.\n"},
      {"compound as record name", "record compound { t_int a; };\n", 1,
       "skemac: syntax error near line 1.\n"},
      {"compound as type", "record r {\ncompound a;\n};\n", 1, "skemac: syntax error near line 2.\n"},
      {"compound after contains", "data file \"a\" contains\ncompound;\n", 1,
       "skemac: syntax error near line 2.\n"},
      {"byte above 127 between statements", "data file \"a\" contains r;\n\xff\n", 1,
       "skemac: syntax error near line 2.\n"},
      {"byte above 127 in a field", "record r {\nt_int caf\xe9;\n};\n", 1,
       "skemac: syntax error near line 2.\n"},
      {"data without file", "data \"a\" contains r;\n", 1, "skemac: syntax error near line 1.\n"},
      {"unquoted file name", "index file a contains k;\n", 1, "skemac: syntax error near line 1.\n"},
      {"statement cut off", "index file \"a\" contains k", 1, "skemac: syntax error near line 2.\n"},
      {"record without name", "record { t_int a; };\n", 1, "skemac: syntax error near line 1.\n"},
      {"empty record", "record r {\n};\n", 1, "skemac: syntax error near line 2.\n"},
      {"record without final semicolon", "record r { t_int a; }\n", 1,
       "skemac: syntax error near line 2.\n"},
      {"unique without key", "record r {\nunique\nt_int a;\n};\n", 1,
       "skemac: syntax error near line 3.\n"},
      {"key before unique", "record r {\nkey\nunique t_int a;\n};\n", 1,
       "skemac: syntax error near line 3.\n"},
      {"key twice", "record r { key key t_int a; };\n", 1, "skemac: syntax error near line 1.\n"},
      {"field without name", "record r { t_int; };\n", 1, "skemac: syntax error near line 1.\n"},
      {"two field names", "record r { t_int a b; };\n", 1, "skemac: syntax error near line 1.\n"},
      {"two C types", "record r { m : m_t n_t a; };\n", 1, "skemac: syntax error near line 1.\n"},
      {"empty dimension", "record r { t_int a[]; };\n", 1, "skemac: syntax error near line 1.\n"},
      {"two dimensions", "record r { t_int a[1][2]; };\n", 1, "skemac: syntax error near line 1.\n"},
      {"a word where [ belongs", "record r { t_int a key 5]; };\n", 1,
       "skemac: syntax error near line 1.\n"},
      {"dimension not closed", "record r {\nt_int a[4;\n};\n", 1,
       "skemac: syntax error near line 2.\n"},
      {"undefined type", "record r {\nt_foo x;\n};\n", -1,
       "skemac: Undefined data type near line 2.\n"},
      {"types compare in case", "record r { T_INT x; };\n", -1,
       "skemac: Undefined data type near line 1.\n"},
      {"type wrong in its first character", "record r { T_long x; };\n", -1,
       "skemac: Undefined data type near line 1.\n"},
      {"type wrong in its first character, lower case", "record r { x_int x; };\n", -1,
       "skemac: Undefined data type near line 1.\n"},
      {"type wrong in its second character", "record r { tXint x; };\n", -1,
       "skemac: Undefined data type near line 1.\n"},
      {"predefined type with a C type", "record r {\nt_int : int\nx;\n};\n", -1,
       "skemac: Predefined data type near line 3.\n"},
      {"long word between statements",
       "data file \"a\" contains r;\n" + long_word + " file \"b\" contains s;\n", 1,
       "skemac: Identifier too long near line 2.\n"},
      {"long word in a statement", "record r {\nt_int " + long_word + ";\n};\n", 1,
       "skemac: Identifier too long near line 2.\n"},
      {"44 letters are a word", "record r { t_int " + word(44) + "; };\n", 0,
       "Data file name for record r missing.\n"},
      {"number too large", "record r {\nt_int a[40000];\n};\n", 1,
       "skemac: Number too large near line 2.\n"},
      {"string too long", "data file \"" + long_body + "\" contains r;\n", 1,
       "skemac: String too long near line 1.\n"},
      {"comment never closed in a statement", "record r {\nt_int a; /* open\n};\n", 1,
       "skemac: Unexpected eof in comment near line 4.\n"},
      {"comment never closed after a statement", "data file \"a\" contains r;\n/* open\n", 1,
       "skemac: Unexpected eof in comment near line 3.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Each case gets a run of its own, so the names and table entries of one do not reach the
    // next.
    Outcome outcome = parse_text(c.text);
    EXPECT_EQ(outcome.result, c.result);
    EXPECT_EQ(outcome.errors, c.errors);
  }
}

// The sections of the record below: data file, index file and record
// statements, a record of three fields of the three forms. The key field
// without an index file is reported as the record is written.
const char kEmployee[] =
    "data file \"emp.dat\" contains employee;\n"
    "index file \"empno.ndx\" contains empno;\n"
    "record employee {\n"
    "unique key t_int empno;\n"
    "key t_string name[30];\n"
    "money : money_t pay;\n"
    "};\n";
// The first field, empno, lends its first four letters to EMPNFLDC and empnfldv. Fields are
// numbered from 0 in the order they stand, and the count macro holds 3. The struct uses the C type
// money_t, not the type name money.
const char kEmployeeHeader[] =
    "/* vorla name */\n"
    "#define EMPLOYEE\t\"emp.dat\"\n"
    "\n"
    "/* record definition */\n"
    "typedef struct {\n"
    "\tint empno;\n"
    "\tchar name[30];\n"
    "\tmoney_t pay;\n"
    "} employee_t;\n"
    "\n"
    "/* field names */\n"
    "#define EMPNO\t\t(0)\n"
    "#define NAME\t\t(1)\n"
    "#define PAY\t\t(2)\n"
    "#define EMPNFLDC\t\t(3)\n"
    "\n"
    "/* field definition list */\n"
    "extern const vlfield_t empnfldv[EMPNFLDC];\n"
    "\n";
// Here the user type appears by its type name money, not by money_t. The last string is the index
// file name: name is a key without an index file, so it gets "" and a warning, while pay is no key
// and gets "" without one.
const char kEmployeeList[] =
    "/* field definition list */\n"
    "const vlfield_t empnfldv[] = {\n"
    "\t{offsetof(employee_t, empno),\n"
    "\t sizeofm(employee_t, empno),\n"
    "\t t_int,\n"
    "\t VL_FKEY | VL_FUNIQ,\n"
    "\t \"empno.ndx\"\n"
    "\t},\n"
    "\t{offsetof(employee_t, name),\n"
    "\t sizeofm(employee_t, name),\n"
    "\t t_string,\n"
    "\t VL_FKEY,\n"
    "\t \"\"\n"
    "\t},\n"
    "\t{offsetof(employee_t, pay),\n"
    "\t sizeofm(employee_t, pay),\n"
    "\t money,\n"
    "\t 0,\n"
    "\t \"\"\n"
    "\t},\n"
    "};\n"
    "\n";

// A record is written at its final ";", before the analyser reads on: a
// read that fails right behind the record leaves the record's sections in
// the outputs, and is reported after them. The failure ends the parse, so
// nothing that a read after it would bring is written, nor a record it cuts
// short.
TEST(ParserTiming, ARecordIsWrittenAtItsFinalSemicolon) {
  const std::string employee = kEmployee;
  const std::string second = "record second {\nt_int x;\n};\n";
  const ScriptedStream::Step failed_read = ScriptedStream::Step::failed_read();
  struct Case {
    const char* label;
    std::vector<ScriptedStream::Step> script;
    std::string h, i, errors;
  };
  // This warning is raised while the record is written, so its place ahead of the read failure
  // shows that the writing came first.
  const std::string written = "Index file name for key name missing.\n";
  const std::string failed = "reading ddl file: Input/output error\n";
  // In the last case the two characters cut off are the final ";" and its line end, so the text
  // stops at "}" when the read fails. The record lacks nothing but its ";", yet no section of it
  // is written and no warning is given.
  const Case cases[] = {
      {"failed read behind the record", {employee, failed_read, second}, kEmployeeHeader,
       kEmployeeList, written + failed},
      {"failed read in the next record", {employee + "record second {\n", failed_read, "t_int x;\n};\n"},
       kEmployeeHeader, kEmployeeList, written + failed},
      {"failed read before the final semicolon", {employee.substr(0, employee.size() - 2), failed_read, ";\n"},
       "", "", failed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ScriptedStream source(c.script);
    ParseRun run(source.open());
    EXPECT_EQ(run.parse(), 1);
    EXPECT_EQ(run.errors(), c.errors);
    EXPECT_EQ(run.h_text(), c.h);
    EXPECT_EQ(run.i_text(), c.i);
  }
}

// The statements with one token to a line (a quoted string stays on its
// line) give the same sections.
TEST(ParserTiming, ARecordOverManyLinesGivesItsSections) {
  LineSource source(
      "data\nfile\n\"emp.dat\"\ncontains\nemployee\n;\n"
      "index\nfile\n\"empno.ndx\"\ncontains\nempno\n;\n"
      "record\nemployee\n{\n"
      "unique\nkey\nt_int\nempno\n;\n"
      "key\nt_string\nname\n[\n30\n]\n;\n"
      "money\n:\nmoney_t\npay\n;\n"
      "}\n;\n");
  ParseRun run(source);
  ASSERT_EQ(run.parse(), 0);
  // The warning carries no line number, so it reads the same however the statements are laid out.
  EXPECT_EQ(run.errors(), "Index file name for key name missing.\n");
  EXPECT_EQ(run.h_text(), kEmployeeHeader);
  EXPECT_EQ(run.i_text(), kEmployeeList);
}

// A field without a key attribute has no key flags, also where the field of
// an earlier record had them.
TEST(ParserTiming, KeyFlagsBelongToTheirFieldAlone) {
  // a and b are both the first field of their record, so b takes over the table entry in which a
  // left its key and unique flags. The list of rb must show 0 all the same, and no index file
  // warning may come for b.
  LineSource source("record ra {\nunique key t_int a;\n};\nrecord rb {\nt_int b;\n};\n");
  ParseRun run(source);
  ASSERT_EQ(run.parse(), 0);
  EXPECT_EQ(run.errors(),
            "Data file name for record ra missing.\n"
            "Index file name for key a missing.\n"
            "Data file name for record rb missing.\n");
  EXPECT_EQ(run.i_text(),
            "/* field definition list */\n"
            "const vlfield_t afldv[] = {\n"
            "\t{offsetof(ra_t, a),\n"
            "\t sizeofm(ra_t, a),\n"
            "\t t_int,\n"
            "\t VL_FKEY | VL_FUNIQ,\n"
            "\t \"\"\n"
            "\t},\n"
            "};\n"
            "\n"
            "/* field definition list */\n"
            "const vlfield_t bfldv[] = {\n"
            "\t{offsetof(rb_t, b),\n"
            "\t sizeofm(rb_t, b),\n"
            "\t t_int,\n"
            "\t 0,\n"
            "\t \"\"\n"
            "\t},\n"
            "};\n"
            "\n");
}

TEST(ParserTiming, NumericDimensionIsWrittenAsADecimalNumber) {
  // A dimension is written by its decimal value and not as typed. 010 becomes 10; copied as it
  // stands, a C compiler would take it as octal and make the array 8 long. 32767 still passes,
  // while the language cases refuse 40000.
  LineSource source(
      "data file \"r.dat\" contains r;\nrecord r { t_int a[007]; t_int b[010]; t_int c[32767]; "
      "};\n");
  ParseRun run(source);
  ASSERT_EQ(run.parse(), 0);
  EXPECT_EQ(run.h_text(),
            "/* vorla name */\n"
            "#define R\t\"r.dat\"\n"
            "\n"
            "/* record definition */\n"
            "typedef struct {\n"
            "\tint a[7];\n"
            "\tint b[10];\n"
            "\tint c[32767];\n"
            "} r_t;\n"
            "\n"
            "/* field names */\n"
            "#define A\t\t(0)\n"
            "#define B\t\t(1)\n"
            "#define C\t\t(2)\n"
            "#define AFLDC\t\t(3)\n"
            "\n"
            "/* field definition list */\n"
            "extern const vlfield_t afldv[AFLDC];\n"
            "\n");
}

// A record followed by a failure the analyser reports: the parse fails with
// the analyser's message alone, and the record's sections are those an
// accepted file of the record alone gives.
TEST(ParserTiming, ErrorsBehindARecordLeaveItsSectionsWritten) {
  const std::string record = "data file \"r.dat\" contains r;\nrecord r {\nkey t_int a[4];\n};\n";
  LineSource clean_source(record);
  ParseRun clean(clean_source);
  // The outputs of this run are the yardstick for the cases below, so a failure here ends the test
  // before anything is measured against them.
  ASSERT_EQ(clean.parse(), 0);
  ASSERT_EQ(clean.errors(), "Index file name for key a missing.\n");

  struct Case {
    const char* label;
    std::string rest;
    // Makes the read at the end of the text fail instead of ending the stream. The case that sets
    // it has an empty rest, so the failure comes right behind the record.
    bool fail_at_end;
    std::string errors;
  };
  const Case cases[] = {
      {"identifier too long", word(45) + "\n", false, "skemac: Identifier too long near line 5.\n"},
      {"comment never closed", "/* open\n", false,
       "skemac: Unexpected eof in comment near line 6.\n"},
      {"failing read", "", true, "reading ddl file: Input/output error\n"},
      {"syntax error", "compound\n", false, "skemac: syntax error near line 5.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    LineSource source(record + c.rest, c.fail_at_end);
    ParseRun run(source);
    EXPECT_EQ(run.parse(), 1);
    EXPECT_EQ(run.errors(), "Index file name for key a missing.\n" + c.errors);
    EXPECT_EQ(run.h_text(), clean.h_text());
    EXPECT_EQ(run.i_text(), clean.i_text());
  }
}

std::string fields_text(int count, const std::string& stem = "f") {
  std::string text;
  for (int k = 0; k < count; ++k) text += "t_int " + stem + std::to_string(k) + ";\n";
  return text;
}

TEST(ParserFieldTable, SixtyFirstFieldIsStoredNowhere) {
  // One of these is a correct field, one has an undefined type and one gives a predefined type a C
  // type. All three must get the same message, so the limit has to be checked before the type.
  const char* sixty_first[] = {
      "unique key t_int f60[7];\n",
      "key t_foo f60[LEN];\n",
      "t_int : int f60;\n",
  };
  for (const char* field : sixty_first) {
    SCOPED_TRACE(field);
    LineSource source("record r {\n" + fields_text(60) + field + "};\n");
    ParseRun run(source);
    EXPECT_EQ(run.parse(), -1);
    EXPECT_EQ(run.errors(), "skemac: Too many fields in record near line 62.\n");
    EXPECT_EQ(run.tables().fields.count, 60);
    EXPECT_TRUE(run.guard_entry_untouched());
    // Entry 59 must still be the plain field f59. If the parser put the flags or the dimension of
    // f60 into the last entry before it refused the field, that would show here.
    EXPECT_STREQ(run.field(59).name, "f59");
    EXPECT_STREQ(run.field(59).dimension, "");
    EXPECT_EQ(run.field(59).flags, 0);
    // The record did not reach its final ";", so the header stays empty.
    EXPECT_EQ(run.h_text(), "");
  }
}

TEST(ParserFieldTable, TwoRecordsOfSixtyFields) {
  // The stem g gives record s field macros and a list name of its own, so nothing but the size of
  // the table is tested.
  LineSource source("data file \"r.dat\" contains r;\ndata file \"s.dat\" contains s;\n"
                    "record r {\n" + fields_text(60) + "};\nrecord s {\n" +
                    fields_text(60, "g") + "};\n");
  ParseRun run(source);
  EXPECT_EQ(run.parse(), 0);
  EXPECT_EQ(run.errors(), "");
  // The table is emptied once a record is written, which is how another 60 fields fit after the
  // first 60.
  EXPECT_EQ(run.tables().fields.count, 0);
  EXPECT_TRUE(run.guard_entry_untouched());
}

TEST(ParserFieldTable, LaterRecordOverwritesOnlyItsOwnEntries) {
  // The first record fills entries 0 to 4 and the second 0 to 2, so d and e are still in the
  // storage although the count is 0.
  LineSource source(
      "data file \"r.dat\" contains r;\n"
      "record first { key m : m_t a[2]; t_int b; t_int c; key t_long d[4]; m : m_t e[LEN]; };\n"
      "record second { t_char x; t_char y; t_char z; };\n");
  ParseRun run(source);
  ASSERT_EQ(run.parse(), 0);
  EXPECT_EQ(run.tables().fields.count, 0);
  const char* names[] = {"x", "y", "z", "d", "e"};
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE(k);
    EXPECT_STREQ(run.field(k).name, names[k]);
  }
  // This entry held a, a key field of type m with the C type m_t and the dimension 2. x has none
  // of these, so the parser must have emptied them and not just set the name and type.
  EXPECT_STREQ(run.field(0).type_name, "t_char");
  EXPECT_STREQ(run.field(0).c_type, "");
  EXPECT_STREQ(run.field(0).dimension, "");
  EXPECT_EQ(run.field(0).flags, 0);
  EXPECT_STREQ(run.field(3).type_name, "t_long");
  EXPECT_STREQ(run.field(3).dimension, "4");
  // The value 1 is that of key without unique.
  EXPECT_EQ(run.field(3).flags, 1);
  EXPECT_STREQ(run.field(4).type_name, "m");
  EXPECT_STREQ(run.field(4).c_type, "m_t");
  EXPECT_STREQ(run.field(4).dimension, "LEN");
  // A record without a data file still gets its macro, with an empty string as its text.
  EXPECT_NE(run.h_text().find("#define SECOND\t\"\"\n"), std::string::npos);
  EXPECT_NE(run.h_text().find("} second_t;\n"), std::string::npos);
}

TEST(ParserFileTables, LimitsOfFiftyAndOneHundred) {
  struct Case {
    const char* label;
    const char* statement;
    int count;
    int result;
    std::string errors;
  };
  const Case cases[] = {
      {"50 data files", "data file \"d\" contains r;\n", 50, 0, ""},
      {"51 data files", "data file \"d\" contains r;\n", 51, -1,
       "skemac: Too many data files near line 51.\n"},
      {"100 index files", "index file \"k\" contains k;\n", 100, 0, ""},
      {"101 index files", "index file \"k\" contains k;\n", 101, -1,
       "skemac: Too many index files near line 101.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    std::string text;
    for (int k = 0; k < c.count; ++k) text += c.statement;
    LineSource source(text);
    ParseRun run(source);
    EXPECT_EQ(run.parse(), c.result);
    EXPECT_EQ(run.errors(), c.errors);
    Tables& tables = run.tables();
    // Each case has one kind of statement, so one count is 0 and the sum is the other. The
    // statement over the limit is not stored: 51 data files leave 50 entries.
    EXPECT_EQ(tables.data_files.count + tables.index_files.count, c.count - (c.result != 0));
  }
}

// A line is read whole however long it is: 200 records on one line of over
// 20 KB give what the same records on 200 lines give.
TEST(ParserLines, TwoHundredRecordsOnOneLine) {
  std::string one_line = "data file \"r.dat\" contains r;";
  std::string lines = one_line + "\n";
  for (int k = 0; k < 200; ++k) {
    std::string n = std::to_string(k);
    // The number in the record, field and key names keeps the macros, types and list names of the
    // 200 records apart. Type money and dimension MONTHS come again in each record, which is
    // allowed.
    std::string record = "record r" + n + " { unique key t_long k" + n +
                         "_ident; t_string full_name" + n +
                         "[40]; money : money_t balance" + n + "[MONTHS]; };";
    one_line += " " + record;
    lines += record + "\n";
  }
  ASSERT_GT(one_line.size(), 20000u);
  LineSource long_source(one_line + "\n"), short_source(lines);
  ParseRun long_run(long_source), short_run(short_source);
  // The short run has to succeed first, as its outputs are what the long run is compared with.
  ASSERT_EQ(short_run.parse(), 0);
  EXPECT_EQ(long_run.parse(), 0);
  // The data file statement names r, while the records are r0 to r199, so both runs give warnings;
  // these have no line numbers and can be equal in the two layouts.
  EXPECT_EQ(long_run.errors(), short_run.errors());
  EXPECT_EQ(long_run.h_text(), short_run.h_text());
  EXPECT_EQ(long_run.i_text(), short_run.i_text());
}

// Twenty thousand records on a thread whose stack holds only a few frames:
// the statements are read in a loop, not one call deeper per statement. Each
// record has a name and a prefix of its own: four letters that count.
// Two records whose names upper-case alike share their data file macro; it
// is one macro when both have one text: the same file name, or "" (no data
// file, or a data file named "").
TEST(ParserNames, ADataFileMacroAgainMustHaveItsText) {
  struct Case {
    const char* label;
    std::string files;
    int result;
    std::string errors;
  };
  const std::string records = "record Cust { t_int a; };\nrecord cust { t_int b; };\n";
  // Cust is written before cust is checked, so a warning for Cust precedes the refusal, and a
  // refused cust gets no warning. In the last case a data file named "" counts as present, so Cust
  // has no warning, yet both macros have the text "" and agree.
  const Case cases[] = {
      {"one file name",
       "data file \"c.dat\" contains Cust;\ndata file \"c.dat\" contains cust;\n", 0, ""},
      {"two file names",
       "data file \"c.dat\" contains Cust;\ndata file \"d.dat\" contains cust;\n", -1,
       "skemac: Name CUST already defined near line 4.\n"},
      {"a file and none", "data file \"c.dat\" contains Cust;\n", -1,
       "skemac: Name CUST already defined near line 3.\n"},
      {"none and a file", "data file \"c.dat\" contains cust;\n", -1,
       "Data file name for record Cust missing.\n"
       "skemac: Name CUST already defined near line 3.\n"},
      {"neither has one", "", 0,
       "Data file name for record Cust missing.\nData file name for record cust missing.\n"},
      {"an empty file name and none", "data file \"\" contains Cust;\n", 0,
       "Data file name for record cust missing.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Outcome outcome = parse_text(c.files + records);
    EXPECT_EQ(outcome.result, c.result);
    EXPECT_EQ(outcome.errors, c.errors);
  }
}

// Fields of user types add three names each, so the set grows in the middle
// of some field's checks, whichever name's lookup it comes at. Every field
// macro keeps its number through that: a later record that uses the field
// at another place is refused.
TEST(ParserNames, EveryFieldMacroOutlivesTheGrowingOfTheSet) {
  constexpr int kRecords = 5;
  // With the two plain fields, each record is filled exactly to kMaxFields.
  constexpr int kUserFields = kMaxFields - 2;
  std::string records;
  std::string missing;
  for (int r = 0; r < kRecords; ++r) {
    std::string name = std::string(1, 'r') + std::to_string(r);
    // The plain fields take places 0 and 1, so those of user types start at place 2. Record z
    // below puts one of them at place 1, where none stood before, so its macro would need another
    // number and must be refused.
    records += "record " + name + " { t_int " + name + "a; t_int " + name + "b;";
    for (int k = 0; k < kUserFields; ++k) {
      // The number runs on through the records: the first user field of r1 is 58. No type name, C
      // type or field name of these comes twice.
      std::string n = std::to_string(r * kUserFields + k);
      records += " t" + n + " : c" + n + " f" + n + ";";
    }
    records += " };\n";
    missing += "Data file name for record " + name + " missing.\n";
  }
  // A run ends at its first clash, so each of the 290 fields needs a parse of the whole text.
  for (int n = 0; n < kRecords * kUserFields; ++n) {
    SCOPED_TRACE(n);
    std::string field = std::string(1, 'f') + std::to_string(n);
    Outcome outcome = parse_text(records + "record z {\nt_int zz;\nt_int " + field + ";\n};\n");
    EXPECT_EQ(outcome.result, -1);
    std::string upper = field;
    // The rest of the name is digits, so this one letter is all that upper-casing changes.
    upper[0] = 'F';
    EXPECT_EQ(outcome.errors, missing + "skemac: Name " + upper + " already defined near line " +
                                  std::to_string(kRecords + 3) + ".\n");
  }
}

TEST(ParserStack, TwentyThousandRecordsInASmallStack) {
  std::string text = "data file \"r.dat\" contains r0;\nindex file \"b.ndx\" contains b;\n";
  std::string missing;
  for (int k = 0; k < 20000; ++k) {
    std::string n = std::to_string(k);
    // Writes k as four letters, the last three as digits in base 26: 0 gives xaaa and 19999 gives
    // ydpf. As the record's first field it supplies the list name, which must differ from record
    // to record. b may come again because it stands at place 1 each time.
    std::string prefix = {char('x' + k / 17576), char('a' + k / 676 % 26), char('a' + k / 26 % 26),
                          char('a' + k % 26)};
    text += "record r" + n + " { t_int " + prefix + "; key t_int b; };\n";
    // r0 has the one data file. No index file warning is expected, since the single statement for
    // b serves the key of every record.
    if (k != 0) missing += "Data file name for record r" + n + " missing.\n";
  }
  // None of the results in these tests is -2, so it would show that the parse did not run to its
  // end.
  int result = -2;
  std::string errors;
  // The lambda writes result and errors by reference, and the checks on them follow once
  // run_on_small_stack has returned.
  auto parse = [&] {
    LineSource source(text);
    ParseRun run(source);
    result = run.parse();
    errors = run.errors();
  };
  run_on_small_stack(parse);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(errors, missing);
}

}  // namespace
}  // namespace ddl
