// convert_string on arbitrary text, flags and sizes, checked against its
// contract and against the conversion done pass by pass.
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <algorithm>
#include <vector>

#include "ddl/convert.h"
#include "fuzz/convert_model.h"

namespace {

constexpr unsigned char kCanary = 0xA5;
constexpr int kMaxSize = 700;

void check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t length) {
  if (length < 5) return 0;
  std::uint16_t flags = std::uint16_t(data[0] | data[1] << 8);
  std::int16_t size = std::int16_t((data[2] | data[3] << 8) % (kMaxSize + 2) - 1);
  std::size_t offset = data[4];
  std::string source(reinterpret_cast<const char*>(data + 5), length - 5);
  source = source.c_str();  // the text up to its first NUL

  // Separate source: bytes of dst behind size stay as they were.
  std::size_t room = std::size_t(size > 0 ? size : 0);
  std::vector<unsigned char> separate(room + 16, kCanary);
  int result = ddl::convert_string(reinterpret_cast<char*>(separate.data()), source.c_str(), flags, size);
  int error = errno;
  for (std::size_t i = room; i < separate.size(); ++i) check(separate[i] == kCanary);

  // Pass by pass, the same bytes, result and errno.
  std::vector<unsigned char> by_passes(room + 16, kCanary);
  check(convert_model::convert_by_passes(reinterpret_cast<char*>(by_passes.data()), source.c_str(), flags, size) ==
        result);
  check(errno == error);
  check(by_passes == separate);

  if (size < 0) {
    check(result == -1 && error == EINVAL);
  } else if (size == 0) {
    check(result == 0 && error == 0);
  } else if (flags & 0xFE00) {
    check(result == -1 && error == EINVAL);
  } else {
    check(result == 0 && error == 0);
  }
  if (result != 0) {
    for (unsigned char byte : separate) check(byte == kCanary);
    return 0;
  }
  if ((flags & ddl::SC_RTRIM) && size > 0) check(std::memchr(separate.data(), 0, room) != nullptr);

  // The same text inside the destination gives the same result.
  std::size_t capacity = std::max(room, offset + source.size() + 1) + 16;
  std::vector<unsigned char> inside(capacity, kCanary);
  std::memcpy(inside.data() + offset, source.c_str(), source.size() + 1);
  char* dst = reinterpret_cast<char*>(inside.data());
  check(ddl::convert_string(dst, dst + offset, flags, size) == 0);
  check(std::memcmp(inside.data(), separate.data(), room) == 0);

  // And so does a destination that starts inside the text.
  std::vector<unsigned char> behind(offset + source.size() + room + 16, kCanary);
  std::memcpy(behind.data(), source.c_str(), source.size() + 1);
  char* text = reinterpret_cast<char*>(behind.data());
  std::size_t start = source.empty() ? 0 : offset % (source.size() + 1);
  check(ddl::convert_string(text + start, text, flags, size) == 0);
  check(std::memcmp(behind.data() + start, separate.data(), room) == 0);
  return 0;
}
