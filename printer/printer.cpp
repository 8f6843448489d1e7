/*
 * Turns the printer setting into a destination without copying its text, so the setting must
 * outlive the Destination.
 */
#include "printer/printer.h"

#include <cstring>

namespace margo {

Destination choose_destination(const char* setting) {
  // "|lp" gives the command "lp"; a lone "|" gives an empty one.
  if (setting != nullptr && setting[0] == '|') return {DestinationKind::kCommand, setting + 1};
  if (setting != nullptr && setting[0] != '\0') return {DestinationKind::kPath, setting};
  return default_destination();
}

bool is_empty_command(const char* command) {
  return command[std::strspn(command, " \t\n\r")] == '\0';
}

Printer::~Printer() {
  if (stream != nullptr) close_printer(*this);
}

}  // namespace margo
