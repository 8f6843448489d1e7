// The skemac driver: command line, output names, the run from opening the
// files to closing them.
#pragma once

#include <cstdio>

#include "ddl/generator.h"
#include "ddl/reporter.h"
#include "ddl/tables.h"

namespace ddl {

// One translation on open streams: the opening lines of the outputs, the
// parse, the statements no record or key used, the write checks and the
// closing lines (flushed); closes nothing. The .i output includes the .h
// output by its own name. Returns 0, or 1 after a failure it has reported.
int translate_ddl(std::FILE* ddl_stream, const Outputs& outputs, const char* guard_name,
                  Tables& tables, const Reporter& reporter);

// skemac's whole run, with the arguments main receives; returns the exit status.
int run_skemac(int argc, char** argv, std::FILE* out, std::FILE* err);

}  // namespace ddl
