// Failing chosen allocations of the whole process, the C library's included.
#pragma once

namespace fault {

// From now on the nth request to malloc, calloc or realloc fails with ENOMEM;
// with and_after every later one too (nth 0: none fails).
void arm_allocation_failure(long nth, bool and_after);

struct AllocationCounts {
  long failures;     // requests that were made to fail
  long live_blocks;  // blocks obtained while armed and not yet freed
};

// Ends the injection and tells what it did.
AllocationCounts disarm_allocation_failure();

}  // namespace fault
