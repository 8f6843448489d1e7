/*
 * Turns argv into a request and a borrowed file name; in "margo --help x", --help is taken as the
 * file name.
 */
#include "printer/command_line.h"

#include <cstring>

namespace margo {

CommandLine read_command_line(int argc, char** argv) {
  if (argc < 2) return {Request::kPrint, nullptr};
  if (argc == 2 && std::strcmp(argv[1], "--help") == 0) return {Request::kHelp, nullptr};
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) return {Request::kVersion, nullptr};
  return {Request::kPrint, argv[1]};
}

}  // namespace margo
