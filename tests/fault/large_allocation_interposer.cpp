// Loaded with LD_PRELOAD into margo: every request to malloc for 64 KiB or
// more fails with ENOMEM, as when memory runs out; smaller ones, the C
// library's own among them, are served as usual.
#include <cerrno>
#include <cstddef>

extern "C" void* __libc_malloc(std::size_t size);

extern "C" void* malloc(std::size_t size) {
  if (size >= 64 * 1024) {
    errno = ENOMEM;
    return nullptr;
  }
  return __libc_malloc(size);
}
