/*
 * Turns each failure into one line of text on a stream of the Reporter passed in. Missing files go
 * to the console without the "margo:" prefix, everything else to errors with it. Nothing here ends
 * the program, not even the "program aborted" message, so control returns to the caller.
 */
#include "printer/reporter.h"

#include <cstring>

namespace margo {

void report_file_not_found(const Reporter& reporter) {
  std::fputs("Filename not found, program aborted\n", reporter.console);
}

void report_no_print_command(const Reporter& reporter) {
  std::fputs("margo: MARGO_PRINTER names no print command\n", reporter.errors);
}

// Expects an errno value, such as the one open_printer returns: ENOENT typically yields "No such
// file or directory".
void report_printer_open_error(const Reporter& reporter, const char* printer, int error) {
  std::fprintf(reporter.errors, "margo: cannot open printer %s: %s\n", printer,
               std::strerror(error));
}

void report_printer_is_input(const Reporter& reporter, const char* printer) {
  std::fprintf(reporter.errors, "margo: cannot open printer %s: it is the file being printed\n",
               printer);
}

void report_read_error(const Reporter& reporter, const char* name, int error) {
  std::fprintf(reporter.errors, "margo: error reading %s: %s\n", name, std::strerror(error));
}

void report_write_error(const Reporter& reporter, int error) {
  std::fprintf(reporter.errors, "margo: error writing to printer: %s\n", std::strerror(error));
}

void report_command_exit(const Reporter& reporter, int exit_status) {
  std::fprintf(reporter.errors,
               "margo: error writing to printer: print command exited with status %d\n",
               exit_status);
}

// Prints the bare number, so a command ended by SIGKILL reads "killed by signal 9".
void report_command_signal(const Reporter& reporter, int signal) {
  std::fprintf(reporter.errors,
               "margo: error writing to printer: print command killed by signal %d\n", signal);
}

}  // namespace margo
