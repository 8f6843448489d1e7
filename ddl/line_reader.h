// The line reader: reads a ddl stream in large blocks and hands it out one
// whole line at a time.
#pragma once

#include <cstddef>
#include <cstdio>

namespace ddl {

class LineReader {
 public:
  enum class Result { kLine, kEndOfFile, kTooLong, kReadFailed, kNoStorage };

  explicit LineReader(std::FILE* stream);
  ~LineReader();
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;

  // Takes the next line. On kLine, line() holds its length() bytes, NULs and
  // all, without the line end ("\n" or "\r\n"), and a NUL behind them; a
  // last line without a line end is a line too. The caller may change those
  // bytes; they stay until the next call. kTooLong: the line has more than
  // kMaxLineLength bytes. kReadFailed comes only after every whole line read
  // before the failure has been handed out; error() then gives the reason.
  Result next_line();

  char* line() const { return line_; }
  std::size_t length() const { return length_; }
  int error() const { return error_; }

 private:
  enum class StreamState { kOpen, kEnded, kFailed };

  Result hand_out(std::size_t length, std::size_t next);
  void read_block();

  std::FILE* stream_;
  StreamState stream_state_ = StreamState::kOpen;  // no read is made once it is not open
  int error_ = 0;
  char* buffer_ = nullptr;  // the last block read, behind the line it cut short
  std::size_t begin_ = 0;  // buffer_[begin_, end_): read, not yet handed out
  std::size_t end_ = 0;
  char* line_ = nullptr;
  std::size_t length_ = 0;
};

}  // namespace ddl
