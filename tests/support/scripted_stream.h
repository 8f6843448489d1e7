// A read-only stream that serves a script of reads: each read returns the
// next piece of text, as much of it as the read has room for, or fails with
// EIO where the script says so. Behind the script every read meets the end.
#pragma once

#include <sys/types.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

class ScriptedStream {
 public:
  struct Step {
    Step(std::string piece) : text(std::move(piece)) {}
    Step(const char* piece) : text(piece) {}
    static Step failed_read() {
      Step step("");
      step.fails = true;
      return step;
    }
    std::string text;
    bool fails = false;
  };

  explicit ScriptedStream(std::vector<Step> script) : script_(std::move(script)) {}
  ScriptedStream(const ScriptedStream&) = delete;
  ScriptedStream& operator=(const ScriptedStream&) = delete;

  // A stream over the script, which outlives it; the caller closes it.
  std::FILE* open() {
    cookie_io_functions_t functions{};
    functions.read = &ScriptedStream::read;
    std::FILE* stream = fopencookie(this, "r", functions);
    if (stream == nullptr) std::abort();
    return stream;
  }

  // Reads asked for after the first failed one.
  int reads_after_failure() const { return reads_after_failure_; }

 private:
  static ssize_t read(void* cookie, char* buffer, std::size_t size) {
    auto& source = *static_cast<ScriptedStream*>(cookie);
    if (source.failed_) ++source.reads_after_failure_;
    if (source.step_ == source.script_.size()) return 0;
    Step& step = source.script_[source.step_];
    if (step.fails) {
      ++source.step_;
      source.failed_ = true;
      errno = EIO;
      return -1;
    }
    std::size_t count = std::min(size, step.text.size() - source.offset_);
    std::memcpy(buffer, step.text.data() + source.offset_, count);
    source.offset_ += count;
    if (source.offset_ == step.text.size()) {
      ++source.step_;
      source.offset_ = 0;
    }
    return ssize_t(count);
  }

  std::vector<Step> script_;
  std::size_t step_ = 0;    // the step the next read serves
  std::size_t offset_ = 0;  // in its text
  bool failed_ = false;
  int reads_after_failure_ = 0;
};
