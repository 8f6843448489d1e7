#include "ddl/line_reader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "ddl/limits.h"
#include "tests/support/scripted_stream.h"

namespace ddl {
namespace {

using Script = std::vector<ScriptedStream::Step>;
using Results = std::vector<std::string>;
const ScriptedStream::Step kFailedRead = ScriptedStream::Step::failed_read();

// A line as the tables below write it: its bytes in brackets, a NUL as \0
// and a CR as \r; "end", "too long" or "failed: <reason>" for the others.
std::string describe(LineReader::Result result, const LineReader& reader) {
  switch (result) {
    case LineReader::Result::kLine:
      break;
    case LineReader::Result::kEndOfFile:
      return "end";
    case LineReader::Result::kTooLong:
      return "too long";
    case LineReader::Result::kReadFailed:
      return std::string("failed: ") + std::strerror(reader.error());
    case LineReader::Result::kNoStorage:
      return "no storage";
  }
  std::string text = "[";
  for (std::size_t k = 0; k < reader.length(); ++k) {
    char c = reader.line()[k];
    text += c == '\0' ? "\\0" : c == '\r' ? "\\r" : std::string(1, c);
  }
  if (reader.line()[reader.length()] != '\0') text += "(unterminated)";
  return text + "]";
}

// Every result up to and including the first that is no line, and the result
// of one more call.
Results read_all(const Script& script) {
  ScriptedStream source(script);
  std::FILE* stream = source.open();
  Results results;
  {
    LineReader reader(stream);
    for (;;) {
      LineReader::Result result = reader.next_line();
      results.push_back(describe(result, reader));
      if (result != LineReader::Result::kLine) break;
    }
    results.push_back(describe(reader.next_line(), reader));
  }
  std::fclose(stream);
  EXPECT_EQ(source.reads_after_failure(), 0);
  return results;
}

std::string line(const std::string& text) { return "[" + text + "]"; }

struct Case {
  const char* name;
  Script script;
  Results results;  // of read_all
};

TEST(LineReader, HandsOutWholeLinesWithoutTheirLineEnds) {
  const Case cases[] = {
      {"empty stream", {""}, {"end", "end"}},
      {"empty lines", {"\n\n"}, {"[]", "[]", "end", "end"}},
      {"last line without a line end", {"a\nbc"}, {"[a]", "[bc]", "end", "end"}},
      {"CRLF line ends", {"a\r\n\r\nb\r\n"}, {"[a]", "[]", "[b]", "end", "end"}},
      {"a CR elsewhere stays", {"\ra\rb\r\r\n\r"}, {"[\\ra\\rb\\r]", "[\\r]", "end", "end"}},
      {"NULs stay", {std::string("a\0b\n\0\n\0", 7)}, {"[a\\0b]", "[\\0]", "[\\0]", "end", "end"}},
      {"one line in many reads", {"da", "ta fi", "le\r", "\n", "x"}, {"[data file]", "[x]", "end", "end"}},
      {"many lines in one read", {"a\nb\nc\n"}, {"[a]", "[b]", "[c]", "end", "end"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(read_all(c.script), c.results);
  }
}

// The longest line is kMaxLineLength bytes before its line end, however its
// bytes arrive; the NULs count.
TEST(LineReader, RefusesALineLongerThanTheLongest) {
  const std::string longest(std::size_t(kMaxLineLength), 'x');
  const std::string too_long = longest + "x";
  const Case cases[] = {
      {"longest with LF", {longest + "\nb\n"}, {line(longest), "[b]", "end", "end"}},
      {"longest with CRLF", {longest + "\r\nb"}, {line(longest), "[b]", "end", "end"}},
      {"longest with CRLF in three reads", {longest, "\r", "\nb"}, {line(longest), "[b]", "end", "end"}},
      {"longest at the end", {"a\n" + longest}, {"[a]", line(longest), "end", "end"}},
      {"one more with LF", {"a\n" + too_long + "\nb\n"}, {"[a]", "too long", "too long"}},
      {"one more with CRLF", {too_long + "\r\n"}, {"too long", "too long"}},
      {"one more at the end", {too_long}, {"too long", "too long"}},
      {"longest and a CR at the end", {longest + "\r"}, {"too long", "too long"}},
      {"NULs", {std::string(std::size_t(kMaxLineLength) + 1, '\0') + "\n"}, {"too long", "too long"}},
      {"far too long, in small reads", Script(100, std::string(1000, 'y')), {"too long", "too long"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(read_all(c.script), c.results);
  }
}

// Lines that straddle the blocks the stream is read in come out whole:
// 400 lines of up to 2,000 bytes, over three blocks, in reads of an odd size.
TEST(LineReader, LinesAcrossBlocksComeOutWhole) {
  std::string text;
  Results expected;
  for (int k = 0; k < 400; ++k) {
    std::string body = std::to_string(k) + std::string(std::size_t(k * 997 % 2000), char('a' + k % 26));
    text += body + (k % 3 == 0 ? "\r\n" : "\n");
    expected.push_back(line(body));
  }
  expected.insert(expected.end(), {"end", "end"});
  ASSERT_GT(text.size(), 3u * kStreamBufferSize);
  Script script;
  for (std::size_t offset = 0; offset < text.size(); offset += 7777) script.push_back(text.substr(offset, 7777));
  EXPECT_EQ(read_all(script), expected);
}

// A failed read comes after every whole line read before it, even those that
// the read itself brought; the part of a line in front of it is dropped, and
// nothing is read again.
TEST(LineReader, ReportsAFailedReadAfterTheLinesBeforeIt) {
  const std::string failed = "failed: Input/output error";
  const Case cases[] = {
      {"at the first read", {kFailedRead, "a\n"}, {failed, failed}},
      {"behind whole lines", {"a\nb\n", kFailedRead, "c\n"}, {"[a]", "[b]", failed, failed}},
      {"in the middle of a line", {"a\nb", kFailedRead, "c\n"}, {"[a]", failed, failed}},
      {"behind many reads", {"a", "\n", "b\n", kFailedRead}, {"[a]", "[b]", failed, failed}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(read_all(c.script), c.results);
  }
}

}  // namespace
}  // namespace ddl
