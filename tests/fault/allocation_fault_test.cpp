// Every allocation of a whole skemac run failed in turn, once and from then
// on: the C library's (FILE objects, stream buffers) and the program's own.
// This binary defines malloc, calloc, realloc and free, so that it sees every
// request of the C library too; they pass each request on to the allocator
// they replace (a sanitizer's, when there is one) and fail the chosen ones.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "ddl/driver.h"
#include "ddl/memory.h"
#include "tests/fault/fault_support.h"

extern "C" {
// The sanitizers' own entry points; null without a sanitizer.
void* __interceptor_malloc(std::size_t) __attribute__((weak));
void* __interceptor_calloc(std::size_t, std::size_t) __attribute__((weak));
void* __interceptor_realloc(void*, std::size_t) __attribute__((weak));
void __interceptor_free(void*) __attribute__((weak));
}

namespace {

struct Allocator {
  void* (*malloc)(std::size_t);
  void* (*calloc)(std::size_t, std::size_t);
  void* (*realloc)(void*, std::size_t);
  void (*free)(void*);
};

Allocator next_allocator;
bool resolving = false;

// What dlsym asks for while the allocator is being looked up.
alignas(std::max_align_t) char bootstrap_arena[8192];
std::size_t bootstrap_used = 0;

void* bootstrap_allocate(std::size_t bytes) {
  bytes = (bytes + alignof(std::max_align_t) - 1) & ~(alignof(std::max_align_t) - 1);
  if (bootstrap_used + bytes > sizeof bootstrap_arena) std::abort();
  void* block = bootstrap_arena + bootstrap_used;
  bootstrap_used += bytes;
  return block;
}

bool from_bootstrap(void* block) {
  char* byte = static_cast<char*>(block);
  return byte >= bootstrap_arena && byte < bootstrap_arena + sizeof bootstrap_arena;
}

void resolve_allocator() {
  resolving = true;
  if (__interceptor_malloc != nullptr) {
    next_allocator = {__interceptor_malloc, __interceptor_calloc, __interceptor_realloc,
                      __interceptor_free};
  } else {
    next_allocator.malloc = reinterpret_cast<void* (*)(std::size_t)>(dlsym(RTLD_NEXT, "malloc"));
    next_allocator.calloc =
        reinterpret_cast<void* (*)(std::size_t, std::size_t)>(dlsym(RTLD_NEXT, "calloc"));
    next_allocator.realloc =
        reinterpret_cast<void* (*)(void*, std::size_t)>(dlsym(RTLD_NEXT, "realloc"));
    next_allocator.free = reinterpret_cast<void (*)(void*)>(dlsym(RTLD_NEXT, "free"));
  }
  resolving = false;
  if (next_allocator.malloc == nullptr || next_allocator.free == nullptr) std::abort();
}

// The injection: while armed, requests are counted, the chosen ones fail, and
// every block handed out is remembered until it is freed.
struct Injection {
  bool armed = false;
  long nth = 0;
  bool and_after = false;
  long requests = 0;
  long failures = 0;
  long live_blocks = 0;
};
Injection injection;

constexpr std::size_t kTrackedSlots = 1 << 14;
void* tracked[kTrackedSlots];
void* const kRemoved = &tracked;  // a slot whose block has been freed

std::size_t slot_of(void* block) {
  return (reinterpret_cast<std::uintptr_t>(block) >> 4) % kTrackedSlots;
}

void track(void* block) {
  if (!injection.armed || block == nullptr) return;
  std::size_t slot = slot_of(block);
  while (tracked[slot] != nullptr && tracked[slot] != kRemoved) slot = (slot + 1) % kTrackedSlots;
  tracked[slot] = block;
  ++injection.live_blocks;
}

void untrack(void* block) {
  if (injection.live_blocks == 0 || block == nullptr) return;
  for (std::size_t slot = slot_of(block); tracked[slot] != nullptr; slot = (slot + 1) % kTrackedSlots) {
    if (tracked[slot] == block) {
      tracked[slot] = kRemoved;
      --injection.live_blocks;
      return;
    }
  }
}

bool request_fails() {
  if (!injection.armed) return false;
  ++injection.requests;
  bool fails = injection.requests == injection.nth ||
               (injection.and_after && injection.requests > injection.nth);
  if (fails) ++injection.failures;
  return fails;
}

void arm(long nth, bool and_after) {
  for (void*& slot : tracked) slot = nullptr;
  injection = Injection{true, nth, and_after, 0, 0, 0};
}

void disarm() { injection.armed = false; }

}  // namespace

