#include "ddl/line_reader.h"

#include <cstdlib>
#include <cstring>

#include "ddl/limits.h"
#include "ddl/platform.h"

namespace ddl {

namespace {

constexpr std::size_t kBlockSize = kStreamBufferSize;
constexpr std::size_t kMaxLength = kMaxLineLength;
// Each block is read behind the start of a line that the block before cut
// short: at most the longest line and the CR of its line end. The last byte
// takes the NUL behind a last line that has no line end.
constexpr std::size_t kBufferSize = kMaxLength + 1 + kBlockSize + 1;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

std::size_t ByteSource::read(char* buffer, std::size_t size, int& error) {
  if (stream_ != nullptr) return read_arrived(stream_, buffer, size, error);
  std::size_t count = text_.copy(buffer, size);
  text_.remove_prefix(count);
  return count;
}

LineReader::LineReader(ByteSource source) : source_(source) {}

LineReader::~LineReader() { std::free(buffer_); }

LineReader::Result LineReader::next_line() {
  if (buffer_ == nullptr) {
    buffer_ = static_cast<char*>(std::malloc(kBufferSize));
    if (buffer_ == nullptr) return Result::kNoStorage;
    pass_over_byte_order_mark();
  }
  for (;;) {
    char* start = buffer_ + begin_;
    std::size_t available = end_ - begin_;
    if (auto* line_end = static_cast<char*>(std::memchr(start, '\n', available))) {
      std::size_t length = std::size_t(line_end - start);
      if (length > 0 && start[length - 1] == '\r') --length;
      return hand_out(length, std::size_t(line_end + 1 - buffer_));
    }
    // Even a "\r\n" next would leave more than kMaxLength bytes before it.
    if (available > kMaxLength + 1) return Result::kTooLong;
    switch (source_state_) {
      case SourceState::kOpen:
        read_block();
        break;
      case SourceState::kEnded:
        if (available == 0) return Result::kEndOfFile;
        return hand_out(available, end_);
      case SourceState::kFailed:
        // The bytes of a line cut off by the failure are not a line.
        return Result::kReadFailed;
    }
  }
}

// The `length` bytes at begin_ are the next line; the bytes behind its line
// end start at `next`.
LineReader::Result LineReader::hand_out(std::size_t length, std::size_t next) {
  if (length > kMaxLength) return Result::kTooLong;
  line_ = buffer_ + begin_;
  line_[length] = '\0';
  length_ = length;
  begin_ = next;
  return Result::kLine;
}

// A byte order mark is known once three bytes have arrived, or fewer and
// the end; the first line starts behind it.
void LineReader::pass_over_byte_order_mark() {
  while (end_ < kByteOrderMark.size() && source_state_ == SourceState::kOpen &&
         kByteOrderMark.substr(0, end_) == std::string_view(buffer_, end_))
    read_block();
  if (std::string_view(buffer_, end_).substr(0, kByteOrderMark.size()) == kByteOrderMark)
    begin_ = kByteOrderMark.size();
}

// Moves the bytes not yet handed out to the front and reads behind them what
// has arrived, at most a block: a short read is no end, and a read that
// fails may still bring bytes.
void LineReader::read_block() {
  std::size_t kept = end_ - begin_;
  std::memmove(buffer_, buffer_ + begin_, kept);
  begin_ = 0;
  std::size_t got = source_.read(buffer_ + kept, kBlockSize, error_);
  end_ = kept + got;
  if (error_ != 0)
    source_state_ = SourceState::kFailed;
  else if (got == 0)
    source_state_ = SourceState::kEnded;
}

}  // namespace ddl
