// Closing a printer whose print command has ended without reading its job,
// so that the close fails twice: the flush of the job held back in the
// stream (no one reads the pipe) and the wait (cmd.exe's exit -1 is what
// _pclose returns for a failed wait). The close must give the flush's reason,
// the first failure: the C runtime's for a write into a pipe without a
// reader, EPIPE or EINVAL, not the EIO of the failed wait.
//   close_after_failed_flush    (run in a scratch folder; exit status 0 when it holds)
#include <windows.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "printer/printer.h"

namespace {

constexpr char kEndMark[] = "command_ended";

bool exists(const char* path) { return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES; }

}  // namespace

int main() {
  DeleteFileA(kEndMark);
  margo::Printer printer;
  if (int error = margo::open_printer(
          {margo::DestinationKind::kCommand, "type nul > command_ended & exit -1"}, printer);
      error != 0) {
    std::printf("FAIL: the print command did not start: %s\n", std::strerror(error));
    return 1;
  }
  std::fputs("job\f", printer.stream);
  // The command has ended once its mark is there and cmd.exe has had a moment
  // to exit; a minute at most.
  for (int tries = 0; !exists(kEndMark) && tries < 600; ++tries) Sleep(100);
  Sleep(1000);
  margo::CloseResult result = margo::close_printer(printer);
  DeleteFileA(kEndMark);
  if ((result.error != EPIPE && result.error != EINVAL) || result.exit_status != 0) {
    std::printf("FAIL: error %d (%s), exit status %d; expected EPIPE or EINVAL, 0\n",
                result.error, std::strerror(result.error), result.exit_status);
    return 1;
  }
  return 0;
}
