#include "ddl/reporter.h"

#include <cstring>
#include <iterator>

namespace ddl {

namespace {

// The texts of DdlError, in its order; a %s stands for the name.
constexpr const char* kDdlErrorTexts[] = {
    "syntax error",
    "Unexpected eof in comment",
    "Line too long",
    "String too long",
    "Identifier too long",
    "Number too large",
    "Too many data files",
    "Too many index files",
    "Too many fields in record",
    "Undefined data type",
    "Predefined data type",
    "Field name %s is a C keyword",
    "Field name %s used twice in record",
    "Name %s already defined",
    "Name %s already defined by the C library",
    "C type %s is a C keyword",
    "Type name %s is a C keyword",
    "Dimension of field %s is 0",
    "Dimension %s is a C keyword",
};
static_assert(std::size(kDdlErrorTexts) == std::size_t(DdlError::dimension_is_keyword) + 1);

// The texts of SystemStep, in its order; a %s stands for the extension.
constexpr const char* kSystemStepTexts[] = {
    "insufficient memory", "opening ddl file", "reading ddl file",   "closing ddl file",
    "opening %s file",     "closing %s file",  "fatal syntax error", "writing standard output",
};
static_assert(std::size(kSystemStepTexts) == std::size_t(SystemStep::writing_answer) + 1);

}  // namespace

void ddl_error(const Reporter& reporter, long line_number, DdlError error, const char* name) {
  std::fprintf(reporter.err, "%s: ", reporter.program_name);
  std::fprintf(reporter.err, kDdlErrorTexts[int(error)], name);
  std::fprintf(reporter.err, " near line %ld.\n", line_number);
}

void report_system_error(const Reporter& reporter, SystemStep step, int error,
                         const char* extension) {
  std::fprintf(reporter.err, kSystemStepTexts[int(step)], extension);
  std::fprintf(reporter.err, ": %s\n", std::strerror(error));
}

void report_usage(const Reporter& reporter) { std::fputs("Usage: skemac ddlfile\n", reporter.out); }

void report_help(const Reporter& reporter) {
  std::fputs(
      "Usage: skemac ddlfile\n"
      "       skemac --help | --version\n"
      "Writes the C record definitions of the data definition file ddlfile.\n"
      "Outputs, beside ddlfile: its own name up to its first \".\" followed by .h\n"
      "(the header) and .i (the include file); db/cust.ddl gives db/cust.h and\n"
      "db/cust.i.\n"
      "Exit status: 0 after a complete run, 1 after any failure.\n"
      "Manual: man skemac (on Windows skemac.txt, beside README.md).\n",
      reporter.out);
}

void report_version(const Reporter& reporter) {
  std::fputs("skemac " SKEMAC_VERSION "\n", reporter.out);
}

void report_fatal_syntax_error(const Reporter& reporter) {
  std::fputs("fatal syntax error\n", reporter.err);
}

void report_write_error(const Reporter& reporter, const char* extension) {
  std::fprintf(reporter.err, "Error writing %s file.\n", extension);
}

void report_overwrite(const Reporter& reporter, const char* output, const char* file) {
  std::fprintf(reporter.err, "%s: %s would overwrite %s\n", reporter.program_name, output,
               file != nullptr ? file : "the ddl file");
}

void report_missing_data_file(const Reporter& reporter, const char* record_name) {
  std::fprintf(reporter.err, "Data file name for record %s missing.\n", record_name);
}

void report_missing_index_file(const Reporter& reporter, const char* key_field) {
  std::fprintf(reporter.err, "Index file name for key %s missing.\n", key_field);
}

void report_unused_data_file(const Reporter& reporter, const char* record_name, long line) {
  std::fprintf(reporter.err, "Data file statement for record %s near line %ld is not used.\n",
               record_name, line);
}

void report_unused_index_file(const Reporter& reporter, const char* key_field, long line) {
  std::fprintf(reporter.err, "Index file statement for key %s near line %ld is not used.\n",
               key_field, line);
}

}  // namespace ddl
