#include "printer/margo.h"

#include "printer/copy.h"
#include "printer/input.h"
#include "printer/limits.h"
#include "printer/printer.h"
#include "printer/reporter.h"

namespace margo {

namespace {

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

}  // namespace

int run_margo(int argc, char** argv, const char* printer_setting, std::FILE* console_in,
              std::FILE* console_out, std::FILE* errors) {
  Reporter reporter{console_out, errors};
  InputFile input;
  if (!open_input(argc, argv, console_in, console_out, input)) {
    report_file_not_found(reporter);
    return kNotFoundStatus;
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

  CopyResult copy = copy_with_margin(input.fp1, printer.stream);
  // The file is free again before the print command ends: the command may
  // move it.
  input.close();
  CloseResult close = close_printer(printer);

  if (copy.read_error != 0) report_read_error(reporter, input.name, copy.read_error);
  if (report_job_failure(copy, close, reporter)) return kPrinterErrorStatus;
  return copy.read_error != 0 ? kFailureStatus : 0;
}

}  // namespace margo
