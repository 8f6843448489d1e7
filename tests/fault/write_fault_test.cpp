// Writes that fail at byte N, once or from then on: into streams handed to
// translate_ddl, and into the real skemac's files under a file-size limit.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>

#include "tests/fault/fault_support.h"

namespace {

// A stream whose writes fail from the byte at offset fail_at on (-1: never):
// the write that reaches it stores the bytes before it, and the next one
// fails with ENOSPC. With once, only that one write fails.
class FailingSink {
 public:
  FailingSink(long fail_at, bool once, int buffer_mode, std::size_t buffer_size)
      : fail_at_(fail_at), once_(once) {
    cookie_io_functions_t functions{};
    functions.write = &FailingSink::write;
    stream_ = fopencookie(this, "w", functions);
    if (stream_ == nullptr) std::abort();
    if (buffer_size != 0 || buffer_mode != _IOFBF) std::setvbuf(stream_, nullptr, buffer_mode, buffer_size);
  }
  ~FailingSink() { std::fclose(stream_); }
  FailingSink(const FailingSink&) = delete;
  FailingSink& operator=(const FailingSink&) = delete;

  std::FILE* stream() { return stream_; }
  const std::string& written() const { return written_; }

 private:
  static ssize_t write(void* cookie, const char* bytes, std::size_t size) {
    FailingSink& sink = *static_cast<FailingSink*>(cookie);
    long offset = long(sink.written_.size());
    std::size_t accepted = size;
    if (sink.fail_at_ >= 0 && !(sink.once_ && sink.failed_)) {
      if (offset >= sink.fail_at_) {
        sink.failed_ = true;
        errno = ENOSPC;
        return -1;
      }
      if (offset + long(size) > sink.fail_at_) accepted = std::size_t(sink.fail_at_ - offset);
    }
    sink.written_.append(bytes, accepted);
    return ssize_t(accepted);
  }

