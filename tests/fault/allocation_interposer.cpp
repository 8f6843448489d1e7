// malloc, calloc, realloc and free of the fault tests, so that they see every
// request of the C library too. Each request goes on to the allocator they
// replace (a sanitizer's, when there is one); while armed, the chosen ones
// fail. Built without sanitizers: a sanitizer's start-up calls these before
// its own memory is set up.
#include "tests/fault/allocation_interposer.h"

#include <dlfcn.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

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

}  // namespace

namespace fault {

void arm_allocation_failure(long nth, bool and_after) {
  for (void*& slot : tracked) slot = nullptr;
  injection = Injection{true, nth, and_after, 0, 0, 0};
}

AllocationCounts disarm_allocation_failure() {
  injection.armed = false;
  return {injection.failures, injection.live_blocks};
}

}  // namespace fault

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

