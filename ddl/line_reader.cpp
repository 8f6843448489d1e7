#include "ddl/line_reader.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "ddl/limits.h"

namespace ddl {

namespace {

constexpr std::size_t kBlockSize = kStreamBufferSize;
constexpr std::size_t kMaxLength = kMaxLineLength;
// Each block is read behind the start of a line that the block before cut
// short: at most the longest line and the CR of its line end. The last byte
// takes the NUL behind a last line that has no line end.
constexpr std::size_t kBufferSize = kMaxLength + 1 + kBlockSize + 1;

}  // namespace

LineReader::LineReader(std::FILE* stream) : stream_(stream) {}

LineReader::~LineReader() { std::free(buffer_); }

LineReader::Result LineReader::next_line() {
  if (buffer_ == nullptr) {
    buffer_ = static_cast<char*>(std::malloc(kBufferSize));
    if (buffer_ == nullptr) return Result::kNoStorage;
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
    switch (stream_state_) {
      case StreamState::kOpen:
        read_block();
        break;
      case StreamState::kEnded:
        if (available == 0) return Result::kEndOfFile;
        return hand_out(available, end_);
      case StreamState::kFailed:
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

// Moves the bytes not yet handed out to the front and reads a block behind
// them, taking whatever the read returns: a read that meets the end of the
// stream or fails may still bring bytes.
void LineReader::read_block() {
  std::size_t kept = end_ - begin_;
  std::memmove(buffer_, buffer_ + begin_, kept);
  begin_ = 0;
  std::size_t got = std::fread(buffer_ + kept, 1, kBlockSize, stream_);
  end_ = kept + got;
  if (got == kBlockSize) return;
  if (std::ferror(stream_)) {
    error_ = errno;
    stream_state_ = StreamState::kFailed;
  } else {
    stream_state_ = StreamState::kEnded;
  }
}

}  // namespace ddl
