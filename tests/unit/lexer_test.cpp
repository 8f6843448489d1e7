/*
 * Feeds ddl texts to the lexer and compares the tokens, line numbers and messages that come out.
 * LexerUnderTest holds the text, the reporter and the lexer together, and describe() turns each
 * token into a short string, so that a case is a text and a list of strings. The cases sit in
 * tables around the limits: the longest word, string, number and line that pass, and the same one
 * step longer. Error cases also make one more call, to fix what the lexer does after it has
 * failed.
 */
#include "ddl/lexer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/reporter.h"
#include "tests/support/small_stack.h"

namespace ddl {
namespace {

// Gives null for a token that is no keyword, which describe() takes as the sign of a single
// character.
const char* keyword_name(int token) {
  switch (token) {
    case TOK_COMPOUND: return "compound";
    case TOK_CONTAINS: return "contains";
    case TOK_DATA: return "data";
    case TOK_FILE: return "file";
    case TOK_INDEX: return "index";
    case TOK_KEY: return "key";
    case TOK_RECORD: return "record";
    case TOK_UNIQUE: return "unique";
    default: return nullptr;
  }
}

// A token as the tables below write it: "ident[emp.dat]", "number 2",
// "char 34", a keyword's own word, "end" or "error".
std::string describe(int token, const Lexer& lexer) {
  // The end and the errors come first, as they carry no value. The text or number is read from the
  // lexer's token_value, so the description must be made before the next token is asked for.
  if (token == 0) return "end";
  if (token < 0) return "error " + std::to_string(token);
  if (token == TOK_IDENT) return "ident[" + std::string(lexer.token_value.text) + "]";
  if (token == TOK_NUMBER) return "number " + std::to_string(lexer.token_value.number);
  if (const char* name = keyword_name(token)) return name;
  return "char " + std::to_string(token);
}

// A lexer over a ddl text, reporting into a reporter that keeps its messages.
class LexerUnderTest {
 public:
  // The members are initialized in the order they are declared below: the text and the reporter
  // have to exist before the lexer is built from them.
  explicit LexerUnderTest(std::string text)
      : text_(std::move(text)), lexer_(ByteSource(text_), reporter_.reporter()) {}

  std::string next() { return describe(lexer_.next_token(), lexer_); }

  // Every token up to and including the end of input or the first error,
  // each behind the line number in force when it came if `with_lines`.
  std::vector<std::string> all_tokens(bool with_lines = false) {
    std::vector<std::string> tokens;
    for (;;) {
      // Taken in a statement of its own, so that the line number and the token value below are
      // those left by this call.
      int token = lexer_.next_token();
      std::string line = with_lines ? std::to_string(lexer_.line_number) + " " : "";
      tokens.push_back(line + describe(token, lexer_));
      if (token <= 0) return tokens;
    }
  }

  std::string errors() { return reporter_.messages(); }

