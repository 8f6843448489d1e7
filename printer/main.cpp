#include <cstdio>
#include <cstdlib>

#include "printer/margo.h"
#include "printer/printer.h"

int main(int argc, char** argv) {
  margo::ignore_broken_pipe();
  return margo::run_margo(argc, argv, std::getenv("MARGO_PRINTER"), stdin, stdout, stderr);
}
