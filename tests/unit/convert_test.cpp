/*
 * Checks convert_string, which rewrites a text into a destination of a fixed size under a set of
 * flags: dropping or squeezing blanks, trimming, upper-casing, replacing brackets, clearing the
 * high bit and shielding quoted stretches. Most cases go through expect_conversion, which converts
 * into a fresh Destination and compares all size bytes, the NUL padding included, as well as errno
 * and the canary bytes behind them. The flags work in passes, and many expected texts depend on
 * which pass cuts the text at size first. Later tests cover overlapping buffers, long texts, and
 * arguments that must fail without a write.
 */
#include "ddl/convert.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "ddl/limits.h"

namespace ddl {
namespace {

using namespace std::string_literals;

// Not NUL, so padding that ran on past size would show up as well as text would.
constexpr char kCanary = '\x5A';
constexpr int kCanaryBytes = 16;

// The result's text followed by NULs to `size` bytes: what dst holds after a
// result shorter than size.
std::string padded(const std::string& text, int size) {
  // The text must not be longer than size, or the unsigned subtraction wraps round to a huge
  // count. For example, "ab" at size 5 gets three NULs.
  return text + std::string(std::size_t(size) - text.size(), '\0');
}

// A destination of `size` bytes followed by canary bytes that no call may
// write; every byte starts as the canary.
class Destination {
 public:
  // A size of 20 gives 36 bytes, the last 16 of which lie beyond what the call is told about.
  explicit Destination(int size) : size_(size), bytes_(std::size_t(size) + kCanaryBytes, kCanary) {}

  char* data() { return bytes_.data(); }
  // Taken by length, so that NULs and whatever follows them are part of the comparison.
  std::string written() const { return std::string(bytes_.data(), std::size_t(size_)); }
  // Covers the size bytes and the canaries behind them, for calls that must not write at all.
  bool untouched() const { return bytes_ == std::vector<char>(bytes_.size(), kCanary); }
  bool canary_intact() const {
    for (std::size_t i = std::size_t(size_); i < bytes_.size(); ++i) {
      if (bytes_[i] != kCanary) return false;
    }
    return true;
  }

