#include "ddl/reporter.h"

#include <cerrno>
#include <cstring>

namespace ddl {

void ddl_error(const Reporter& reporter, long line_number, const char* message) {
  std::fprintf(reporter.err, "%s: %s", reporter.program_name, message);
  std::fprintf(reporter.err, " near line %ld.\n", line_number);
}

void report_system_error(const Reporter& reporter, const char* what) {
  std::fprintf(reporter.err, "%s: %s\n", what, std::strerror(errno));
}

}  // namespace ddl
