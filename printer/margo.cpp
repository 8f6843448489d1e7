#include "printer/margo.h"

#include <cerrno>
#include <string_view>

#include "printer/copy.h"
#include "printer/input.h"
#include "printer/limits.h"
#include "printer/printer.h"
#include "printer/reporter.h"

namespace margo {

namespace {

// Every piece of the file is printed behind it.
constexpr std::string_view kMargin = "          ";

// Reports a failed job; true when there was one. The first failed write
// counts before the close, the close before the print command's end.
bool report_job_failure(const CopyResult& copy, const CloseResult& close,
                        const Reporter& reporter) {
  int error = copy.write_error != 0 ? copy.write_error : close.error;
  if (error != 0)
    report_write_error(reporter, error);
  else if (close.exit_status != 0)
    report_command_exit(reporter, close.exit_status);
  else if (close.signal != 0)
    report_command_signal(reporter, close.signal);
  else
    return false;
  return true;
}

// Prints the file named on the command line, or at the prompt.
int print_file(const char* file_name, const char* printer_setting, std::FILE* console_in,
               const Reporter& reporter) {
  InputFile input;
  if (!open_input(file_name, console_in, reporter.console, input)) {
    report_file_not_found(reporter);
    return kNotFoundStatus;
  }
  MarginCopy margin_copy(kMargin);
  if (!margin_copy.has_storage()) {
    report_read_error(reporter, input.name, ENOMEM);
    return kFailureStatus;
  }

  Destination destination = choose_destination(printer_setting);
  if (destination.kind == DestinationKind::kCommand && is_empty_command(destination.target)) {
    report_no_print_command(reporter);
    return kFailureStatus;
  }
  if (destination.kind == DestinationKind::kPath && is_open_file(destination.target, input.fp1)) {
    report_printer_is_input(reporter, destination.target);
    return kFailureStatus;
  }
  Printer printer;
  if (int error = open_printer(destination, printer); error != 0) {
    report_printer_open_error(reporter, printer.name, error);
    return kFailureStatus;
  }

  CopyResult copy = margin_copy.copy(input.fp1, printer.stream);
  // The file is free again before the print command ends: the command may
  // move it.
  input.close();
  CloseResult close = close_printer(printer);

  if (copy.read_error != 0) report_read_error(reporter, input.name, copy.read_error);
  if (report_job_failure(copy, close, reporter)) return kPrinterErrorStatus;
  return copy.read_error != 0 ? kFailureStatus : 0;
}

// Writes the help or the version; a console that cannot take it fails the run
// with the reason of the write that failed.
int describe_program(Request request, const Reporter& reporter) {
  if (request == Request::kHelp) report_help(reporter);
  else report_version(reporter);
  if (std::fflush(reporter.console) == 0 && !std::ferror(reporter.console)) return 0;
  report_console_error(reporter, errno);
  return kFailureStatus;
}

}  // namespace

int run_margo(const CommandLine& command_line, const char* printer_setting, std::FILE* console_in,
              std::FILE* console_out, std::FILE* errors) {
  Reporter reporter{console_out, errors};
  if (command_line.request != Request::kPrint)
    return describe_program(command_line.request, reporter);
  return print_file(command_line.file_name, printer_setting, console_in, reporter);
}

}  // namespace margo
