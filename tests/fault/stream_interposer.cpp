// Loaded with LD_PRELOAD into margo: fdopen fails as it does when the C
// library finds no memory for the stream, and at the end of the run the
// descriptor it was given, if still open, is reported on the standard error.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace {

int refused_descriptor = -1;

__attribute__((destructor)) void report_refused_descriptor() {
  if (refused_descriptor < 0 || fcntl(refused_descriptor, F_GETFD) == -1) return;
  char text[64];
  int length = std::snprintf(text, sizeof text, "descriptor %d left open\n", refused_descriptor);
  if (write(STDERR_FILENO, text, std::size_t(length)) < 0) _exit(2);
}

}  // namespace

extern "C" std::FILE* fdopen(int descriptor, const char*) {
  refused_descriptor = descriptor;
  errno = ENOMEM;
  return nullptr;
}
