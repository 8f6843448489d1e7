/*
 * Formats margo's messages and writes each to one of the two streams that the caller lends through
 * Reporter. No function here checks its own write or returns a result; after the help or version,
 * describe_program flushes the console and tests it. Error arguments are errno values, which
 * strerror turns into text.
 */
#include "printer/reporter.h"

#include <cstring>

namespace margo {

void report_help(const Reporter& reporter) {
  std::fputs(
      "Usage: margo [file]\n"
      "       margo --help | --version\n"
      "Prints a text file, each line behind a margin of ten blanks, and ends the job\n"
      "with a form feed. With no file named, or one that cannot be opened, margo asks\n"
      "for a file name at the prompt.\n"
      "\n"
      "Environment:\n"
      "  MARGO_PRINTER  where the job goes: \"|command\" a shell command that reads it\n"
      "                 on its standard input, any other value a device or file;\n"
      "                 unset or empty, \"lp -s\" (on Windows the device PRN)\n"
      "\n"
      "Exit status:\n"
      "  0    the job was printed\n"
      "  1    the printer could not be opened, or the file could not be read\n"
      "  36   no file could be opened\n"
      "  255  a write to the printer, or the print command, failed\n"
      "\n"
      "Manual page: man margo (margo.txt in the Windows package)\n",
      reporter.console);
}

void report_version(const Reporter& reporter) {
  // SKEMAC_VERSION must be a string literal, since it is joined to its neighbours at compile time.
  std::fputs("margo " SKEMAC_VERSION "\n", reporter.console);
}

void report_console_error(const Reporter& reporter, int error) {
  std::fprintf(reporter.errors, "margo: error writing to standard output: %s\n",
               std::strerror(error));
}

void report_file_not_found(const Reporter& reporter) {
  // The text's 35 characters and the line feed make 36, the value of kNotFoundStatus; rewording it
  // breaks that match.
  std::fputs("Filename not found, program aborted\n", reporter.console);
}

void report_no_print_command(const Reporter& reporter) {
  std::fputs("margo: MARGO_PRINTER names no print command\n", reporter.errors);
}

// The name is the destination's target, which open_printer stores before it tries to open
// anything, so it is set even on failure.
void report_printer_open_error(const Reporter& reporter, const char* printer, int error) {
  std::fprintf(reporter.errors, "margo: cannot open printer %s: %s\n", printer,
               std::strerror(error));
}

void report_printer_is_input(const Reporter& reporter, const char* printer) {
  std::fprintf(reporter.errors, "margo: cannot open printer %s: it is the file being printed\n",
               printer);
}

// Also reports ENOMEM when the copy's working storage could not be allocated.
void report_read_error(const Reporter& reporter, const char* name, int error) {
  std::fprintf(reporter.errors, "margo: error reading %s: %s\n", name, std::strerror(error));
}

// Takes precedence over the two reports below: they are reached only when no write or close error
// was recorded.
void report_write_error(const Reporter& reporter, int error) {
  std::fprintf(reporter.errors, "margo: error writing to printer: %s\n", std::strerror(error));
}

// Called only with a nonzero status, as zero means the command succeeded.
void report_command_exit(const Reporter& reporter, int exit_status) {
  std::fprintf(reporter.errors,
               "margo: error writing to printer: print command exited with status %d\n",
               exit_status);
}

void report_command_signal(const Reporter& reporter, int signal) {
  std::fprintf(reporter.errors,
               "margo: error writing to printer: print command killed by signal %d\n", signal);
}

}  // namespace margo
