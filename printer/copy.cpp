#include "printer/copy.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>

#include "printer/limits.h"

namespace margo {

namespace {

constexpr char kMargin[] = "          ";
constexpr std::size_t kMarginLength = sizeof kMargin - 1;
constexpr std::size_t kPieceLength = kLineSize - 1;
constexpr char formfeed = '\f';

// Writes `length` bytes; records the first failure's errno in `write_error`.
bool write_bytes(const char* bytes, std::size_t length, std::FILE* printer, int& write_error) {
  errno = 0;
  if (std::fwrite(bytes, 1, length, printer) == length) return true;
  if (write_error == 0) write_error = errno != 0 ? errno : EIO;
  return false;
}

}  // namespace

CopyResult copy_with_margin(std::FILE* fp1, std::FILE* printer) {
  CopyResult result;
  char block[kBlockSize];
  // The printed text, written out once a block's worth of whole pieces is in.
  char text[kBlockSize + kMarginLength + kPieceLength + sizeof formfeed];
  std::size_t length = 0;  // of the text
  std::size_t column = 0;  // bytes of the piece being read
  bool printing = true;
  std::size_t got = sizeof block;
  // A short read comes at the end of the file or with a read error.
  while (printing && got == sizeof block) {
    errno = 0;
    got = std::fread(block, 1, sizeof block, fp1);
    if (std::ferror(fp1)) result.read_error = errno != 0 ? errno : EIO;
    for (const char *next = block, *end = block + got; printing && next < end;) {
      if (column == 0) {
        std::memcpy(text + length, kMargin, kMarginLength);
        length += kMarginLength;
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
  if (result.read_error != 0 && column != 0) length -= kMarginLength + column;
  text[length++] = formfeed;
  if (printing) write_bytes(text, length, printer, result.write_error);
  if (std::ferror(printer) && result.write_error == 0) result.write_error = EIO;
  return result;
}

}  // namespace margo
