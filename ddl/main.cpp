/*
 * Makes two platform preparations, then returns skemac's exit status, or 1 if the second fails.
 */
#include <cstdio>

#include "ddl/driver.h"
#include "ddl/platform.h"

int main(int argc, char** argv) {
  ddl::ignore_file_size_limit_signal();
  if (!ddl::open_closed_standard_streams()) return 1;
  return ddl::run_skemac(argc, argv, stdout, stderr);
}
