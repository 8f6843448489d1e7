/*
 * Sets the signal actions before any file or print command is opened, then returns run_margo's
 * exit status.
 */
#include <cstdio>
#include <cstdlib>

#include "printer/command_line.h"
#include "printer/margo.h"
#include "printer/printer.h"

int main(int argc, char** argv) {
  margo::set_signal_actions();
  return margo::run_margo(margo::read_command_line(argc, argv), std::getenv("MARGO_PRINTER"), stdin,
                          stdout, stderr);
}