extern "C" void* malloc(std::size_t bytes) {
  if (next_allocator.malloc == nullptr) {
    if (resolving) return bootstrap_allocate(bytes);
    resolve_allocator();
  }
  if (request_fails()) {
    errno = ENOMEM;
    return nullptr;
  }
  void* block = next_allocator.malloc(bytes);
  track(block);
  return block;
}

extern "C" void* calloc(std::size_t count, std::size_t size) {
  if (next_allocator.calloc == nullptr) {
    if (resolving) return bootstrap_allocate(count * size);  // static storage is zero
    resolve_allocator();
  }
  if (request_fails()) {
    errno = ENOMEM;
    return nullptr;
  }
  void* block = next_allocator.calloc(count, size);
  track(block);
  return block;
}

extern "C" void free(void* block) {
  if (block == nullptr || from_bootstrap(block)) return;
  if (next_allocator.free == nullptr) resolve_allocator();
  untrack(block);
  next_allocator.free(block);
}

extern "C" void* realloc(void* block, std::size_t bytes) {
  if (block == nullptr) return malloc(bytes);
  if (bytes == 0) {
    free(block);
    return nullptr;
  }
  if (next_allocator.realloc == nullptr) resolve_allocator();
  if (request_fails()) {
    errno = ENOMEM;
    return nullptr;
  }
  void* moved = next_allocator.realloc(block, bytes);
  if (moved != nullptr) {
    untrack(block);
    track(moved);
  }
  return moved;
}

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
  long ddl_blocks = 0;   // of those, the program's own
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
  arm(nth, and_after);
  outcome.status = ddl::run_skemac(2, argv, out.stream(), err.stream());
  disarm();
  outcome.failures = injection.failures;
  outcome.live_blocks = injection.live_blocks;
  outcome.ddl_blocks = ddl::blocks_in_use();
  outcome.err = out.text() + err.text();
  outcome.h_exists = fs::exists("schema.h");
  outcome.i_exists = fs::exists("schema.i");
  outcome.h = fault::read_file("schema.h");
  outcome.i = fault::read_file("schema.i");
  return outcome;
}

// A failed allocation ends the run at the step that needed it, with that
// step's message and the files that the steps before it made.
struct StepFailure {
  const char* message;
  bool h_exists, i_exists;
};
const StepFailure kStepFailures[] = {
    {"insufficient memory: Cannot allocate memory\n", false, false},
    {"opening ddl file: Cannot allocate memory\n", false, false},
    {"opening .h file: Cannot allocate memory\n", false, false},
    {"opening .i file: Cannot allocate memory\n", true, false},
};

// Fails every allocation of a run in turn; each run must end as the run
// without failures does, or as one of the steps fails. Returns the messages
// of the failing steps that were met.
std::set<std::string> sweep(const char* schema_name, bool and_after) {
  std::string ddl = fault::schema(schema_name);
  Outcome expected = run_skemac_failing(ddl, 0, false);
  std::set<std::string> met;
  for (long nth = 1;; ++nth) {
    SCOPED_TRACE(std::string(schema_name) + (and_after ? ", from allocation " : ", allocation ") +
                 std::to_string(nth));
    Outcome outcome = run_skemac_failing(ddl, nth, and_after);
    if (outcome.failures == 0) break;  // the run made fewer requests
    EXPECT_EQ(outcome.live_blocks, 0);
    EXPECT_EQ(outcome.ddl_blocks, 0);
    const StepFailure* step = nullptr;
    for (const StepFailure& failure : kStepFailures) {
      if (outcome.err == failure.message) step = &failure;
    }
    if (step != nullptr) {
      met.insert(step->message);
      EXPECT_EQ(outcome.status, 1);
      EXPECT_EQ(outcome.h_exists, step->h_exists);
      EXPECT_EQ(outcome.i_exists, step->i_exists);
      if (step->h_exists) {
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

TEST(AllocationFailure, ValidSchemaEachStepFailsOrTheRunIsUnchanged) {
  for (bool and_after : {false, true}) {
    std::set<std::string> met = sweep("valid.ddl", and_after);
    // Every step that allocates has been failed.
    for (const StepFailure& failure : kStepFailures) {
      EXPECT_EQ(met.count(failure.message), 1u) << failure.message;
    }
  }
}

TEST(AllocationFailure, EarlyErrorEachStepFailsOrTheRunIsUnchanged) {
  for (bool and_after : {false, true}) sweep("early_error.ddl", and_after);
}

TEST(AllocationFailure, LateErrorEachStepFailsOrTheRunIsUnchanged) {
  for (bool and_after : {false, true}) sweep("late_error.ddl", and_after);
}

}  // namespace
