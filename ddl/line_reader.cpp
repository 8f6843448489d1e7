#include "ddl/line_reader.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "ddl/limits.h"

namespace ddl {

namespace {

constexpr std::size_t kBlockSize = kStreamBufferSize;
constexpr std::size_t kMaxLength = kMaxLineLength;
// A block holds the longest line and its "\r\n" with room to read more.
static_assert(kBlockSize > kMaxLength + 2);

}  // namespace

LineReader::LineReader(std::FILE* stream) : stream_(stream) {}

LineReader::~LineReader() { std::free(block_); }

LineReader::Result LineReader::next_line() {
  if (block_ == nullptr) {
    block_ = static_cast<char*>(std::malloc(kBlockSize + 1));
    if (block_ == nullptr) return Result::kNoStorage;
  }
  for (;;) {
    char* start = block_ + begin_;
    std::size_t available = end_ - begin_;
    if (auto* line_end = static_cast<char*>(std::memchr(start, '\n', available))) {
      std::size_t length = std::size_t(line_end - start);
      if (length > 0 && start[length - 1] == '\r') --length;
      return hand_out(length, std::size_t(line_end + 1 - block_));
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
  line_ = block_ + begin_;
  line_[length] = '\0';
  length_ = length;
  begin_ = next;
  return Result::kLine;
}

// Moves the bytes not yet handed out to the front of the block and fills
// the rest of it with one read, taking whatever that read returns: a read
// that meets the end of the stream or fails may still bring bytes.
void LineReader::read_block() {
  std::size_t kept = end_ - begin_;
  std::memmove(block_, block_ + begin_, kept);
  begin_ = 0;
  std::size_t wanted = kBlockSize - kept;
  std::size_t got = std::fread(block_ + kept, 1, wanted, stream_);
  end_ = kept + got;
  if (got == wanted) return;
  if (std::ferror(stream_)) {
    error_ = errno;
    stream_state_ = StreamState::kFailed;
  } else {
    stream_state_ = StreamState::kEnded;
  }
}

}  // namespace ddl
