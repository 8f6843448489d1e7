// Runs a command with MARGO_PRINTER naming a memory file sealed against
// writing, so that every write to the printer fails with EPERM.
//   sealed_printer COMMAND [ARGUMENT...]
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs("usage: sealed_printer COMMAND [ARGUMENT...]\n", stderr);
    return 2;
  }
  int printer = memfd_create("printer", MFD_ALLOW_SEALING);
  if (printer == -1 || fcntl(printer, F_ADD_SEALS, F_SEAL_WRITE) != 0) {
    std::perror("sealed_printer");
    return 2;
  }
  // The command inherits the descriptor, so the path names the same file there.
  char path[32];
  std::snprintf(path, sizeof path, "/proc/self/fd/%d", printer);
  setenv("MARGO_PRINTER", path, 1);
  execvp(argv[1], argv + 1);
  std::perror("sealed_printer");
  return 2;
}
