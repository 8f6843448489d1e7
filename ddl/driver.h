// The skemac driver: command line, output names, the run from opening the
// files to closing them, and the reporter of errors in the ddl file.
#pragma once

#include <cstdio>

#include "ddl/limits.h"
#include "ddl/tables.h"

namespace ddl {

// Where and under which name the DDL processor reports.
struct Reporter {
  char program_name[kFileNameSize];
  std::FILE* err;
};

// "<program>: <message> near line <n>." on the error stream: the one place
// that formats errors in the ddl file.
void ddl_error(const Reporter& reporter, long line_number, const char* message);

// "<what>: <description of errno>" on the error stream.
void report_system_error(const Reporter& reporter, const char* what);

// One translation on open streams: the opening lines of both outputs, the
// parse, the write checks and the closing lines (flushed); closes nothing.
// Returns 0, or 1 after a failure it has reported.
int translate_ddl(std::FILE* ddl_stream, std::FILE* h_stream, std::FILE* i_stream,
                  const char* guard_name, const char* h_include_name, Tables& tables,
                  const Reporter& reporter);

// skemac's whole run, with the arguments main receives; returns the exit status.
int run_skemac(int argc, char** argv, std::FILE* out, std::FILE* err);

}  // namespace ddl
