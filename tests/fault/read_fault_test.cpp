// Reads of the ddl file that fail with EIO at each line in turn, once or from
// then on, and the real skemac on a file whose reads fail.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/fault/fault_support.h"

namespace {

constexpr char kReadFailure[] =
    "reading ddl file: Input/output error\n"
    "fatal syntax error: Input/output error\n";

// A ddl stream that hands out one line per read and fails the nth read with
// EIO; with once, the reads after it go on with the next line.
class FailingSource {
 public:
  FailingSource(const std::string& text, long failing_read, bool once)
      : text_(text), failing_read_(failing_read), once_(once) {
    cookie_io_functions_t functions{};
    functions.read = &FailingSource::read;
    stream_ = fopencookie(this, "r", functions);
    if (stream_ == nullptr) std::abort();
  }
  ~FailingSource() { std::fclose(stream_); }
  FailingSource(const FailingSource&) = delete;
  FailingSource& operator=(const FailingSource&) = delete;

  std::FILE* stream() { return stream_; }
  bool failed() const { return failed_; }
  long reads_after_failure() const { return reads_after_failure_; }

 private:
  static ssize_t read(void* cookie, char* buffer, std::size_t size) {
    FailingSource& source = *static_cast<FailingSource*>(cookie);
    if (source.failed_) ++source.reads_after_failure_;
    if (++source.reads_ == source.failing_read_ || (source.failed_ && !source.once_)) {
      source.failed_ = true;
      errno = EIO;
      return -1;
    }
    std::size_t line_end = source.text_.find('\n', source.offset_);
    std::size_t length = line_end == std::string::npos ? source.text_.size() - source.offset_
                                                       : line_end + 1 - source.offset_;
    if (length > size) length = size;
    std::memcpy(buffer, source.text_.data() + source.offset_, length);
    source.offset_ += length;
    return ssize_t(length);
  }

  std::string text_;
  std::size_t offset_ = 0;
  long failing_read_;
  bool once_;
  long reads_ = 0;
  bool failed_ = false;
  long reads_after_failure_ = 0;
  std::FILE* stream_;
};

struct Translation {
  int result;
  std::string h, i, err;
  bool read_failed;
  long reads_after_failure;
};

Translation translate(const std::string& ddl, long failing_read, bool once) {
  FailingSource source(ddl, failing_read, once);
  Capture h, i;
  Translation run;
  run.result = fault::translate_streams(source.stream(), h.stream(), i.stream(), run.err);
  run.h = h.text();
  run.i = i.text();
  run.read_failed = source.failed();
  run.reads_after_failure = source.reads_after_failure();
  return run;
}

TEST(ReadFailure, EachLineFailingIsReportedOnceAndFailsTheRun) {
  const std::string ddl = fault::schema("valid.ddl");
  const Translation expected = translate(ddl, 0, false);
  ASSERT_EQ(expected.result, 0);
  const long lines = long(std::count(ddl.begin(), ddl.end(), '\n'));
  // The read after the last line is the one that meets the end of the file.
  for (long failing_read = 1; failing_read <= lines + 1; ++failing_read) {
    for (bool once : {true, false}) {
      SCOPED_TRACE("read " + std::to_string(failing_read) + (once ? " fails once" : " and after fail"));
      Translation run = translate(ddl, failing_read, once);
      ASSERT_TRUE(run.read_failed);
      EXPECT_EQ(run.result, 1);
      EXPECT_EQ(run.reads_after_failure, 0);
      // The messages of the records completed before the failure, then the
      // failure's own.
      std::size_t head = run.err.size() >= std::strlen(kReadFailure) ? run.err.size() - std::strlen(kReadFailure) : 0;
      EXPECT_EQ(run.err.substr(0, head), expected.err.substr(0, head));
      EXPECT_EQ(run.err.substr(head), kReadFailure);
      EXPECT_EQ(run.h.find("#endif\t/* #ifndef SCHEMA_H */"), std::string::npos);
      EXPECT_EQ(run.i.find("#endif\t/* #ifndef SCHEMA_I */"), std::string::npos);
    }
  }
}

// The real program on a ddl file whose first read fails with EIO: the memory
// file of the process itself, whose first page is never mapped.
TEST(ReadFailure, RealProgramReportsTheFailedRead) {
  fault::WorkingDirectory directory;
  std::filesystem::create_symlink("/proc/self/mem", "schema.ddl");
  std::string command = std::string(SKEMAC_PROGRAM) + " schema.ddl 2>err.txt";
  int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(fault::read_file("err.txt"), kReadFailure);
  EXPECT_EQ(fault::read_file("schema.h"),
            "#ifndef SCHEMA_H\t/* prevent multiple includes */\n#define SCHEMA_H\n\n"
            "/* libray headers */\n#include <vorla.h>\n\n");
}

}  // namespace
