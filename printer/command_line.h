// margo's command line, read once: what it asks for and the file it names.
#pragma once

namespace margo {

enum class Request {
  kPrint,    // print the file named, or the one asked for at the prompt
  kHelp,     // --help: describe the program
  kVersion,  // --version: name the program's version
};

struct CommandLine {
  Request request = Request::kPrint;
  const char* file_name = nullptr;  // the file to print; null when none is named
};

// "--help" or "--version" as the only argument asks for that; otherwise the
// first argument, if any, names the file to print and the rest are ignored.
CommandLine read_command_line(int argc, char** argv);

}  // namespace margo
