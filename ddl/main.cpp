#include <csignal>
#include <cstdio>

#include "ddl/driver.h"
#include "ddl/platform.h"

int main(int argc, char** argv) {
#ifdef SIGXFSZ
  // A write beyond the file-size limit then fails as a full disk does.
  std::signal(SIGXFSZ, SIG_IGN);
#endif
  if (!ddl::open_closed_standard_streams()) return 1;
  return ddl::run_skemac(argc, argv, stdout, stderr);
}
