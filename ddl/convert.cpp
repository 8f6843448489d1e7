#include "ddl/convert.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>

namespace ddl {

namespace {

constexpr std::uint16_t kDefinedFlags = 0x1FF;
// The passes that cut their output at size characters: all but SC_RTRIM,
// which cuts at size - 1.
constexpr std::uint16_t kCuttingPasses = 0x07F;

bool is_blank(unsigned char c) { return c == ' ' || c == '\t'; }
bool is_control(unsigned char c) { return c < 32 || c == 127; }
bool is_quote(unsigned char c) { return c == '\'' || c == '"'; }
// Neither blank nor control character nor above 127: a character that every
// pass keeps and only SC_UPPER and SC_PARENS change, outside quoted stretches.
bool is_plain(unsigned char c) { return c > ' ' && c < 127; }

std::uint16_t lowest_bit(std::uint16_t bits) { return bits & static_cast<std::uint16_t>(~bits + 1); }

// The quoted stretches of the text as one character pass sees them.
class Stretches {
 public:
  bool open() const { return quote_ != 0; }
  // True when c belongs to a stretch (its quotes included) and is copied
  // unchanged.
  bool shield(unsigned char c) {
    if (quote_ != 0) {
      if (c == quote_) quote_ = 0;
      return true;
    }
    if (!is_quote(c)) return false;
    quote_ = c;
    return true;
  }

