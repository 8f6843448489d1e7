// A stream whose writes collect in memory, so tests can compare whole outputs.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

class Capture {
 public:
  Capture() : stream_(open_memstream(&text_, &length_)) {
    if (stream_ == nullptr) std::abort();
  }
  ~Capture() {
    std::fclose(stream_);
    std::free(text_);
  }
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;

  std::FILE* stream() const { return stream_; }
  // Everything written so far.
  std::string text() {
    std::fflush(stream_);
    return std::string(text_, length_);
  }

 private:
  char* text_ = nullptr;
  std::size_t length_ = 0;
  std::FILE* stream_;
};
