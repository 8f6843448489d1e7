// A reporter under the name "skemac" whose messages a test reads back.
#pragma once

#include <cstring>
#include <string>

#include "ddl/reporter.h"
#include "tests/support/capture.h"

class CapturedReporter {
 public:
  CapturedReporter() {
    std::strcpy(reporter_.program_name, "skemac");
    reporter_.err = err_.stream();
  }
  CapturedReporter(const CapturedReporter&) = delete;
  CapturedReporter& operator=(const CapturedReporter&) = delete;

  const ddl::Reporter& reporter() const { return reporter_; }
  // Everything reported so far.
  std::string messages() { return err_.text(); }

 private:
  Capture err_;
  ddl::Reporter reporter_{};
};