 private:
  unsigned char quote_ = 0;  // the quote that opened the stretch, 0 outside one
};

// SC_UPPER and SC_PARENS on one character outside quoted stretches.
unsigned char upper_and_parens(unsigned char c, bool upper, bool parens) {
  if (upper && c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 32);
  if (parens && (c == '[' || c == ']')) c = c == '[' ? '(' : ')';
  return c;
}

// Copies the run of plain characters at the start of in, at most `most` of
// them, through SC_UPPER and SC_PARENS when either runs; returns how many.
// Such runs outside quoted stretches are most of a text, and every other
// pass keeps their characters unchanged. A single blank between two plain
// characters (as between the words of a line) belongs to the run too,
// unless SC_NOSPACE removes it: no trim reaches it, with a character on
// either side in the run, and SC_SQUEEZE keeps a run of one blank.
std::size_t copy_plain(char* out, const unsigned char* in, std::size_t most, bool upper,
                       bool parens, bool quoted, bool nospace) {
  const bool changes = upper || parens;
  std::size_t count = 0;
  for (; count < most; ++count) {
    unsigned char c = in[count];
    if (!is_plain(c) || (quoted && is_quote(c))) {
      if (c != ' ' || nospace || count == 0 || count + 1 == most || !is_plain(in[count + 1])) break;
    } else if (changes) {
      c = upper_and_parens(c, upper, parens);
    }
    out[count] = static_cast<char>(c);
  }
  return count;
}

// Runs every pass that `flags` selects in one walk over the text, writing the
// result to out (size bytes, NUL-padded). This equals the passes run one
// after another on the whole text because:
// - No pass writes more characters than it reads. So only the first pass to
//   run can reach size characters, and where it stops, the text ends for
//   every pass after it. SC_RTRIM, when it is the only pass, reads the whole
//   text.
// - SC_7BIT makes quote characters of the codes 162 and 167 and no other
//   pass makes or removes one, so every pass after SC_7BIT sees the same
//   quoted stretches, and SC_7BIT its own.
// - The result never runs ahead of the text read, so out may be the text
//   itself or lie in front of it.
void convert_text(char* out, const unsigned char* in, std::uint16_t flags, std::size_t size) {
  const bool quoted = flags & SC_QUOTED;
  const bool upper = flags & SC_UPPER;
  const bool parens = flags & SC_PARENS;
  const bool right_trim = flags & SC_RTRIM;
  const std::uint16_t first = lowest_bit(flags & kCuttingPasses);  // 0: none runs
  const std::size_t limit = first == 0 && right_trim ? SIZE_MAX : size;
  const std::size_t room = right_trim ? size - 1 : size;
  std::size_t taken = 0;    // characters the first pass has written
  std::size_t length = 0;   // characters of the result
  std::size_t trimmed = 0;  // the result's length without its trailing blanks
  Stretches raw_stretches;  // as SC_7BIT sees them
  Stretches stretches;      // as the passes after it see them
  bool leading = true;      // SC_LTRIM: only blanks so far
  bool in_run = false;      // SC_SQUEEZE: the last character was a run's blank
  auto first_drops = [&](std::uint16_t pass) {
    if (pass == first) --taken;
  };
  for (;; ++in) {
    if (!raw_stretches.open() && !stretches.open()) {
      std::size_t most = limit - taken < room - length ? limit - taken : room - length;
      std::size_t count = copy_plain(out + length, in, most, upper, parens, quoted, flags & SC_NOSPACE);
      if (count != 0) {
        in += count;
        taken += count;
        length += count;
        trimmed = length;
        leading = false;
        in_run = false;
      }
    }
    if (taken == limit) break;
    unsigned char c = *in;
    if (c == '\0') break;
    ++taken;
    if (flags & SC_7BIT) {
      if (!(quoted && raw_stretches.shield(c))) c &= 127;
      if (c == '\0') break;  // the code 128: the text ends here
    }
    bool shielded = quoted && stretches.shield(c);
    if ((flags & SC_NOSPACE) && !shielded && is_blank(c)) {
      first_drops(SC_NOSPACE);
      continue;
    }
    if ((flags & SC_NOCTRL) && !shielded && is_control(c)) {
      if (c != '\t') {
        first_drops(SC_NOCTRL);
        continue;
      }
      c = ' ';
    }
    if (flags & SC_LTRIM) {
      if (leading && is_blank(c)) {
        first_drops(SC_LTRIM);
        continue;
      }
      leading = false;
    }
    if (flags & SC_SQUEEZE) {
      if (shielded || !is_blank(c)) {
        in_run = false;
      } else if (in_run) {
        first_drops(SC_SQUEEZE);
        continue;
      } else {
        c = ' ';
        in_run = true;
      }
    }
    if (!shielded) c = upper_and_parens(c, upper, parens);
    // The result is full only under SC_RTRIM when it reads the whole text:
    // then one more character that is no blank keeps all of it.
    if (length == room) {
      if (is_blank(c)) continue;
      trimmed = room;
      break;
    }
    out[length++] = static_cast<char>(c);
    if (!is_blank(c)) trimmed = length;
  }
  std::size_t result = right_trim ? trimmed : length;
  std::memset(out + result, 0, size - result);
}

std::int16_t fail(int error) {
  errno = error;
  return -1;
}

}  // namespace

std::int16_t convert_string(char* dst, const char* src, std::uint16_t flags, std::int16_t size) {
  if (dst == nullptr || src == nullptr || size < 0) return fail(EINVAL);
  if (size == 0) {
    errno = 0;
    return 0;
  }
  // A destination that starts inside the source would overwrite characters
  // not yet read: the conversion then reads a copy of the source.
  char* copy = nullptr;
  std::less<const char*> before;
  if (before(src, dst)) {
    std::size_t length = std::strlen(src);
    if (!before(src + length, dst)) {
      copy = static_cast<char*>(std::malloc(length + 1));
      if (copy == nullptr) return fail(ENOMEM);
      std::memcpy(copy, src, length + 1);
      src = copy;
    }
  }
  if (flags & ~kDefinedFlags) {
    std::free(copy);
    return fail(EINVAL);
  }
  convert_text(dst, reinterpret_cast<const unsigned char*>(src), flags, std::size_t(size));
  std::free(copy);
  errno = 0;
  return 0;
}

}  // namespace ddl
