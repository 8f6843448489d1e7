// Loaded with LD_PRELOAD into margo: waitpid fails with ECHILD, as when the
// print command's end has been collected by someone else. The command itself
// runs and ends as usual.
#include <sys/types.h>

#include <cerrno>

extern "C" pid_t waitpid(pid_t, int*, int) {
  errno = ECHILD;
  return -1;
}
