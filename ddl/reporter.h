// Where and under which name the DDL processor reports: the one place that
// holds and formats its messages.
#pragma once

#include <cstdio>

#include "ddl/limits.h"

namespace ddl {

struct Reporter {
  char program_name[kFileNameSize];
  std::FILE* err;  // every message but the usage line
  std::FILE* out;  // the usage line
};

// The errors in a ddl file. Those that name what they refuse say so.
enum class DdlError {
  syntax_error,
  unexpected_eof_in_comment,
  line_too_long,
  string_too_long,
  identifier_too_long,
  number_too_large,
  too_many_data_files,
  too_many_index_files,
  too_many_fields,
  undefined_data_type,
  predefined_data_type,
  field_name_is_keyword,      // the field name
  field_name_used_twice,      // the field name
  name_already_defined,       // the name
  name_defined_by_c_library,  // the name
  c_type_is_keyword,          // the C type
  type_name_is_keyword,       // the type name
  dimension_is_zero,          // the field name
  dimension_is_keyword,       // the dimension
};

// The system operations whose failure is reported with the system's reason.
enum class SystemStep {
  allocating,  // "insufficient memory"
  opening_ddl,
  reading_ddl,
  closing_ddl,
  opening_output,  // an output, named by its extension
  closing_output,  // an output, named by its extension
  parsing,         // a parse that a failed read ended
  writing_answer,  // the help or the version on the output stream
};

// "<program>: <message> near line <n>." on the error stream: an error in the
// ddl file; `name` is what the message names, where it names something.
void ddl_error(const Reporter& reporter, long line_number, DdlError error,
               const char* name = nullptr);

// "<step>: <description of error>" on the error stream: a failed system
// operation, error its errno value; `extension` (".h", ".i") names the
// output of the output steps.
void report_system_error(const Reporter& reporter, SystemStep step, int error,
                         const char* extension = nullptr);

// "Usage: skemac ddlfile" on the output stream.
void report_usage(const Reporter& reporter);

// What --help and --version print on the output stream: the command line,
// the outputs, the exit statuses and the manual; "skemac" and the version.
void report_help(const Reporter& reporter);
void report_version(const Reporter& reporter);

// "fatal syntax error" alone: a parse that stopped on an error in the ddl file.
void report_fatal_syntax_error(const Reporter& reporter);

// "Error writing <extension> file.": a write to the output of that extension
// (".h" or ".i") failed.
void report_write_error(const Reporter& reporter, const char* extension);

// "<program>: <output> would overwrite <file>": an output name that names the
// ddl file or another output; `file` is null for the ddl file.
void report_overwrite(const Reporter& reporter, const char* output, const char* file);

// A record with no data file statement before it, a key field with no index
// file statement; generation goes on.
void report_missing_data_file(const Reporter& reporter, const char* record_name);
void report_missing_index_file(const Reporter& reporter, const char* key_field);

// A data file statement that no record used, an index file statement that
// no key field used, by the line of its final ";"; the run goes on.
void report_unused_data_file(const Reporter& reporter, const char* record_name, long line);
void report_unused_index_file(const Reporter& reporter, const char* key_field, long line);

}  // namespace ddl
