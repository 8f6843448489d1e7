/*
 * Sets the signal actions before the run, which may start a print command.
 */
#include <cstdio>
#include <cstdlib>

#include "printer/margo.h"
#include "printer/printer.h"

int main(int argc, char** argv) {
  margo::set_signal_actions();
  return margo::run_margo(argc, argv, std::getenv("MARGO_PRINTER"), stdin, stdout, stderr);
}
