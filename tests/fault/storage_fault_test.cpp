// The storage requests of the DDL processor's routines failed from outside:
// what the caller sees, and that nothing stays allocated on any path.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <string>

#include "ddl/convert.h"
#include "ddl/tables.h"
#include "tests/fault/allocation_interposer.h"

namespace {

// A long text whose conversion is written from its eleventh character on:
// the destination starts inside the source, so the source must be read from
// a copy, and a copy of this length comes from the heap.
struct OverlappingCall {
  std::string buffer = std::string(600, 'x') + '\0' + std::string(100, '#');
  char* dst() { return buffer.data() + 10; }
  const char* src() { return buffer.data(); }
};

struct CallOutcome {
  int result;
  int error;
  fault::AllocationCounts counts;
};

CallOutcome convert_failing(OverlappingCall& call, std::uint16_t flags, std::int16_t size,
                            long nth, bool and_after) {
  fault::arm_allocation_failure(nth, and_after);
  errno = 0;
  int result = ddl::convert_string(call.dst(), call.src(), flags, size);
  int error = errno;
  return {result, error, fault::disarm_allocation_failure()};
}

TEST(ConvertStorage, FailedStorageIsNoMemoryWithDstUntouched) {
  struct Row {
    const char* label;
    std::uint16_t flags;
  };
  // Storage comes before the flags are checked: an undefined bit fails with
  // ENOMEM too when the storage cannot be had.
  const Row rows[] = {{"SC_UPPER", ddl::SC_UPPER}, {"an undefined flag", 0x400}};
  for (const Row& row : rows) {
    for (bool and_after : {false, true}) {
      SCOPED_TRACE(std::string(row.label) + (and_after ? ", every request failing" : ""));
      OverlappingCall call;
      const std::string before = call.buffer;
      CallOutcome outcome = convert_failing(call, row.flags, 100, 1, and_after);
      EXPECT_EQ(outcome.result, -1);
      EXPECT_EQ(outcome.error, ENOMEM);
      EXPECT_EQ(call.buffer, before);
      EXPECT_GE(outcome.counts.failures, 1);
      EXPECT_EQ(outcome.counts.live_blocks, 0);
    }
  }
}

TEST(ConvertStorage, CallsThatGetTheirStorageKeepNone) {
  OverlappingCall converted;
  CallOutcome outcome = convert_failing(converted, ddl::SC_UPPER, 100, 0, false);
  EXPECT_EQ(outcome.result, 0);
  EXPECT_EQ(outcome.error, 0);
  EXPECT_EQ(converted.buffer.substr(10, 100), std::string(100, 'X'));
  EXPECT_EQ(outcome.counts.live_blocks, 0);

  for (int bit = 0x200; bit <= 0x8000; bit <<= 1) {
    SCOPED_TRACE(bit);
    OverlappingCall refused;
    const std::string before = refused.buffer;
    outcome = convert_failing(refused, std::uint16_t(bit | 0x1FF), 100, 0, false);
    EXPECT_EQ(outcome.result, -1);
    EXPECT_EQ(outcome.error, EINVAL);
    EXPECT_EQ(refused.buffer, before);
    EXPECT_EQ(outcome.counts.live_blocks, 0);
  }
}

TEST(ConvertStorage, SizeZeroRequestsNothingWhateverTheFlags) {
  for (std::uint16_t flags : {std::uint16_t(0), std::uint16_t(ddl::SC_UPPER), std::uint16_t(0x200),
                              std::uint16_t(0x8000)}) {
    SCOPED_TRACE(flags);
    OverlappingCall call;
    const std::string before = call.buffer;
    CallOutcome outcome = convert_failing(call, flags, 0, 1, true);
    EXPECT_EQ(outcome.result, 0);
    EXPECT_EQ(outcome.error, 0);
    EXPECT_EQ(call.buffer, before);
    EXPECT_EQ(outcome.counts.failures, 0);
  }
}

TEST(TableStorage, EachFailedAllocationLeavesNothingAllocated) {
  for (long nth = 1; nth <= 3; ++nth) {
    SCOPED_TRACE(nth);
    ddl::Tables tables;
    fault::arm_allocation_failure(nth, false);
    int result = ddl::allocate_tables(tables);
    fault::AllocationCounts counts = fault::disarm_allocation_failure();
    EXPECT_EQ(result, -1);
    EXPECT_EQ(tables.data_files.entries, nullptr);
    EXPECT_EQ(tables.index_files.entries, nullptr);
    EXPECT_EQ(tables.fields.entries, nullptr);
    EXPECT_EQ(counts.failures, 1);
    EXPECT_EQ(counts.live_blocks, 0);
  }
}

}  // namespace
