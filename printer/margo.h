// One run of margo: find the file, open the printer, print, report.
#pragma once

#include <cstdio>

namespace margo {

// Prints the file named by argv[1] or at the prompt on the printer that
// printer_setting (MARGO_PRINTER) chooses. Returns the exit status.
int run_margo(int argc, char** argv, const char* printer_setting, std::FILE* console_in,
              std::FILE* console_out, std::FILE* errors);

}  // namespace margo
