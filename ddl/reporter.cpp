/*
 * Writes each message as one line to a stream of the Reporter passed in. The functions keep no
 * state and return nothing, so the caller decides whether to stop or go on.
 */
#include "ddl/reporter.h"

#include <cstring>

namespace ddl {

void ddl_error(const Reporter& reporter, long line_number, const char* message) {
  // The message is an argument, not the format, so a percent sign in it prints unchanged.
  std::fprintf(reporter.err, "%s: %s", reporter.program_name, message);
  std::fprintf(reporter.err, " near line %ld.\n", line_number);
}

void report_system_error(const Reporter& reporter, const char* what, int error) {
  // The error number comes as an argument because errno itself may change before the report.
  std::fprintf(reporter.err, "%s: %s\n", what, std::strerror(error));
}

void report_usage(const Reporter& reporter) { std::fputs("Usage: skemac ddlfile\n", reporter.out); }

void report_fatal_syntax_error(const Reporter& reporter) {
  std::fputs("fatal syntax error\n", reporter.err);
}

void report_write_error(const Reporter& reporter, const char* extension) {
  std::fprintf(reporter.err, "Error writing %s file.\n", extension);
}

void report_overwrite(const Reporter& reporter, const char* output, const char* file) {
  std::fprintf(reporter.err, "%s: %s would overwrite %s\n", reporter.program_name, output, file);
}

void report_missing_data_file(const Reporter& reporter, const char* record_name) {
  std::fprintf(reporter.err, "Data file name for record %s missing.\n", record_name);
}

void report_missing_index_file(const Reporter& reporter, const char* key_field) {
  std::fprintf(reporter.err, "Index file name for key %s missing.\n", key_field);
}

}  // namespace ddl
