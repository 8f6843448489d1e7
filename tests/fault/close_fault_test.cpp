// Closes of a whole skemac run that report a failure after a good flush, each
// in turn: the run must end with that close's message and status 1.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "ddl/driver.h"
#include "tests/fault/fault_support.h"

extern "C" {
// A sanitizer's own fclose, which keeps its records of open streams; null
// without a sanitizer.
int __interceptor_fclose(std::FILE*) __attribute__((weak));
}

namespace {

long closes_before_failure = 0;  // 0: no close fails

using Close = int (*)(std::FILE*);

Close next_close() {
  if (__interceptor_fclose != nullptr) return __interceptor_fclose;
  return reinterpret_cast<Close>(dlsym(RTLD_NEXT, "fclose"));
}

}  // namespace

// fclose of the fault tests: the stream is flushed and closed as always; while
// armed, the chosen call then reports EIO.
extern "C" int fclose(std::FILE* stream) {
  static const Close close_stream = next_close();
  int result = close_stream(stream);
  if (closes_before_failure > 0 && --closes_before_failure == 0) {
    errno = EIO;
    return EOF;
  }
  return result;
}

namespace {

struct ClosedRun {
  int status;
  std::string err, h, i;
};

// skemac on the valid schema, in-process in a fresh directory; the nth close
// from its start fails (0: none).
ClosedRun run_skemac_failing_close(long nth) {
  fault::WorkingDirectory directory;
  fault::write_file("schema.ddl", fault::schema("valid.ddl"));
  fault::FixedCapture out, err;
  char program[] = "skemac", argument[] = "schema.ddl";
  char* argv[] = {program, argument, nullptr};
  closes_before_failure = nth;
  int status = ddl::run_skemac(2, argv, out.stream(), err.stream());
  closes_before_failure = 0;
  return {status, out.text() + err.text(), fault::read_file("schema.h"), fault::read_file("schema.i")};
}

TEST(CloseFailure, EachFailingCloseFailsTheRun) {
  const ClosedRun expected = run_skemac_failing_close(0);
  ASSERT_EQ(expected.status, 0);
  // The files are closed in this order.
  const char* messages[] = {
      "closing ddl file: Input/output error\n",
      "closing .h file: Input/output error\n",
      "closing .i file: Input/output error\n",
  };
  for (long nth = 1; nth <= 3; ++nth) {
    SCOPED_TRACE(messages[nth - 1]);
    ClosedRun run = run_skemac_failing_close(nth);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, expected.err + messages[nth - 1]);
    // Each close flushed its stream before it failed.
    EXPECT_EQ(run.h, expected.h);
    EXPECT_EQ(run.i, expected.i);
  }
}

}  // namespace
