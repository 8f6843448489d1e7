// The one place the DDL processor obtains working storage, with a hook that
// lets tests make a chosen request fail.
#pragma once

#include <cstddef>

namespace ddl {

// Zero-filled storage of count * size bytes, or nullptr when it cannot be had
// (or the test hook says so).
void* ddl_calloc(std::size_t count, std::size_t size);
void ddl_free(void* storage);

// Storage of `bytes` zero-filled bytes: `local` when it is large enough,
// otherwise the heap. Counts as one request for the test hook either way.
// Give it back with release_storage and the same `local`.
char* acquire_storage(std::size_t bytes, char* local, std::size_t local_bytes);
void release_storage(char* storage, const char* local);

// One request for working storage that the caller turns out not to need: it
// counts for the test hook like acquire_storage, which it stands in for, and
// is false when the hook makes it fail.
bool storage_request_granted();

// Test hook: the nth request from now on fails (1 is the next one); with
// `and_after`, every request from the nth on fails. 0 switches it off.
void fail_allocation(long nth, bool and_after = false);

// Heap blocks obtained through ddl_calloc and not yet given back, so that
// tests can see that an operation keeps nothing.
long blocks_in_use();

}  // namespace ddl
