#include "printer/copy.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>

#include "printer/limits.h"

namespace margo {

namespace {

constexpr std::size_t kPieceLength = kLineSize - 1;
constexpr char formfeed = '\f';

// The printed text waits until a block's worth of whole pieces is in, so it
// holds up to a block, one more margin and piece, and the form feed.
std::size_t text_size(std::string_view margin) {
  return kBlockSize + margin.size() + kPieceLength + sizeof formfeed;
}

// Writes `length` bytes; records the first failure's errno in `write_error`.
bool write_bytes(const char* bytes, std::size_t length, std::FILE* printer, int& write_error) {
  errno = 0;
  if (std::fwrite(bytes, 1, length, printer) == length) return true;
  if (write_error == 0) write_error = errno != 0 ? errno : EIO;
  return false;
}

}  // namespace

MarginCopy::MarginCopy(std::string_view margin)
    : margin_(margin), storage_(static_cast<char*>(std::malloc(kBlockSize + text_size(margin)))) {}

CopyResult MarginCopy::copy(std::FILE* fp1, std::FILE* printer) {
  CopyResult result;
  char* const block = storage_.get();
  char* const text = block + kBlockSize;
  std::size_t length = 0;  // of the text
  std::size_t column = 0;  // bytes of the piece being read
  bool printing = true;
  std::size_t got = kBlockSize;
  // A short read comes at the end of the file or with a read error.
  while (printing && got == kBlockSize) {
    errno = 0;
    got = std::fread(block, 1, kBlockSize, fp1);
    if (std::ferror(fp1)) result.read_error = errno != 0 ? errno : EIO;
    for (const char *next = block, *end = block + got; printing && next < end;) {
      if (column == 0) {
        std::memcpy(text + length, margin_.data(), margin_.size());
        length += margin_.size();
      }
      std::size_t part = std::min(kPieceLength - column, std::size_t(end - next));
      const void* line_end = std::memchr(next, '\n', part);
      if (line_end != nullptr) part = std::size_t(static_cast<const char*>(line_end) - next) + 1;
      std::memcpy(text + length, next, part);
      length += part;
      next += part;
      column += part;
      if (line_end != nullptr || column == kPieceLength) {
        column = 0;
        if (length >= kBlockSize) {
          printing = write_bytes(text, length, printer, result.write_error);
          length = 0;
        }
      }
    }
  }
  // The piece being read when a read error came is not printed.
  if (result.read_error != 0 && column != 0) length -= margin_.size() + column;
  text[length++] = formfeed;
  if (printing) write_bytes(text, length, printer, result.write_error);
  if (std::ferror(printer) && result.write_error == 0) result.write_error = EIO;
  return result;
}

}  // namespace margo
