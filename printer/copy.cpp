#include "printer/copy.h"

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

// The printed text: pieces behind their margins, collected and written to
// the printer a block at a time.
class PrintedText {
 public:
  PrintedText(std::FILE* printer, int& write_error) : printer_(printer), write_error_(write_error) {}

  // False once a write has failed.
  bool put_piece(const char* piece, std::size_t length) {
    if (sizeof text_ - length_ < kMarginLength + kPieceLength && !write_out()) return false;
    std::memcpy(text_ + length_, kMargin, kMarginLength);
    std::memcpy(text_ + length_ + kMarginLength, piece, length);
    length_ += kMarginLength + length;
    return true;
  }

  bool write_out() {
    std::size_t length = length_;
    length_ = 0;
    return length == 0 || write_bytes(text_, length, printer_, write_error_);
  }

 private:
  std::FILE* printer_;
  int& write_error_;
  std::size_t length_ = 0;
  char text_[kBlockSize + kMarginLength + kPieceLength];
};

// Prints the pieces that are complete in [*first, end): each runs up to and
// including the next line end, or is kPieceLength bytes without one. Leaves
// *first at the piece still unfinished. False once a write has failed.
bool print_complete_pieces(const char** first, const char* end, PrintedText& printed) {
  const char* piece = *first;
  for (;;) {
    std::size_t rest = std::size_t(end - piece);
    std::size_t window = rest < kPieceLength ? rest : kPieceLength;
    const void* line_end = std::memchr(piece, '\n', window);
    std::size_t length;
    if (line_end != nullptr)
      length = std::size_t(static_cast<const char*>(line_end) - piece) + 1;
    else if (rest >= kPieceLength)
      length = kPieceLength;
    else
      break;
    if (!printed.put_piece(piece, length)) return false;
    piece += length;
  }
  *first = piece;
  return true;
}

}  // namespace

CopyResult copy_with_margin(std::FILE* fp1, std::FILE* printer) {
  CopyResult result;
  PrintedText printed(printer, result.write_error);
  char input[kBlockSize];
  std::size_t kept = 0;  // the unfinished piece, at the front of input
  bool printing = true;
  while (printing) {
    errno = 0;
    std::size_t got = std::fread(input + kept, 1, sizeof input - kept, fp1);
    int read_errno = errno;
    const char* piece = input;
    const char* end = input + kept + got;
    printing = print_complete_pieces(&piece, end, printed);
    if (!printing) break;
    kept = std::size_t(end - piece);
    if (std::ferror(fp1)) {
      // The piece being read when the error came is not printed.
      result.read_error = read_errno != 0 ? read_errno : EIO;
      break;
    }
    if (std::feof(fp1)) {
      if (kept != 0) printing = printed.put_piece(piece, kept);
      break;
    }
    std::memmove(input, piece, kept);
  }
  if (printing) printed.write_out();
  write_bytes(&formfeed, 1, printer, result.write_error);
  if (std::ferror(printer) && result.write_error == 0) result.write_error = EIO;
  return result;
}

}  // namespace margo
