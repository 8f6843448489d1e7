#include <csignal>
#include <cstdio>

#include "ddl/driver.h"

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

// Gives /dev/null to each of the standard descriptors that is closed, so that
// no file the program opens takes its number and receives its messages.
// False when that cannot be done.
static bool open_closed_standard_streams() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    if (open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY) != fd) return false;
  }
  return true;
}
#else
static bool open_closed_standard_streams() { return true; }
#endif

int main(int argc, char** argv) {
#ifdef SIGXFSZ
  // A write beyond the file-size limit then fails as a full disk does.
  std::signal(SIGXFSZ, SIG_IGN);
#endif
  if (!open_closed_standard_streams()) return 1;
  return ddl::run_skemac(argc, argv, stdout, stderr);
}
