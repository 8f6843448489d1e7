// One run of margo: find the file, open the printer, print, report.
#pragma once

#include <cstdio>

#include "printer/command_line.h"

namespace margo {

// Does what the command line asks: prints the file it names, or the one named
// at the prompt, on the printer that printer_setting (MARGO_PRINTER) chooses;
// or writes the help or the version on the console. Returns the exit status.
int run_margo(const CommandLine& command_line, const char* printer_setting, std::FILE* console_in,
              std::FILE* console_out, std::FILE* errors);

}  // namespace margo
