// The line reader: reads a ddl file from its byte source in large blocks and
// hands it out one whole line at a time, as soon as the line has arrived.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string_view>

namespace ddl {

// Where the line reader's bytes come from: an open stream, or a text in
// memory, which the source does not copy and which must outlive it.
class ByteSource {
 public:
  explicit ByteSource(std::FILE* stream) : stream_(stream) {}
  explicit ByteSource(std::string_view text) : text_(text) {}

  // Up to `size` bytes into `buffer`: those that have arrived, waiting only
  // while none have. Returns their count, 0 at the end; a failed read sets
  // `error` to its reason, behind the bytes it still brought.
  std::size_t read(char* buffer, std::size_t size, int& error);

 private:
  std::FILE* stream_ = nullptr;
  std::string_view text_;
};

class LineReader {
 public:
  enum class Result { kLine, kEndOfFile, kTooLong, kReadFailed, kNoStorage };

  explicit LineReader(ByteSource source);
  ~LineReader();
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;

  // Takes the next line. On kLine, line() holds its length() bytes, NULs and
  // all, without the line end ("\n" or "\r\n"), and a NUL behind them; a
  // last line without a line end is a line too, and a UTF-8 byte order mark
  // at the very start of the source is no part of the first line. The
  // caller may change those bytes; they stay until the next call. kTooLong:
  // the line has more than kMaxLineLength bytes. kReadFailed comes only
  // after every whole line read before the failure has been handed out;
  // error() then gives the reason.
  Result next_line();

  char* line() const { return line_; }
  std::size_t length() const { return length_; }
  int error() const { return error_; }

 private:
  enum class SourceState { kOpen, kEnded, kFailed };

  Result hand_out(std::size_t length, std::size_t next);
  void pass_over_byte_order_mark();
  void read_block();

  ByteSource source_;
  SourceState source_state_ = SourceState::kOpen;  // no read is made once it is not open
  int error_ = 0;
  char* buffer_ = nullptr;  // the last block read, behind the line it cut short
  std::size_t begin_ = 0;  // buffer_[begin_, end_): read, not yet handed out
  std::size_t end_ = 0;
  char* line_ = nullptr;
  std::size_t length_ = 0;
};

}  // namespace ddl
