// convert_string: a bounded copy of a text that applies, on the way, the
// conversions a set of flags selects, as passes over the whole text in the
// order of their bits, lowest first.
#pragma once

#include <cstdint>

namespace ddl {

enum : std::uint16_t {
  SC_7BIT = 0x001,     // clear bit 7 of every character
  SC_NOSPACE = 0x002,  // remove blanks and tabs
  SC_NOCTRL = 0x004,   // tab to blank, remove other control characters
  SC_LTRIM = 0x008,    // remove leading blanks and tabs
  SC_SQUEEZE = 0x010,  // each run of blanks and tabs to one blank
  SC_UPPER = 0x020,    // a-z to A-Z
  SC_PARENS = 0x040,   // [ and ] to ( and )
  SC_RTRIM = 0x080,    // remove trailing blanks and tabs; cut to size - 1
  SC_QUOTED = 0x100,   // leave quoted stretches alone in the character passes
};

// Writes exactly `size` bytes of dst; src may overlap dst in any way. Returns
// 0, or -1 with dst untouched; errno is 0, EINVAL or ENOMEM after every call.
std::int16_t convert_string(char* dst, const char* src, std::uint16_t flags, std::int16_t size);

}  // namespace ddl
