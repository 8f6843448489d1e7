// Where and under which name the DDL processor reports: the one place that
// formats its messages.
#pragma once

#include <cstdio>

#include "ddl/limits.h"

namespace ddl {

struct Reporter {
  char program_name[kFileNameSize];
  std::FILE* err;
};

// "<program>: <message> near line <n>." on the error stream: an error in the
// ddl file.
void ddl_error(const Reporter& reporter, long line_number, const char* message);

// "<what>: <description of errno>" on the error stream: a failed system
// operation.
void report_system_error(const Reporter& reporter, const char* what);

}  // namespace ddl
