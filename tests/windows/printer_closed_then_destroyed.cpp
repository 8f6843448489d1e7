// A printer closed and destroyed later leaves alone a stream opened between
// the two, which the C runtime gives the closed stream's place: the stream
// takes its text and closes without error.
//   printer_closed_then_destroyed    (run in a scratch folder; exit status 0 when it holds)
#include <windows.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "printer/printer.h"

int main() {
  auto printer = std::make_unique<margo::Printer>();
  if (int error = margo::open_printer({margo::DestinationKind::kPath, "printer.out"}, *printer);
      error != 0) {
    std::printf("FAIL: the printer did not open: %s\n", std::strerror(error));
    return 1;
  }
  margo::CloseResult result = margo::close_printer(*printer);
  std::FILE* other = std::fopen("other.txt", "w");
  if (other == nullptr) {
    std::printf("FAIL: other.txt did not open: %s\n", std::strerror(errno));
    return 1;
  }
  printer.reset();
  bool written = std::fputs("kept\n", other) >= 0 && std::fflush(other) == 0;
  bool closed = std::fclose(other) == 0;
  DeleteFileA("printer.out");
  std::FILE* check = std::fopen("other.txt", "r");
  char text[16] = {};
  if (check != nullptr) {
    if (std::fgets(text, sizeof text, check) == nullptr) text[0] = '\0';
    std::fclose(check);
  }
  DeleteFileA("other.txt");
  if (result.error != 0 || !written || !closed || std::strcmp(text, "kept\n") != 0) {
    std::printf("FAIL: close error %d, written %d, closed %d, other.txt holds \"%s\"\n",
                result.error, int(written), int(closed), text);
    return 1;
  }
  return 0;
}
