// A stream whose writes a test reads back, so that it can compare whole
// outputs: a temporary file, which the system removes when it is closed, so
// that it works alike on every platform.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

class Capture {
 public:
  Capture() : stream_(std::tmpfile()) {
    if (stream_ == nullptr) std::abort();
  }
  ~Capture() { std::fclose(stream_); }
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;

  std::FILE* stream() const { return stream_; }
  // Everything written so far; writes go on behind it.
  std::string text() {
    std::fflush(stream_);
    std::string text(std::size_t(std::ftell(stream_)), '\0');
    std::fseek(stream_, 0, SEEK_SET);
    text.resize(std::fread(text.data(), 1, text.size(), stream_));
    std::fseek(stream_, 0, SEEK_END);
    return text;
  }

 private:
  std::FILE* stream_;
};