 private:
  std::string text_;
  CapturedReporter reporter_;
  Lexer lexer_;
};

using Tokens = std::vector<std::string>;

TEST(Lexer, WorkedExampleGivesItsTokensValuesAndLines) {
  LexerUnderTest input(
      "/* employees */\n"
      "data file \"emp.dat\" contains employee;\n"
      "\n"
      "record employee {\n"
      "\tunique key t_int\tempno;\n"
      "\tt_string name[NAMELEN];\t/* full name */\n"
      "\tmoney : money_t pay[2];\n"
      "};\n");
  EXPECT_EQ(input.all_tokens(true),
            (Tokens{"2 data", "2 file", "2 char 34", "2 ident[emp.dat]", "2 char 34",
                    "2 contains", "2 ident[employee]", "2 char 59",
                    "4 record", "4 ident[employee]", "4 char 123",
                    "5 unique", "5 key", "5 ident[t_int]", "5 ident[empno]", "5 char 59",
                    "6 ident[t_string]", "6 ident[name]", "6 char 91", "6 ident[NAMELEN]",
                    "6 char 93", "6 char 59",
                    "7 ident[money]", "7 char 58", "7 ident[money_t]", "7 ident[pay]",
                    "7 char 91", "7 number 2", "7 char 93", "7 char 59",
                    "8 char 125", "8 char 59",
                    "9 end"}));
  EXPECT_EQ(input.errors(), "");
}

// "<open>text<close>"; built by appending, which keeps gcc's -Wrestrict quiet at -O3.
std::string enclosed(const char* open, const std::string& text, const char* close) {
  std::string result = open;
  result.append(text).append(close);
  return result;
}

std::string ident(const std::string& text) { return enclosed("ident[", text, "]"); }

// The text is a std::string so that a case can hold NUL characters, given with an explicit length.
struct TokenCase {
  const char* name;
  std::string text;
  Tokens tokens;
};

// None of these texts is an error, however odd, so each case also expects an empty error stream.
// Accepted here are the longest identifier, 44 characters, the longest string body, 60, and the
// largest number, 32767.
TEST(Lexer, CutsTokensAsTheLanguageSays) {
  const std::string ident44(44, 'a');
  // A quote opens a string or closes one, by turns. With "a cut off by its line end, the quote on
  // the next line therefore closes that string, b is read as a plain word, and the final quote
  // opens a new string whose body is empty, hence the ident[] before the end. The literal holding
  // \x1f is split in two because the b behind it would otherwise be read as part of the hex code.
  const TokenCase cases[] = {
      {"empty file", "", {"end"}},
      {"all keywords", "compound contains data file index key record unique",
       {"compound", "contains", "data", "file", "index", "key", "record", "unique", "end"}},
      {"keywords match whole words in their case", "Data data datafile DATA",
       {"ident[Data]", "data", "ident[datafile]", "ident[DATA]", "end"}},
      {"a word begins with a letter", "_x x_1 a1_b2",
       {"char 95", "ident[x]", "ident[x_1]", "ident[a1_b2]", "end"}},
      {"44-character identifier", ident44, {ident(ident44), "end"}},
      {"number then word, sign apart", "12ab -5", {"number 12", "ident[ab]", "char 45", "number 5", "end"}},
      {"largest number", "32767 0 007", {"number 32767", "number 0", "number 7", "end"}},
      {"44 digits with a small value", std::string(43, '0') + "9", {"number 9", "end"}},
      {"no blank needed between tokens", "t_string name[20];",
       {"ident[t_string]", "ident[name]", "char 91", "number 20", "char 93", "char 59", "end"}},
      {"empty string body", "\"\"", {"char 34", "ident[]", "char 34", "end"}},
      {"blanks in a body are squeezed but kept at its ends", "\"  a \t\tb  \" x",
       {"char 34", "ident[ a b ]", "char 34", "ident[x]", "end"}},
      {"60-character body", enclosed("\"", std::string(60, 'q'), "\""),
       {"char 34", ident(std::string(60, 'q')), "char 34", "end"}},
      {"comment opener inside a string", "\"/* x */\";",
       {"char 34", "ident[/* x */]", "char 34", "char 59", "end"}},
      {"quote at the end of a line", "a \"\nb \"\n",
       {"ident[a]", "char 34", "ident[]", "ident[b]", "char 34", "end"}},
      {"a string its line cuts off is closed by the next quote only", "\"a\n; \"b\"",
       {"char 34", "ident[a]", "char 59", "char 34", "ident[b]", "char 34", "ident[]", "end"}},
      {"slash-star-slash is a whole comment", "/*/ word", {"ident[word]", "end"}},
      {"second comment on a line is not one", "/* a */ /* b */",
       {"char 47", "char 42", "ident[b]", "char 42", "char 47", "end"}},
      {"comment between two words", "x/* c */y", {"ident[x]", "ident[y]", "end"}},
      {"comment over three lines", "a /*\n b\n c */ d", {"ident[a]", "ident[d]", "end"}},
      {"last line without a line end", "a\nb", {"ident[a]", "ident[b]", "end"}},
      {"CRLF line ends", "data\r\n\r\n\"x y\"\r\n;", {"data", "char 34", "ident[x y]", "char 34", "char 59", "end"}},
      {"bytes above 127 are single characters", "\xC8x ab\x80",
       {"char 200", "ident[x]", "ident[ab]", "char 128", "end"}},
      {"other control characters vanish", "a\x01\x7f b\x1b", {"ident[a]", "ident[b]", "end"}},
      {"the code 31 is a control character", "\"a\x1f" "b.dat\" {\x1f t",
       {"char 34", "ident[ab.dat]", "char 34", "char 123", "ident[t]", "end"}},
  };
  for (const TokenCase& c : cases) {
    SCOPED_TRACE(c.name);
    LexerUnderTest input(c.text);
    EXPECT_EQ(input.all_tokens(), c.tokens);
    EXPECT_EQ(input.errors(), "");
  }
}

// The end stands one line after the last, whether or not that line has a line end: "a\nb" in
// quotes has two lines and ends on 3. A line may hold 32766 characters, here 32762 blanks and a
// word of four, and neither LF nor CRLF counts towards them. NUL characters give no token and do
// not split a word. The length 20 in one case takes in the literal's own ending NUL, which is
// dropped as well.
TEST(Lexer, CountsEveryLineOnce) {
  const TokenCase cases[] = {
      {"blank lines and comments only", "\n \t \n/* x */\n/*\n*/\n", {"6 end"}},
      // The word spans characters 254 to 260.
      {"300-character line is one line", std::string(253, ' ') + "abcdefg" + std::string(40, ' ') + "\n",
       {"1 ident[abcdefg]", "2 end"}},
      {"quoted string does not span lines", "\"a\nb\"",
       {"1 char 34", "1 ident[a]", "2 ident[b]", "2 char 34", "3 end"}},
      {"comment across character 257 ends on its line",
       enclosed("\tt_int a;\t/* ", std::string(244, 'x'), "*/\n\tt_int b;\n"),
       {"1 ident[t_int]", "1 ident[a]", "1 char 59", "2 ident[t_int]", "2 ident[b]", "2 char 59",
        "3 end"}},
      {"600-character comment is one line", enclosed("/* ", std::string(600, 'x'), " */\noops\n"),
       {"2 ident[oops]", "3 end"}},
      {"32766 characters and LF", enclosed("", std::string(32762, ' '), "abcd\n"),
       {"1 ident[abcd]", "2 end"}},
      {"32766 characters and CRLF", enclosed("", std::string(32762, ' '), "abcd\r\nx"),
       {"1 ident[abcd]", "2 ident[x]", "3 end"}},
      {"32766 characters without a line end", enclosed("", std::string(32762, ' '), "abcd"),
       {"1 ident[abcd]", "2 end"}},
      {"a NUL inside a word is dropped", std::string("ab\0cd\n", 6), {"1 ident[abcd]", "2 end"}},
      {"a NUL between fields is dropped", std::string("\tt_int a;\0\tt_int b;", 20),
       {"1 ident[t_int]", "1 ident[a]", "1 char 59", "1 ident[t_int]", "1 ident[b]", "1 char 59",
        "2 end"}},
      {"32766 NULs without a line end", std::string(32766, '\0'), {"2 end"}},
  };
  for (const TokenCase& c : cases) {
    SCOPED_TRACE(c.name);
    LexerUnderTest input(c.text);
    EXPECT_EQ(input.all_tokens(true), c.tokens);
    EXPECT_EQ(input.errors(), "");
  }
}

struct ErrorCase {
  const char* name;
  std::string text;
  Tokens tokens;        // up to and including the error
  std::string message;  // everything written on the error stream
  // The call after the error: one that consumed nothing meets the same error
  // again and reports it again.
  std::string again;
  // True if the second call writes the message once more. A line that is too long gives -1 again
  // but no second message, and an open comment has used up the input, so the end follows.
  bool reported_again;
};

// The checks of one error case, and of the call after it.
void expect_error(LexerUnderTest& input, const ErrorCase& c, const Tokens& tokens) {
  EXPECT_EQ(tokens, c.tokens);
  EXPECT_EQ(input.errors(), c.message);
  EXPECT_EQ(input.next(), c.again);
  EXPECT_EQ(input.errors(), c.reported_again ? c.message + c.message : c.message);
}

TEST(Lexer, ReportsLexicalErrorsAndConsumesNothing) {
  // Each of the three is one character over its limit: 44 for a word, 60 for a string body, 32766
  // for a line.
  const std::string word45(45, 'w');
  const std::string body61(61, 'q');
  const std::string long_line = std::string(32766, ' ') + "x";
  const ErrorCase cases[] = {
      {"45-character identifier", "x " + word45 + ";", {"ident[x]", "error -1"},
       "skemac: Identifier too long near line 1.\n", "error -1", true},
      {"45 digits", std::string(44, '0') + "1", {"error -1"},
       "skemac: Number too large near line 1.\n", "error -1", true},
      {"32768", "\n32768]", {"error -1"}, "skemac: Number too large near line 2.\n", "error -1", true},
      {"40000", "40000", {"error -1"}, "skemac: Number too large near line 1.\n", "error -1", true},
      {"65536", "65536", {"error -1"}, "skemac: Number too large near line 1.\n", "error -1", true},
      // Still before the body: the 61 characters are not taken for a word.
      {"61-character body", "\"" + body61 + "\"", {"char 34", "error -1"},
       "skemac: String too long near line 1.\n", "error -1", true},
      {"61-character body without a closing quote", "\"" + body61, {"char 34", "error -1"},
       "skemac: String too long near line 1.\n", "error -1", true},
      {"comment never closed in a five-line file", "a\nb\n/* c\nd\ne\n",
       {"ident[a]", "ident[b]", "error -1"}, "skemac: Unexpected eof in comment near line 6.\n",
       "end", false},
      {"32767 characters and LF", "a\nb\n" + long_line + "\nc\n", {"ident[a]", "ident[b]", "error -1"},
       "skemac: Line too long near line 3.\n", "error -1", false},
      {"32767 characters and CRLF", long_line + "\r\n", {"error -1"},
       "skemac: Line too long near line 1.\n", "error -1", false},
      {"32767 characters without a line end", long_line, {"error -1"},
       "skemac: Line too long near line 1.\n", "error -1", false},
      {"32767 NULs", std::string(32767, '\0'), {"error -1"}, "skemac: Line too long near line 1.\n",
       "error -1", false},
      {"long line inside a comment", "/*\n" + long_line + "\n*/ a\n", {"error -1"},
       "skemac: Line too long near line 2.\n", "error -1", false},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    LexerUnderTest input(c.text);
    expect_error(input, c, input.all_tokens());
  }
}

// Run with little stack, so a lexer that called itself once for each comment or line would
// overflow it; passing over them has to be a loop.
TEST(Lexer, PassesOverAHundredThousandCommentLinesAndCountsThem) {
  const std::string word45(45, 'w');
  std::string comment_lines;
  for (int i = 0; i < 100000; ++i) comment_lines += "/* c */\n";
  std::string open_comment = "/*\n";
  for (int i = 1; i < 100000; ++i) open_comment += "c\n";
  const ErrorCase cases[] = {
      {"consecutive comments, then an error", comment_lines + word45 + "\n", {"error -1"},
       "skemac: Identifier too long near line 100001.\n", "error -1", true},
      {"one comment that never ends", open_comment, {"error -1"},
       "skemac: Unexpected eof in comment near line 100001.\n", "end", false},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    LexerUnderTest input(c.text);
    Tokens tokens;
    // Just the lexing runs on the small stack. The tokens are stored through the reference and
    // checked after it has returned.
    auto lex = [&] { tokens = input.all_tokens(); };
    run_on_small_stack(lex);
    expect_error(input, c, tokens);
  }
}

}  // namespace
}  // namespace ddl
