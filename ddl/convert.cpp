#include "ddl/convert.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>

namespace ddl {

namespace {

constexpr std::uint16_t kDefinedFlags = 0x1FF;
// The flags that have a pass of their own: all but SC_QUOTED.
constexpr std::uint16_t kPassFlags = 0x0FF;
// What a character rule returns when it writes nothing.
constexpr int kNothing = -1;

bool is_blank(unsigned char c) { return c == ' ' || c == '\t'; }
bool is_control(unsigned char c) { return c < 32 || c == 127; }
bool is_quote(unsigned char c) { return c == '\'' || c == '"'; }

// What one pass reads and where it writes: `length` characters at `in`, none
// of them a NUL, into `out`, at most `size` of them. No pass writes more
// characters than it has read, so out may be in itself or lie before it.
struct PassText {
  const unsigned char* in;
  std::size_t length;
  char* out;
  std::size_t size;
  bool quoted;  // SC_QUOTED: the character passes copy quoted stretches unchanged
};

// The length of the quoted stretch at the start of text: up to and including
// the next quote like the one it opens with, or all of the text when none
// closes it.
std::size_t stretch_length(const unsigned char* text, std::size_t length) {
  const void* closing = std::memchr(text + 1, text[0], length - 1);
  if (closing == nullptr) return length;
  return std::size_t(static_cast<const unsigned char*>(closing) - text) + 1;
}

// The frame of the six character passes: each character outside a quoted
// stretch goes through `rule`, which is also given the character read before
// it (0 at the start) and returns the character to write or kNothing. The
// pass ends at the end of the text or when it has written size characters,
// in a quoted stretch too.
template <typename Rule>
std::size_t character_pass(PassText text, Rule rule) {
  std::size_t read = 0;
  std::size_t written = 0;
  unsigned char previous = 0;
  while (read < text.length && written < text.size) {
    unsigned char c = text.in[read];
    if (text.quoted && is_quote(c)) {
      std::size_t stretch = stretch_length(text.in + read, text.length - read);
      std::size_t copied = std::min(stretch, text.size - written);
      std::memmove(text.out + written, text.in + read, copied);
      read += copied;
      written += copied;
      previous = text.in[read - 1];
      continue;
    }
    int result = rule(c, previous);
    if (result != kNothing) text.out[written++] = static_cast<char>(result);
    previous = c;
    ++read;
  }
  return written;
}

// SC_7BIT: clears bit 7 of every character. The code 128 becomes a NUL,
// which ends the text.
std::size_t clear_bit_7(PassText text) {
  std::size_t written =
      character_pass(text, [](unsigned char c, unsigned char) { return c & 127; });
  const void* nul = std::memchr(text.out, '\0', written);
  return nul == nullptr ? written : std::size_t(static_cast<const char*>(nul) - text.out);
}

// SC_NOSPACE: removes every blank and tab.
std::size_t remove_blanks(PassText text) {
  return character_pass(text, [](unsigned char c, unsigned char) {
    return is_blank(c) ? kNothing : c;
  });
}

// SC_NOCTRL: turns each tab into a blank and removes every other control
// character.
std::size_t remove_controls(PassText text) {
  return character_pass(text, [](unsigned char c, unsigned char) {
    if (!is_control(c)) return int(c);
    return c == '\t' ? ' ' : kNothing;
  });
}

// SC_LTRIM: the text behind its leading blanks and tabs, at most size
// characters.
std::size_t trim_left(PassText text) {
  std::size_t start = 0;
  while (start < text.length && is_blank(text.in[start])) ++start;
  std::size_t kept = std::min(text.length - start, text.size);
  std::memmove(text.out, text.in + start, kept);
  return kept;
}

// SC_SQUEEZE: each run of blanks and tabs becomes one blank, written for its
// first character.
std::size_t squeeze_blanks(PassText text) {
  return character_pass(text, [](unsigned char c, unsigned char previous) {
    if (!is_blank(c)) return int(c);
    return is_blank(previous) ? kNothing : ' ';
  });
}

// SC_UPPER: turns a to z into A to Z.
std::size_t to_upper(PassText text) {
  return character_pass(text, [](unsigned char c, unsigned char) {
    return c >= 'a' && c <= 'z' ? c - 32 : c;
  });
}

// SC_PARENS: turns [ and ] into ( and ).
std::size_t brackets_to_parens(PassText text) {
  return character_pass(text, [](unsigned char c, unsigned char) {
    if (c == '[') return int('(');
    return c == ']' ? ')' : c;
  });
}

// SC_RTRIM: the text without its trailing blanks and tabs, the whole text
// counted, then cut to size - 1 characters.
std::size_t trim_right(PassText text) {
  std::size_t end = text.length;
  while (end > 0 && is_blank(text.in[end - 1])) --end;
  std::size_t kept = std::min(end, text.size - 1);
  std::memmove(text.out, text.in, kept);
  return kept;
}

// Runs the passes that flags selects, in the order of their bits, over the
// `length` characters at src: the first from src into dst, each later one in
// dst itself. Then fills the rest of dst's size bytes with NULs.
void convert_text(char* dst, const char* src, std::size_t length, std::uint16_t flags,
                  std::size_t size) {
  const bool quoted = (flags & SC_QUOTED) != 0;
  PassText text{reinterpret_cast<const unsigned char*>(src), length, dst, size, quoted};
  auto run = [&](std::size_t (*pass)(PassText)) {
    text.length = pass(text);
    text.in = reinterpret_cast<const unsigned char*>(dst);
  };
  if ((flags & kPassFlags) == 0) {  // a bounded copy
    text.length = std::min(length, size);
    std::memmove(dst, src, text.length);
  }
  if (flags & SC_7BIT) run(clear_bit_7);
  if (flags & SC_NOSPACE) run(remove_blanks);
  if (flags & SC_NOCTRL) run(remove_controls);
  if (flags & SC_LTRIM) run(trim_left);
  if (flags & SC_SQUEEZE) run(squeeze_blanks);
  if (flags & SC_UPPER) run(to_upper);
  if (flags & SC_PARENS) run(brackets_to_parens);
  if (flags & SC_RTRIM) run(trim_right);
  std::memset(dst + text.length, 0, size - text.length);
}

struct FreeStorage {
  void operator()(char* storage) const { std::free(storage); }
};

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
  std::size_t length = std::strlen(src);
  // A destination that starts inside the source would overwrite characters
  // not yet read: the passes then read a copy of the source.
  std::unique_ptr<char, FreeStorage> copy;
  std::less<const char*> before;
  if (before(src, dst) && before(dst, src + length)) {
    copy.reset(static_cast<char*>(std::malloc(length)));
    if (copy == nullptr) return fail(ENOMEM);
    std::memcpy(copy.get(), src, length);
    src = copy.get();
  }
  if (flags & ~kDefinedFlags) return fail(EINVAL);
  convert_text(dst, src, length, flags, std::size_t(size));
  errno = 0;
  return 0;
}

}  // namespace ddl