  long fail_at_;
  bool once_;
  bool failed_ = false;
  std::string written_;
  std::FILE* stream_;
};

enum class Target { kH, kI };

struct Buffering {
  const char* name;
  int mode;
  std::size_t size;  // 0: the C library's choice
};
const Buffering kBufferings[] = {
    {"unbuffered", _IONBF, 0},
    {"line buffered", _IOLBF, 0},
    {"256-byte buffer", _IOFBF, 256},
    {"4096-byte buffer", _IOFBF, 4096},
    {"default buffer", _IOFBF, 0},
};

struct Translation {
  int result;
  std::string h, i, err;
};

Translation translate(const std::string& ddl, Target target, long fail_at, bool once,
                      const Buffering& buffering) {
  std::FILE* ddl_stream = fmemopen(const_cast<char*>(ddl.data()), ddl.size(), "r");
  FailingSink h(target == Target::kH ? fail_at : -1, once, buffering.mode, buffering.size);
  FailingSink i(target == Target::kI ? fail_at : -1, once, buffering.mode, buffering.size);
  Translation run;
  run.result = fault::translate_streams(ddl_stream, h.stream(), i.stream(), run.err);
  std::fclose(ddl_stream);
  run.h = h.written();
  run.i = i.written();
  return run;
}

// Offsets at which to fail an output of `length` bytes written through a
// buffer of `buffer` bytes (1 when unbuffered): each buffer boundary and its
// neighbours, every byte of the closing line, and a spread between.
std::set<long> failure_offsets(long length, long buffer, long closing_length) {
  std::set<long> offsets = {0, 1};
  for (long boundary = buffer; boundary < length; boundary += buffer > 1 ? buffer : 61) {
    offsets.insert({boundary - 1, boundary, boundary + 1});
  }
  for (long offset = length - closing_length - 1; offset < length; ++offset) offsets.insert(offset);
  for (long offset = 0; offset < length; offset += 97) offsets.insert(offset);
  std::erase_if(offsets, [length](long offset) { return offset < 0 || offset >= length; });
  return offsets;
}

TEST(WriteFailure, EveryOutputFailingAtByteNFailsTheRun) {
  const std::string ddl = fault::schema("valid.ddl");
  const Translation expected = translate(ddl, Target::kH, -1, false, kBufferings[0]);
  ASSERT_EQ(expected.result, 0);
  struct Output {
    Target target;
    const char* message;
    const char* closing_line;
    const std::string& text;
  };
  const Output outputs[] = {
      {Target::kH, "Error writing .h file.\n", "#endif\t/* #ifndef SCHEMA_H */\n", expected.h},
      {Target::kI, "Error writing .i file.\n", "#endif\t/* #ifndef SCHEMA_I */\n", expected.i},
  };
  for (const Output& output : outputs) {
    for (const Buffering& buffering : kBufferings) {
      long buffer = buffering.mode == _IONBF ? 1 : buffering.size != 0 ? long(buffering.size) : BUFSIZ;
      for (long fail_at : failure_offsets(long(output.text.size()), buffer,
                                          long(std::strlen(output.closing_line)))) {
        for (bool once : {true, false}) {
          SCOPED_TRACE(std::string(output.message) + buffering.name + ", failing at byte " +
                       std::to_string(fail_at) + (once ? " once" : " and after"));
          Translation run = translate(ddl, output.target, fail_at, once, buffering);
          EXPECT_EQ(run.result, 1);
          EXPECT_EQ(run.err, expected.err + output.message);
          const std::string& written = output.target == Target::kH ? run.h : run.i;
          if (!once) {
            EXPECT_EQ(written, output.text.substr(0, std::size_t(fail_at)));
          }
        }
      }
    }
  }
}

// The real skemac on a schema, its files limited to `limit` bytes and
// SIGXFSZ at its default action: the program must ignore it itself for the
// write past the limit to fail with EFBIG. With full_output, that output is
// first made a link to /dev/full.
struct LimitedRun {
  int status;
  std::string err, h, i;
};

LimitedRun run_with_file_size_limit(const std::string& ddl, long limit,
                                    const char* full_output = nullptr) {
  fault::WorkingDirectory directory;
  fault::write_file("schema.ddl", ddl);
  if (full_output != nullptr) std::filesystem::create_symlink("/dev/full", full_output);
  int err_pipe[2];
  if (pipe(err_pipe) != 0) std::abort();
  pid_t child = fork();
  if (child == 0) {
    dup2(err_pipe[1], STDERR_FILENO);
    close(err_pipe[0]);
    close(err_pipe[1]);
    signal(SIGXFSZ, SIG_DFL);
    // A coverage build's profile files meet the limit too; their complaints
    // are not the program's messages.
    setenv("GCOV_ERROR_FILE", "/dev/null", 1);
    struct rlimit rlimit{rlim_t(limit), rlim_t(limit)};
    setrlimit(RLIMIT_FSIZE, &rlimit);
    execl(SKEMAC_PROGRAM, "skemac", "schema.ddl", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(err_pipe[1]);
  LimitedRun run{};
  char buffer[4096];
  for (ssize_t got; (got = read(err_pipe[0], buffer, sizeof buffer)) > 0;) run.err.append(buffer, std::size_t(got));
  close(err_pipe[0]);
  int status = 0;
  waitpid(child, &status, 0);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  if (full_output == nullptr) {
    run.h = fault::read_file("schema.h");
    run.i = fault::read_file("schema.i");
  }
  return run;
}

TEST(WriteFailure, FileSizeLimitFailsTheRealProgram) {
  const std::string ddl = fault::schema("valid.ddl");
  const LimitedRun expected = run_with_file_size_limit(ddl, long(RLIM_INFINITY));
  ASSERT_EQ(expected.status, 0);
  const long h_length = long(expected.h.size()), i_length = long(expected.i.size());
  std::set<long> limits = {0, 1, h_length - 1, h_length, h_length + 1, i_length - 1, i_length};
  for (long boundary = 4096; boundary <= i_length + 1; boundary += 4096) {
    limits.insert({boundary - 1, boundary, boundary + 1});
  }
  for (long limit = 0; limit < i_length; limit += 1009) limits.insert(limit);
  for (long limit : limits) {
    SCOPED_TRACE("file size limit " + std::to_string(limit));
    LimitedRun run = run_with_file_size_limit(ddl, limit);
    // Either output past the limit may be the one found failing first.
    std::set<std::string> messages;
    if (h_length > limit) messages.insert(expected.err + "Error writing .h file.\n");
    if (i_length > limit) messages.insert(expected.err + "Error writing .i file.\n");
    if (!messages.empty()) {
      EXPECT_EQ(run.status, 1);
      EXPECT_EQ(messages.count(run.err), 1u) << run.err;
    } else {
      EXPECT_EQ(run.status, 0);
      EXPECT_EQ(run.err, expected.err);
      EXPECT_EQ(run.h, expected.h);
      EXPECT_EQ(run.i, expected.i);
    }
  }
}

// A write to an output that failed while the records were written leaves no
// system error behind: a syntax error after it comes with its own two
// messages alone. The error stands on the line of the last record's end, so
// that no line is read between that record's writes and the error; for each
// output one of the runs has the last record's write fail.
TEST(WriteFailure, AFailedOutputWriteLeavesNoErrorForALaterSyntaxError) {
  for (const char* output : {"schema.h", "schema.i"}) {
    std::string ddl = "data file \"r.dat\" contains r;";
    for (int records = 1; records <= 60; ++records) {
      SCOPED_TRACE(std::string(output) + ", " + std::to_string(records) + " records");
      ddl += "\nrecord r {\n";
      for (int f = 0; f < 30; ++f) ddl += "\tt_string a_field_with_a_longer_name_" + std::to_string(f) + "[80];\n";
      ddl += "};";
      const long lines = long(std::count(ddl.begin(), ddl.end(), '\n')) + 1;
      LimitedRun run = run_with_file_size_limit(ddl + " oops\n", long(RLIM_INFINITY), output);
      EXPECT_EQ(run.status, 1);
      EXPECT_EQ(run.err, "skemac: syntax error near line " + std::to_string(lines) + ".\nfatal syntax error\n");
    }
  }
}

}  // namespace
