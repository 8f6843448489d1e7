// The string conversion written pass by pass, as its rules state it: each
// selected pass makes a new text from the whole text before it. The fuzzer
// holds convert_string to it.
#pragma once

#include <cstdint>

namespace convert_model {

// Same arguments, result, errno and bytes of dst as convert_string, without
// its allocation failures.
std::int16_t convert_by_passes(char* dst, const char* src, std::uint16_t flags, std::int16_t size);

}  // namespace convert_model
