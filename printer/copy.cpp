#include "printer/copy.h"

#include <cerrno>
#include <cstddef>

#include "printer/limits.h"

namespace margo {

namespace {

constexpr char kMargin[] = "          ";
constexpr char formfeed = '\f';

// Reads into oneline the bytes up to and including the next line end, at most
// kLineSize - 1 of them, and returns how many; 0 at the end of the file.
std::size_t read_piece(std::FILE* fp1, char (&oneline)[kLineSize]) {
  std::size_t length = 0;
  while (length < kLineSize - 1) {
    int c = std::getc(fp1);
    if (c == EOF) break;
    oneline[length++] = static_cast<char>(c);
    if (c == '\n') break;
  }
  oneline[length] = '\0';
  return length;
}

// Writes `length` bytes; records the first failure's errno in `write_error`.
bool write_bytes(const char* bytes, std::size_t length, std::FILE* printer, int& write_error) {
  if (std::fwrite(bytes, 1, length, printer) == length) return true;
  if (write_error == 0) write_error = errno != 0 ? errno : EIO;
  return false;
}

}  // namespace

CopyResult copy_with_margin(std::FILE* fp1, std::FILE* printer) {
  CopyResult result;
  char oneline[kLineSize];
  for (;;) {
    errno = 0;
    std::size_t length = read_piece(fp1, oneline);
    if (std::ferror(fp1)) {
      result.read_error = errno != 0 ? errno : EIO;
      break;
    }
    if (length == 0) break;
    errno = 0;
    if (!write_bytes(kMargin, sizeof kMargin - 1, printer, result.write_error) ||
        !write_bytes(oneline, length, printer, result.write_error))
      break;
  }
  errno = 0;
  write_bytes(&formfeed, 1, printer, result.write_error);
  if (std::ferror(printer) && result.write_error == 0) result.write_error = EIO;
  return result;
}

}  // namespace margo
