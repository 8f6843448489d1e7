/*
 * Hands out zeroed storage from the heap or the caller's own buffer; each request first passes the
 * countdown in request_fails, which all callers share.
 */
#include "ddl/memory.h"

#include <cstdlib>
#include <cstring>

namespace ddl {

namespace {

// The test hook: requests still to pass before one fails (0: none fails).
long requests_before_failure = 0;
bool keep_failing = false;
long heap_blocks = 0;

// After fail_allocation(3) two requests pass and the third fails, leaving the counter at 0, which
// switches the hook off. With keep_failing it goes back to 1, so the next request fails too.
bool request_fails() {
  if (requests_before_failure == 0) return false;
  if (--requests_before_failure > 0) return false;
  if (keep_failing) requests_before_failure = 1;
  return true;
}

}  // namespace

void fail_allocation(long nth, bool and_after) {
  requests_before_failure = nth > 0 ? nth : 0;
  keep_failing = and_after;
}

void* ddl_calloc(std::size_t count, std::size_t size) {
  if (request_fails()) return nullptr;
  void* storage = std::calloc(count, size);
  if (storage != nullptr) ++heap_blocks;
  return storage;
}

void ddl_free(void* storage) {
  if (storage != nullptr) --heap_blocks;
  std::free(storage);
}

long blocks_in_use() { return heap_blocks; }

char* acquire_storage(std::size_t bytes, char* local, std::size_t local_bytes) {
  if (bytes > local_bytes) return static_cast<char*>(ddl_calloc(bytes, 1));
  if (request_fails()) return nullptr;
  std::memset(local, 0, bytes);
  return local;
}

// The address alone tells where the storage came from, so a different `local` would send a
// caller's buffer to the heap's free.
void release_storage(char* storage, const char* local) {
  if (storage != local) ddl_free(storage);
}

bool storage_request_granted() { return !request_fails(); }

}  // namespace ddl
