#include "ddl/line_reader.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "ddl/limits.h"
#include "tests/support/capture.h"
#include "tests/support/line_results.h"

namespace ddl {
namespace {

using Results = std::vector<std::string>;

Results read_all(const std::string& text) {
  LineReader reader{ByteSource(text)};
  return read_lines(reader);
}

std::string line(const std::string& text) { return "[" + text + "]"; }

struct Case {
  const char* name;
  std::string text;
  Results results;  // of read_all
};

TEST(LineReader, HandsOutWholeLinesWithoutTheirLineEnds) {
  const Case cases[] = {
      {"empty text", "", {"end", "end"}},
      {"empty lines", "\n\n", {"[]", "[]", "end", "end"}},
      {"last line without a line end", "a\nbc", {"[a]", "[bc]", "end", "end"}},
      {"CRLF line ends", "a\r\n\r\nb\r\n", {"[a]", "[]", "[b]", "end", "end"}},
      {"a CR elsewhere stays", "\ra\rb\r\r\n\r", {"[\\ra\\rb\\r]", "[\\r]", "end", "end"}},
      {"NULs stay", std::string("a\0b\n\0\n\0", 7), {"[a\\0b]", "[\\0]", "[\\0]", "end", "end"}},
      {"many lines", "a\nb\nc\n", {"[a]", "[b]", "[c]", "end", "end"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(read_all(c.text), c.results);
  }
}

// The longest line is kMaxLineLength bytes before its line end; the NULs
// count.
TEST(LineReader, RefusesALineLongerThanTheLongest) {
  const std::string longest(std::size_t(kMaxLineLength), 'x');
  const std::string too_long = longest + "x";
  const Case cases[] = {
      {"longest with LF", longest + "\nb\n", {line(longest), "[b]", "end", "end"}},
      {"longest with CRLF", longest + "\r\nb", {line(longest), "[b]", "end", "end"}},
      {"longest at the end", "a\n" + longest, {"[a]", line(longest), "end", "end"}},
      {"one more with LF", "a\n" + too_long + "\nb\n", {"[a]", "too long", "too long"}},
      {"one more with CRLF", too_long + "\r\n", {"too long", "too long"}},
      {"one more at the end", too_long, {"too long", "too long"}},
      {"longest and a CR at the end", longest + "\r", {"too long", "too long"}},
      {"NULs", std::string(std::size_t(kMaxLineLength) + 1, '\0') + "\n", {"too long", "too long"}},
      {"far too long", std::string(100000, 'y'), {"too long", "too long"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(read_all(c.text), c.results);
  }
}

// Lines that straddle the blocks the text is read in come out whole: 400
// lines of up to 2,000 bytes, over three blocks.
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
  EXPECT_EQ(read_all(text), expected);
}

// A stream read to its end through its descriptor ends there, whatever
// error number an earlier call of the program left behind.
TEST(LineReader, AStreamEndsAtItsEndWhateverErrnoHeld) {
  Capture file;
  std::fputs("a\nb", file.stream());
  std::fseek(file.stream(), 0, SEEK_SET);
  LineReader reader{ByteSource(file.stream())};
  errno = EBADF;
  EXPECT_EQ(read_lines(reader), (Results{"[a]", "[b]", "end", "end"}));
}

// A UTF-8 byte order mark is passed over at the very start alone, before the
// first line is measured; anywhere else its bytes are the line's.
TEST(LineReader, PassesOverAByteOrderMarkAtTheStart) {
  const std::string mark = "\xEF\xBB\xBF";
  const std::string longest(std::size_t(kMaxLineLength), 'x');
  const Case cases[] = {
      {"before a line", mark + "a\nb\n", {"[a]", "[b]", "end", "end"}},
      {"before CRLF lines", mark + "a\r\nb\r\n", {"[a]", "[b]", "end", "end"}},
      {"alone", mark, {"end", "end"}},
      {"before an empty line", mark + "\n", {"[]", "end", "end"}},
      {"not counted in the longest line", mark + longest + "\n", {line(longest), "end", "end"}},
      {"on line 2", "a\n" + mark + "b\n", {"[a]", line(mark + "b"), "end", "end"}},
      {"twice at the start", mark + mark + "a", {line(mark + "a"), "end", "end"}},
      {"behind a blank", " " + mark, {line(" " + mark), "end", "end"}},
      {"cut short", "\xEF\xBB", {"[\xEF\xBB]", "end", "end"}},
      {"its first two bytes and another", "\xEF\xBB\xBE\n", {"[\xEF\xBB\xBE]", "end", "end"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(read_all(c.text), c.results);
  }
}

}  // namespace
}  // namespace ddl
