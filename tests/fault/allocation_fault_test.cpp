// Every allocation of a whole skemac run failed in turn, once and from then
// on: the C library's (FILE objects, stream buffers) and the program's own.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <set>
#include <string>

#include "ddl/driver.h"
#include "tests/fault/allocation_interposer.h"
#include "tests/fault/fault_support.h"

namespace {

namespace fs = std::filesystem;

// What one run of skemac on schema.ddl left behind.
struct Outcome {
  int status = 0;
  std::string err;
  bool h_exists = false, i_exists = false;
  std::string h, i;
  long failures = 0;     // requests that were made to fail
  long live_blocks = 0;  // blocks still allocated when the run returned
};

// Runs skemac in-process in a fresh directory; the nth allocation from its
// start fails, and with and_after every later one too (nth 0: none fails).
Outcome run_skemac_failing(const std::string& ddl, long nth, bool and_after) {
  fault::WorkingDirectory directory;
  fault::write_file("schema.ddl", ddl);
  fault::FixedCapture out, err;
  char program[] = "skemac", argument[] = "schema.ddl";
  char* argv[] = {program, argument, nullptr};
  Outcome outcome;
  fault::arm_allocation_failure(nth, and_after);
  outcome.status = ddl::run_skemac(2, argv, out.stream(), err.stream());
  fault::AllocationCounts counts = fault::disarm_allocation_failure();
  outcome.failures = counts.failures;
  outcome.live_blocks = counts.live_blocks;
  outcome.err = out.text() + err.text();
  outcome.h_exists = fs::exists("schema.h");
  outcome.i_exists = fs::exists("schema.i");
  outcome.h = fault::read_file("schema.h");
  outcome.i = fault::read_file("schema.i");
  return outcome;
}

// A failed allocation ends the run at the step that needed it, with that
// step's message and the files that the steps before it made: empty, or
// during the parse written as far as the run got, without closing lines.
struct StepFailure {
  const char* message;
  bool h_exists, i_exists;
  bool while_parsing;
};
const StepFailure kStepFailures[] = {
    {"insufficient memory: Cannot allocate memory\n", false, false, false},
    {"opening ddl file: Cannot allocate memory\n", false, false, false},
    {"opening .h file: Cannot allocate memory\n", false, false, false},
    {"opening .i file: Cannot allocate memory\n", true, false, false},
    {"insufficient memory: Cannot allocate memory\n", true, true, true},
};

// True when an output holds the start of the output of the run without
// failures, up to no closing line.
bool cut_short(const std::string& output, const std::string& whole) {
  return whole.compare(0, output.size(), output) == 0 &&
         output.find("#endif\t/* #ifndef SCHEMA_") == std::string::npos;
}

// True when a run's messages are the step's message alone, or, while
// parsing, the missing names that the run without failures reported first
// and then the message.
bool reports(const std::string& err, const StepFailure& failure, const std::string& expected_err) {
  const std::size_t length = std::strlen(failure.message);
  if (err.size() < length || err.compare(err.size() - length, length, failure.message) != 0)
    return false;
  const std::size_t before = err.size() - length;
  return before == 0 ||
         (failure.while_parsing && expected_err.compare(0, before, err, 0, before) == 0);
}

// Fails every allocation of a run in turn; each run must end as the run
// without failures does, or as one of the steps fails. Returns the failing
// steps that were met.
std::set<const StepFailure*> sweep(const char* schema_name, bool and_after) {
  std::string ddl = fault::schema(schema_name);
  Outcome expected = run_skemac_failing(ddl, 0, false);
  std::set<const StepFailure*> met;
  for (long nth = 1;; ++nth) {
    SCOPED_TRACE(std::string(schema_name) + (and_after ? ", from allocation " : ", allocation ") +
                 std::to_string(nth));
    Outcome outcome = run_skemac_failing(ddl, nth, and_after);
    if (outcome.failures == 0) break;  // the run made fewer requests
    EXPECT_EQ(outcome.live_blocks, 0);
    const StepFailure* step = nullptr;
    for (const StepFailure& failure : kStepFailures) {
      if (reports(outcome.err, failure, expected.err) && outcome.h_exists == failure.h_exists &&
          outcome.i_exists == failure.i_exists)
        step = &failure;
    }
    if (step != nullptr) {
      met.insert(step);
      EXPECT_EQ(outcome.status, 1);
      EXPECT_EQ(outcome.h_exists, step->h_exists);
      EXPECT_EQ(outcome.i_exists, step->i_exists);
      if (step->while_parsing) {
        EXPECT_TRUE(cut_short(outcome.h, expected.h));
        EXPECT_TRUE(cut_short(outcome.i, expected.i));
      } else if (step->h_exists) {
        EXPECT_EQ(outcome.h, "");
      }
    } else {
      // A request the run can do without (a stream buffer): the same run.
      EXPECT_EQ(outcome.status, expected.status);
      EXPECT_EQ(outcome.err, expected.err);
      EXPECT_EQ(outcome.h, expected.h);
      EXPECT_EQ(outcome.i, expected.i);
    }
  }
  return met;
}

TEST(AllocationFailure, ACompleteRunKeepsNothingAllocated) {
  Outcome outcome = run_skemac_failing(fault::schema("valid.ddl"), 0, false);
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.live_blocks, 0);
}

// The program's own requests come first: the two output names, then the
// three tables. Each failing ends the run before any file is touched.
TEST(AllocationFailure, EachOfTheProgramsOwnRequestsIsInsufficientMemory) {
  const char* requests[] = {"the .h name", "the .i name", "the data file table",
                            "the index file table", "the field table"};
  std::string ddl = fault::schema("valid.ddl");
  for (long nth = 1; nth <= long(std::size(requests)); ++nth) {
    for (bool and_after : {false, true}) {
      SCOPED_TRACE(std::string(requests[nth - 1]) + (and_after ? " and every later one" : ""));
      Outcome outcome = run_skemac_failing(ddl, nth, and_after);
      EXPECT_EQ(outcome.status, 1);
      EXPECT_EQ(outcome.err, "insufficient memory: Cannot allocate memory\n");
      EXPECT_FALSE(outcome.h_exists);
      EXPECT_FALSE(outcome.i_exists);
      EXPECT_EQ(outcome.live_blocks, 0);
    }
  }
}

TEST(AllocationFailure, ValidSchemaEachStepFailsOrTheRunIsUnchanged) {
  for (bool and_after : {false, true}) {
    std::set<const StepFailure*> met = sweep("valid.ddl", and_after);
    // Every step that allocates has been failed.
    for (const StepFailure& failure : kStepFailures) {
      EXPECT_EQ(met.count(&failure), 1u) << failure.message;
    }
  }
}

TEST(AllocationFailure, EarlyErrorEachStepFailsOrTheRunIsUnchanged) {
  for (bool and_after : {false, true}) sweep("early_error.ddl", and_after);
}

TEST(AllocationFailure, LateErrorEachStepFailsOrTheRunIsUnchanged) {
  for (bool and_after : {false, true}) sweep("late_error.ddl", and_after);
}

// A line of over a thousand characters: every allocation of its run is failed in turn too.
TEST(AllocationFailure, LongLineEachStepFailsOrTheRunIsUnchanged) {
  for (bool and_after : {false, true}) sweep("long_line.ddl", and_after);
}

}  // namespace
