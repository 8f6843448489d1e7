/*
 * Opens with fopen, then sets close-on-exec on the descriptor in a second step.
 */
#include <fcntl.h>

#include "printer/input.h"

namespace margo {

std::FILE* open_uninherited(const char* name) {
  std::FILE* stream = std::fopen(name, "r");
  if (stream != nullptr) fcntl(fileno(stream), F_SETFD, FD_CLOEXEC);
  return stream;
}

}  // namespace margo
