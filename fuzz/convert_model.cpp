/*
 * Does a string conversion the plain way, as a reference to compare against. convert_by_passes
 * checks its arguments, then runs the selected passes in rising order of their flag bits, each
 * reading the whole text the one before it made. Quoted stretches are found afresh for every
 * character pass, so they follow the text as it stands then. The source is copied into a string
 * before dst is written, so the two may overlap.
 */
#include "fuzz/convert_model.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "ddl/convert.h"

namespace convert_model {

namespace {

using namespace ddl;

bool is_blank(unsigned char c) { return c == ' ' || c == '\t'; }
bool is_control(unsigned char c) { return c < 32 || c == 127; }
bool is_quote(unsigned char c) { return c == '\'' || c == '"'; }

// For each character of text, whether it lies in a quoted stretch, its
// quotes included.
std::vector<bool> quoted_stretches(const std::string& text) {
  std::vector<bool> inside(text.size(), false);
  char open = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (open != 0) {
      inside[i] = true;
      // Only the character that opened a stretch closes it: the apostrophe in "it's" stays inside.
      // An unclosed quote shields the rest of the text.
      if (text[i] == open) open = 0;
    } else if (is_quote(text[i])) {
      inside[i] = true;
      open = text[i];
    }
  }
  return inside;
}

// One of the six character passes, its output cut at size characters.
std::string character_pass(const std::string& text, std::uint16_t pass, bool quoted,
                           std::size_t size) {
  std::vector<bool> shielded =
      quoted ? quoted_stretches(text) : std::vector<bool>(text.size(), false);
  std::string out;
  bool in_run = false;
  // The limit counts output, not input: with size 4, SC_NOSPACE still turns "a b c d" into "abcd".
  for (std::size_t i = 0; i < text.size() && out.size() < size; ++i) {
    unsigned char c = text[i];
    if (shielded[i]) {
      out += char(c);
      // A quoted stretch ends a run of blanks, so the first blank after it is kept.
      in_run = false;
    } else if (pass == SC_7BIT) {
      out += char(c & 127);
    } else if (pass == SC_NOSPACE) {
      if (!is_blank(c)) out += char(c);
    } else if (pass == SC_NOCTRL) {
      // A tab is a control character too, so the next test drops it and just the blank remains.
      if (c == '\t') out += ' ';
      if (!is_control(c)) out += char(c);
    } else if (pass == SC_SQUEEZE) {
      if (!is_blank(c) || !in_run) out += is_blank(c) ? ' ' : char(c);
      in_run = is_blank(c);
    } else if (pass == SC_UPPER) {
      out += c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : char(c);
    } else {  // SC_PARENS
      out += c == '[' ? '(' : c == ']' ? ')' : char(c);
    }
  }
  return out.c_str();  // SC_7BIT's 128 became a NUL, which ends the text
}

std::string trim_left(const std::string& text, std::size_t size) {
  std::size_t start = text.find_first_not_of(" \t");
  return start == std::string::npos ? "" : text.substr(start, size);
}

std::string trim_right(const std::string& text, std::size_t size) {
  std::size_t end = text.find_last_not_of(" \t") + 1;  // 0 when all are blanks
  // Keeps one byte free for a NUL: with size 4, "abcdef" becomes "abc". size must be at least 1,
  // or size - 1 would wrap.
  return text.substr(0, std::min(end, size - 1));
}

}  // namespace

std::int16_t convert_by_passes(char* dst, const char* src, std::uint16_t flags, std::int16_t size) {
  // Bits 9 to 15 are refused only when size is positive; with size 0 the call succeeds whatever
  // the flags.
  if (dst == nullptr || src == nullptr || size < 0 || (size > 0 && (flags & 0xFE00))) {
    errno = EINVAL;
    return -1;
  }
  errno = 0;
  if (size == 0) return 0;
  const std::size_t room = std::size_t(size);
  std::string text = src;
  for (std::uint16_t pass = SC_7BIT; pass <= SC_RTRIM; pass = std::uint16_t(pass << 1)) {
    if (!(flags & pass)) continue;
    if (pass == SC_LTRIM)
      text = trim_left(text, room);
    else if (pass == SC_RTRIM)
      text = trim_right(text, room);
    else
      text = character_pass(text, pass, flags & SC_QUOTED, room);
  }
  text.resize(room, '\0');  // the first size characters, or the text padded with NULs
  std::memcpy(dst, text.data(), room);
  return 0;
}

}  // namespace convert_model
