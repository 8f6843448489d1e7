// Where margo reports: the one place that formats its messages.
#pragma once

#include <cstdio>

namespace margo {

struct Reporter {
  std::FILE* console;  // the prompt's stream: a file that cannot be found, the help
  std::FILE* errors;   // everything else
};

// The help of --help and the version line of --version, on the console.
void report_help(const Reporter& reporter);
void report_version(const Reporter& reporter);

// "margo: error writing to standard output: <description of error>", when
// the help or the version could not be written.
void report_console_error(const Reporter& reporter, int error);

// "Filename not found, program aborted" on the console.
void report_file_not_found(const Reporter& reporter);

// "margo: MARGO_PRINTER names no print command".
void report_no_print_command(const Reporter& reporter);

// "margo: cannot open printer <printer>: <reason>", the reason the
// description of error, or that the printer is the file being printed.
void report_printer_open_error(const Reporter& reporter, const char* printer, int error);
void report_printer_is_input(const Reporter& reporter, const char* printer);

// "margo: error reading <name>: <description of error>".
void report_read_error(const Reporter& reporter, const char* name, int error);

// "margo: error writing to printer: <reason>", the reason the description of
// error, or how the print command ended.
void report_write_error(const Reporter& reporter, int error);
void report_command_exit(const Reporter& reporter, int exit_status);
void report_command_signal(const Reporter& reporter, int signal);

}  // namespace margo
