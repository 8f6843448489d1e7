// Where and under which name the DDL processor reports: the one place that
// formats its messages.
#pragma once

#include <cstdio>

#include "ddl/limits.h"

namespace ddl {

struct Reporter {
  char program_name[kFileNameSize];
  std::FILE* err;  // every message but the usage line
  std::FILE* out;  // the usage line
};

// "<program>: <message> near line <n>." on the error stream: an error in the
// ddl file.
void ddl_error(const Reporter& reporter, long line_number, const char* message);

// "<what>: <description of error>" on the error stream: a failed system
// operation, error its errno value.
void report_system_error(const Reporter& reporter, const char* what, int error);

// "Usage: skemac ddlfile" on the output stream.
void report_usage(const Reporter& reporter);

// "fatal syntax error" alone: a parse that stopped on an error in the ddl file.
void report_fatal_syntax_error(const Reporter& reporter);

// "Error writing <extension> file.": a write to the output of that extension
// (".h" or ".i") failed.
void report_write_error(const Reporter& reporter, const char* extension);

// "<program>: <output> would overwrite <file>": an output name that names the
// ddl file or the other output; file is "the ddl file" or that output's name.
void report_overwrite(const Reporter& reporter, const char* output, const char* file);

// A record with no data file statement before it, a key field with no index
// file statement; generation goes on.
void report_missing_data_file(const Reporter& reporter, const char* record_name);
void report_missing_index_file(const Reporter& reporter, const char* key_field);

}  // namespace ddl
