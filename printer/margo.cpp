#include "printer/margo.h"

#include <cerrno>
#include <cstring>

#include "printer/copy.h"
#include "printer/input.h"
#include "printer/limits.h"
#include "printer/printer.h"

namespace margo {

namespace {

// Reports a failed job; true when there was one. The first failed write
// counts before the close, the close before the print command's end.
bool report_write_error(const CopyResult& copy, const CloseResult& close, std::FILE* errors) {
  int error = copy.write_error != 0 ? copy.write_error : close.error;
  if (error != 0)
    std::fprintf(errors, "margo: error writing to printer: %s\n", std::strerror(error));
  else if (close.exit_status != 0)
    std::fprintf(errors, "margo: error writing to printer: print command exited with status %d\n",
                 close.exit_status);
  else if (close.signal != 0)
    std::fprintf(errors, "margo: error writing to printer: print command killed by signal %d\n",
                 close.signal);
  else
    return false;
  return true;
}

}  // namespace

int run_margo(int argc, char** argv, const char* printer_setting, std::FILE* console_in,
              std::FILE* console_out, std::FILE* errors) {
  InputFile input;
  if (!open_input(argc, argv, console_in, console_out, input)) {
    std::fputs("Filename not found, program aborted\n", console_out);
    return kNotFoundStatus;
  }

  Destination destination = choose_destination(printer_setting);
  if (destination.kind == DestinationKind::kCommand && is_empty_command(destination.target)) {
    std::fputs("margo: MARGO_PRINTER names no print command\n", errors);
    std::fclose(input.fp1);
    return kFailureStatus;
  }
  if (destination.kind == DestinationKind::kPath && is_open_file(destination.target, input.fp1)) {
    std::fprintf(errors, "margo: cannot open printer %s: %s\n", destination.target,
                 "it is the file being printed");
    std::fclose(input.fp1);
    return kFailureStatus;
  }
  Printer printer;
  if (open_printer(destination, printer) != 0) {
    std::fprintf(errors, "margo: cannot open printer %s: %s\n", printer.name, std::strerror(errno));
    std::fclose(input.fp1);
    return kFailureStatus;
  }

  CopyResult copy = copy_with_margin(input.fp1, printer.stream);
  std::fclose(input.fp1);
  CloseResult close = close_printer(printer);

  if (copy.read_error != 0)
    std::fprintf(errors, "margo: error reading %s: %s\n", input.name, std::strerror(copy.read_error));
  if (report_write_error(copy, close, errors)) return kPrinterErrorStatus;
  return copy.read_error != 0 ? kFailureStatus : 0;
}

}  // namespace margo
