// The printer layer: where a job goes, and how it is started and finished.
#pragma once

#include <cstdio>

#include "print_command.h"

namespace margo {

enum class DestinationKind {
  kPath,     // a device or file, opened for writing
  kCommand,  // a shell command that reads the job on its standard input
  kSpooler,  // the system's print command, "lp -s"
};

struct Destination {
  DestinationKind kind;
  const char* target;  // the path, the command, or the spooler's program
};

// Decides from the MARGO_PRINTER setting: "|cmd" is the command cmd, any other
// non-empty value a path; unset or empty is the default destination.
Destination choose_destination(const char* setting);

// The spooler, or the device "PRN" on Windows.
Destination default_destination();

// An open printer; one still open when it goes is closed then.
struct Printer {
  Printer() = default;
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;
  ~Printer();

  std::FILE* stream = nullptr;
  const char* name = nullptr;  // the destination's target, for messages
  bool is_command = false;     // the stream is a print command's standard input
  PrintCommand command;        // what the platform keeps of that command
};

// True when `path` names the regular file open on `stream`: printing a file
// onto itself would truncate it before it is read.
bool is_open_file(const char* path, std::FILE* stream);

// True when a print command holds nothing to run: blanks, tabs, line feeds
// and carriage returns at most.
bool is_empty_command(const char* command);

// Opens the destination. Returns 0, or the errno value of the failure with
// nothing started.
int open_printer(const Destination& destination, Printer& printer);

// How closing went: the close's errno, then how a print command ended.
struct CloseResult {
  int error = 0;
  int exit_status = 0;  // nonzero when the command exited so
  int signal = 0;       // nonzero when the command was killed by it
};

// Closes the stream and waits for the print command, if any.
CloseResult close_printer(Printer& printer);

// Sets the signal actions a print job needs: writing into a pipe whose reader
// has gone, or a file beyond the file-size limit, must fail with an error
// rather than end the program (print commands get the default actions back),
// and the end of a print command must be waited for even when the caller left
// SIGCHLD ignored.
void set_signal_actions();

}  // namespace margo