 private:
  int size_;
  std::vector<char> bytes_;
};

// The source is passed as a C string, so it ends at its first NUL. The expected text must be
// exactly size bytes long, padding included.
struct ConversionCase {
  const char* label;
  std::string source;
  std::uint16_t flags;
  int size;
  std::string expected;  // all size bytes of dst
};

// Converts into a fresh destination and checks the result, errno and the
// bytes behind size.
void expect_conversion(const ConversionCase& c) {
  SCOPED_TRACE(c.label);
  Destination dst(c.size);
  // Any value but 0 would do: the call has to set errno to 0 on success, not merely leave it
  // alone.
  errno = EDOM;
  EXPECT_EQ(convert_string(dst.data(), c.source.c_str(), c.flags, std::int16_t(c.size)), 0);
  EXPECT_EQ(errno, 0);
  EXPECT_EQ(dst.written(), c.expected);
  EXPECT_TRUE(dst.canary_intact());
}

// The two sources complement each other. This one has runs of blanks, a tab, brackets and blanks
// at both ends; the other begins with a tab and ends in a line feed, which is not a blank to the
// trims, so SC_RTRIM leaves it as it is.
const std::string kKeyName = "  Key  name\t[4]  ";
const std::string kCountId = "\tcount\t\tid \n";

// Both sources are shorter than 20 bytes, so nothing is cut and each row shows the flag alone.
// SC_NOSPACE removes tabs too but keeps the line feed, while SC_NOCTRL turns tabs into blanks and
// removes the line feed. SC_7BIT and SC_QUOTED change nothing here, as there are no high bytes and
// no quotes.
TEST(ConvertString, EachFlagOnTwoSourcesAtSizeTwenty) {
  struct Row {
    const char* label;
    std::uint16_t flags;
    const char* from_key_name;
    const char* from_count_id;
  };
  const Row rows[] = {
      {"SC_NOSPACE", SC_NOSPACE, "Keyname[4]", "countid\n"},
      {"SC_NOCTRL", SC_NOCTRL, "  Key  name [4]  ", " count  id "},
      {"SC_LTRIM", SC_LTRIM, "Key  name\t[4]  ", "count\t\tid \n"},
      {"SC_SQUEEZE", SC_SQUEEZE, " Key name [4] ", " count id \n"},
      {"SC_UPPER", SC_UPPER, "  KEY  NAME\t[4]  ", "\tCOUNT\t\tID \n"},
      {"SC_PARENS", SC_PARENS, "  Key  name\t(4)  ", "\tcount\t\tid \n"},
      {"SC_RTRIM", SC_RTRIM, "  Key  name\t[4]", "\tcount\t\tid \n"},
      {"0x9C", 0x9C, "Key name [4]", "count id"},
      {"no flag", 0, "  Key  name\t[4]  ", "\tcount\t\tid \n"},
      {"SC_7BIT", SC_7BIT, "  Key  name\t[4]  ", "\tcount\t\tid \n"},
      {"SC_QUOTED", SC_QUOTED, "  Key  name\t[4]  ", "\tcount\t\tid \n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.label);
    expect_conversion({"from the key name", kKeyName, row.flags, 20, padded(row.from_key_name, 20)});
    expect_conversion({"from the count id", kCountId, row.flags, 20, padded(row.from_count_id, 20)});
  }
}

// Without SC_RTRIM a long text fills dst to the last byte and gets no closing NUL; with it one
// byte is kept for the NUL. Alone, SC_RTRIM on "ab  cd" at size 4 looks for blanks at the end of
// the source, finds none, and keeps "ab " with its blank. With SC_UPPER, that pass first cuts the
// text to "AB" and two blanks, which the trim then removes.
TEST(ConvertString, SmallSizesGiveTheFullSizeBytesOfDst) {
  const ConversionCase cases[] = {
      {"abcdef SC_UPPER 4", "abcdef", SC_UPPER, 4, "ABCD"},
      {"abcdef SC_RTRIM 4", "abcdef", SC_RTRIM, 4, "abc\0"s},
      {"a blank at the cut stays", "ab  cd", SC_RTRIM, 4, "ab \0"s},
      {"the upper-case pass cuts first", "ab  cd", SC_UPPER | SC_RTRIM, 4, "AB\0\0"s},
      {"leading blanks then a cut", "  abcdef", SC_LTRIM, 4, "abcd"},
      {"bounded copy, exact size", "abc", 0, 3, "abc"},
      {"bounded copy, NUL-padded", "abc", 0, 5, "abc\0\0"s},
      {"SC_RTRIM at size 1", "abc", SC_RTRIM, 1, "\0"s},
      {"blanks only with 0x9C", "   ", 0x9C, 5, "\0\0\0\0\0"s},
      {"empty source with 0x9C", "", 0x9C, 5, "\0\0\0\0\0"s},
      {"blanks and tabs only with 0x9C", "\t \t", 0x9C, 5, "\0\0\0\0\0"s},
      {"SC_QUOTED alone is a bounded copy", "abc", SC_QUOTED, 3, "abc"},
      {"no flag, a text longer than size", "abcdef", 0, 4, "abcd"},
  };
  for (const ConversionCase& c : cases) expect_conversion(c);
}

// SC_7BIT takes 128 off a high byte: 193 becomes 65, which is A, 137 becomes 9, a tab, and 128
// becomes 0, which ends the text. The later passes see the result, so the new tab can still turn
// into a blank.
TEST(ConvertString, SevenBitAndControlCharacters) {
  // Some literals are split after a hex escape, because a following letter such as b would
  // otherwise be read as another hex digit.
  const ConversionCase cases[] = {
      {"193 becomes A, 128 ends the text", "a\xC1" "b\x80" "c", SC_7BIT, 20, padded("aAb", 20)},
      {"137 becomes a tab, then a blank", "a\x89" "b", SC_7BIT | SC_NOCTRL, 20, padded("a b", 20)},
      {"SC_NOCTRL keeps 128 to 255, drops LF CR ESC DEL", "a\x80\xFF\n\r\x1B\x7F" "b", SC_NOCTRL,
       20, padded("a\x80\xFF" "b", 20)},
      {"SC_RTRIM keeps blanks before a line feed", "ab  \n", SC_RTRIM, 20, padded("ab  \n", 20)},
      {"SC_NOCTRL removes the line feed first", "ab  \n", SC_NOCTRL | SC_RTRIM, 20,
       padded("ab", 20)},
      {"control characters below the tab are no blanks", " \x01 a \x08  \x02", SC_SQUEEZE | SC_RTRIM,
       20, padded(" \x01 a \x08 \x02", 20)},
      {"SC_RTRIM trims the blank before a final 128", "a \x80", SC_7BIT | SC_RTRIM, 20,
       padded("a", 20)},
  };
  for (const ConversionCase& c : cases) expect_conversion(c);
}

// A stretch runs from a quote to the next quote of the same kind, or to the end if there is none;
// the other kind is ordinary inside it. Characters within are copied unchanged but still count
// towards size, so "ab'cdef'" at size 5 gives "AB'cd". The trims do not respect stretches. Byte
// 167 becomes an apostrophe only through SC_7BIT, so it shields nothing from that pass but does
// shield the "a" from SC_UPPER.
TEST(ConvertString, QuotedStretches) {
  const ConversionCase cases[] = {
      {"without SC_QUOTED a quote is an ordinary character", "a 'b c' d", SC_UPPER, 20,
       padded("A 'B C' D", 20)},
      {"upper-case outside the stretch", "a 'b c' d", SC_QUOTED | SC_UPPER, 20,
       padded("A 'b c' D", 20)},
      {"blanks kept inside", "a 'b c' d", SC_QUOTED | SC_NOSPACE, 20, padded("a'b c'd", 20)},
      {"brackets kept inside", "k '[m]' [n]", SC_QUOTED | SC_PARENS, 20,
       padded("k '[m]' (n)", 20)},
      {"unclosed runs to the end", "p 'q r", SC_QUOTED | SC_UPPER, 20, padded("P 'q r", 20)},
      {"squeeze around a stretch", "x  'a'  y", SC_QUOTED | SC_SQUEEZE, 20,
       padded("x 'a' y", 20)},
      {"two stretches side by side", "'it''s'", SC_QUOTED | SC_UPPER, 20, padded("'it''s'", 20)},
      {"the trims ignore quotes", "'a  ", SC_QUOTED | SC_RTRIM, 20, padded("'a", 20)},
      {"an empty stretch", "''ab", SC_QUOTED | SC_UPPER, 20, padded("''AB", 20)},
      {"a double quote inside apostrophes", "'a\"b' c\"d\" e", SC_QUOTED | SC_UPPER, 20,
       padded("'a\"b' C\"d\" E", 20)},
      {"an apostrophe inside double quotes", "\"a'b\" c", SC_QUOTED | SC_UPPER, 20,
       padded("\"a'b\" C", 20)},
      {"blanks behind a stretch form a new run", "a 'b'   c", SC_QUOTED | SC_SQUEEZE, 20,
       padded("a 'b' c", 20)},
      {"a blank behind a stretch that ends in one", "'a ' b", SC_QUOTED | SC_SQUEEZE, 10,
       padded("'a ' b", 10)},
      {"a stretch at the size limit", "ab'cdef'", SC_QUOTED | SC_UPPER, 5, "AB'cd"},
      {"a stretch at the size limit with SC_RTRIM", "ab'cdef'", SC_QUOTED | SC_UPPER | SC_RTRIM,
       5, "AB'c\0"s},
      {"a stretch at the size limit behind removed characters", "a  'b c d'",
       SC_QUOTED | SC_NOSPACE, 6, "a'b c "},
      {"a full output before the opening quote", "abc'd'", SC_QUOTED | SC_UPPER, 3, "ABC"},
      {"control characters kept inside, removed outside", "a\t'b\tc\x01'\x01" "d",
       SC_QUOTED | SC_NOCTRL, 20, padded("a 'b\tc\x01'd", 20)},
      {"a control character inside a stretch", "'a\x01" "b'x", SC_QUOTED | SC_UPPER, 20,
       padded("'a\x01" "b'X", 20)},
      {"128 inside a stretch stays, outside it ends the text", "'a\x80' b\x80" "c",
       SC_QUOTED | SC_7BIT, 20, padded("'a\x80' b", 20)},
      {"a quote made by SC_7BIT opens a stretch for the later passes only", "\xA7" "a\xA7 b",
       SC_QUOTED | SC_7BIT | SC_UPPER, 20, padded("'a' B", 20)},
  };
  for (const ConversionCase& c : cases) expect_conversion(c);
}

// Where a pass stops at size and the next one starts from what is left:
// combinations of flags and sizes that no caller in the program uses.
TEST(ConvertString, CutsBetweenPasses) {
  // In the first row the 7 characters are cut to 6, "a   b ", then squeezed to "a b " and trimmed
  // to "a b"; the "c" does not come back although there is room again. Removed characters do not
  // count towards the cut, so "a", 1, "b", "c" still gives "abc" at size 3.
  const ConversionCase cases[] = {
      {"the first pass cuts, the later ones work on the cut text", "a   b c",
       SC_NOCTRL | SC_SQUEEZE | SC_RTRIM, 6, "a b\0\0\0"s},
      {"squeezed after the cut, without SC_RTRIM", "a  bcd", SC_NOCTRL | SC_SQUEEZE, 4, "a b\0"s},
      {"a removed character leaves room for one more", "a\x01" "bc", SC_NOCTRL, 3, "abc"},
      {"SC_RTRIM alone on a text longer than size", "\tabcdefghijklmnop", SC_RTRIM, 10,
       "\tabcdefgh\0"s},
      {"a stretch shielded from SC_7BIT and SC_UPPER alike", "'ab'",
       SC_7BIT | SC_QUOTED | SC_UPPER, 8, "'ab'\0\0\0\0"s},
  };
  for (const ConversionCase& c : cases) expect_conversion(c);
}

// Runs each row twice, first with the source in a string of its own and then with source and
// destination in one buffer, and demands the same 12 bytes. The expected text is thus never
// written out; the tests without overlap vouch for it.
TEST(ConvertString, SourceAndDestinationOverlap) {
  struct Row {
    const char* label;
    const char* buffer;
    // An offset of 3 reads from the fourth byte and writes at the front; -3 reads from the front
    // and writes from the fourth byte on.
    int offset;  // where the source starts in the buffer; below 0, where dst does
    std::uint16_t flags;
  };
  const Row rows[] = {
      {"a line normalised in place", "  Key  name\t[4]  ", 0, 0x9C},
      {"upper-cased in place", "abc def", 0, SC_UPPER},
      {"the rest moved to the front", "key  rest of\tline ", 3, SC_LTRIM},
      {"a bounded copy from the middle", "abcdefghij", 4, 0},
      {"squeezed from the middle", "ab  cd  ef  gh", 2, SC_SQUEEZE},
      {"written from inside the source", "abc def ghi jkl", -3, SC_UPPER},
      {"written over the source's end", "a  b  c  d", -9, SC_SQUEEZE | SC_RTRIM},
  };
  constexpr int kSize = 12;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.label);
    std::string separate_source = row.buffer + (row.offset > 0 ? row.offset : 0);
    Destination separate(kSize);
    // This result is the yardstick for the run below, so the test stops if it cannot be had.
    ASSERT_EQ(convert_string(separate.data(), separate_source.c_str(), row.flags, kSize), 0);

    char buffer[kLineSize] = {};
    std::strcpy(buffer, row.buffer);
    // Only one of the two pointers is ever moved; the other stays at the start of the buffer.
    char* dst = buffer + (row.offset < 0 ? -row.offset : 0);
    errno = EDOM;
    EXPECT_EQ(convert_string(dst, buffer + (row.offset > 0 ? row.offset : 0), row.flags, kSize), 0);
    EXPECT_EQ(errno, 0);
    EXPECT_EQ(std::string(dst, kSize), separate.written());
  }
}

// The whole source is read before dst is written, so dst may also start
// inside the source, behind its first character.
TEST(ConvertString, DestinationInsideTheSource) {
  struct Row {
    const char* label;
    const char* buffer;
    int offset;  // where dst starts in the buffer, which holds the source
    std::uint16_t flags;
    int size;
    std::string expected;
  };
  // In the last row the first two quotes form an empty stretch and the third opens one that runs
  // to the terminator. That terminator is the first byte of dst, so a pass that wrote while still
  // reading would lose the end of the source.
  const Row rows[] = {
      {"upper-cased", "abcdef", 2, SC_UPPER, 10, padded("ABCDEF", 10)},
      {"upper-cased and cut", "abcdefghij", 3, SC_UPPER, 8, "ABCDEFGH"},
      {"a bounded copy one byte on", "abcdefghij", 1, 0, 12, padded("abcdefghij", 12)},
      {"a line normalised two bytes on", "  ab  cd\t", 2, 0x9C, 8, padded("ab cd", 8)},
      {"at the source's terminator, behind an unclosed stretch", "'''", 3, SC_QUOTED | SC_UPPER, 8,
       padded("'''", 8)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.label);
    char buffer[64];
    // Fills the buffer before the text goes in, so that the byte just behind dst is known and can
    // be checked after the call.
    std::memset(buffer, kCanary, sizeof buffer);
    std::strcpy(buffer, row.buffer);
    errno = EDOM;
    EXPECT_EQ(convert_string(buffer + row.offset, buffer, row.flags, std::int16_t(row.size)), 0);
    EXPECT_EQ(errno, 0);
    EXPECT_EQ(std::string(buffer + row.offset, std::size_t(row.size)), row.expected);
    EXPECT_EQ(buffer[row.offset + row.size], kCanary);
  }
}

// Texts and sizes around and above 512 bytes, where working storage may come
// from elsewhere than for short texts: a text one shorter than size, as long
// as size, and one longer.
TEST(ConvertString, LongTextsAtTheSizeBoundary) {
  std::string alphabet;
  // 1,100 letters are enough for the longest text taken below, 1,026.
  for (int k = 0; k < 1100; ++k) alphabet += char('a' + k % 26);
  auto upper = [](std::string text) {
    // Works for the letters a to z only, which is all the alphabet holds: 97 less 32 is 65.
    for (char& c : text) c = char(c - 32);
    return text;
  };
  for (int size : {511, 512, 513, 600, 1024, 1025}) {
    for (int length : {size - 1, size, size + 1}) {
      SCOPED_TRACE("size " + std::to_string(size) + ", length " + std::to_string(length));
      std::string source = alphabet.substr(0, std::size_t(length));
      // For size 512 and length 513, a plain pass keeps 512 characters and SC_RTRIM 511, as it
      // needs a byte for the NUL. For length 511 both keep the whole text.
      std::size_t kept = std::size_t(std::min(length, size));
      std::size_t trimmed = std::size_t(std::min(length, size - 1));
      expect_conversion({"no flag", source, 0, size, padded(source.substr(0, kept), size)});
      expect_conversion({"SC_UPPER", source, SC_UPPER, size, padded(upper(source.substr(0, kept)), size)});
      // The quote is never closed, so the letters stay in lower case. It also takes up one byte,
      // which is why one more than kept is compared, up to size.
      expect_conversion({"SC_UPPER with SC_QUOTED", "'" + source, SC_QUOTED | SC_UPPER, size,
                         padded(("'" + source).substr(0, std::min(kept + 1, std::size_t(size))), size)});
      expect_conversion({"SC_RTRIM", source, SC_RTRIM, size, padded(source.substr(0, trimmed), size)});
    }
  }
  // Everything is trimmed away, so the whole destination must be NULs, even for a text this long.
  expect_conversion({"600 blanks with SC_RTRIM", std::string(600, ' '), SC_RTRIM, 601,
                     std::string(601, '\0')});
}

// The null destination comes first and on its own, as there are no bytes to inspect afterwards.
// The rows then share one destination, which stays comparable because none of them may write to
// it.
TEST(ConvertString, InvalidArgumentsLeaveDstUntouched) {
  Destination dst(8);
  errno = 0;
  EXPECT_EQ(convert_string(nullptr, "abc", 0, 8), -1);
  EXPECT_EQ(errno, EINVAL);

  struct Row {
    const char* label;
    const char* source;
    int size;
  };
  const Row rows[] = {
      {"absent source", nullptr, 8},
      {"size -1", "abc", -1},
      {"the most negative size", "abc", INT16_MIN},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.label);
    // Reset for each row, so that EINVAL from the row before cannot pass for this one's.
    errno = 0;
    EXPECT_EQ(convert_string(dst.data(), row.source, 0, std::int16_t(row.size)), -1);
    EXPECT_EQ(errno, EINVAL);
    EXPECT_TRUE(dst.untouched());
  }
}

// The last two values hold bits that fail with EINVAL at other sizes, as the next test shows.
// Success here means that size 0 is settled before the flags are checked. The destination consists
// of canary bytes only, so a single written byte would be noticed.
TEST(ConvertString, SizeZeroSucceedsWithoutLookingAtTheFlags) {
  Destination dst(0);
  for (std::uint16_t flags : {std::uint16_t(0), std::uint16_t(SC_UPPER), std::uint16_t(0x200),
                              std::uint16_t(0x8000)}) {
    SCOPED_TRACE(flags);
    errno = EDOM;
    EXPECT_EQ(convert_string(dst.data(), "abc", flags, 0), 0);
    EXPECT_EQ(errno, 0);
    EXPECT_TRUE(dst.untouched());
  }
}

TEST(ConvertString, UndefinedFlagBitsFailWithDstUntouched) {
  // The bit is an int so that the shift after 0x8000 gives 0x10000 and ends the loop; in 16 bits
  // it would become 0 and the loop would never end.
  for (int bit = 0x200; bit <= 0x8000; bit <<= 1) {
    // Each undefined bit is tried alone and together with all nine bits below 0x200, so valid
    // flags beside it must not make the call succeed.
    for (std::uint16_t lower : {std::uint16_t(0), std::uint16_t(0x1FF)}) {
      SCOPED_TRACE(bit | lower);
      Destination dst(8);
      errno = 0;
      EXPECT_EQ(convert_string(dst.data(), "ab cd", std::uint16_t(bit | lower), 8), -1);
      EXPECT_EQ(errno, EINVAL);
      EXPECT_TRUE(dst.untouched());
    }
  }
}

// SC_LTRIM drops the two leading blanks, the 612 letters are cut at 562, and SC_RTRIM gives up one
// more for the NUL, leaving 561. The blanks at the end of the source lie beyond the cut and play
// no part.
TEST(ConvertString, LongTextsAreCutAtTheirSize) {
  const int size = 562;
  std::string source = "  " + std::string(612, 'a') + "  ";
  std::string expected = std::string(std::size_t(size) - 1, 'A') + '\0';
  expect_conversion({"longer than size, upper-cased and cut", source, SC_LTRIM | SC_UPPER | SC_RTRIM,
                     size, expected});
}

}  // namespace
}  // namespace ddl
