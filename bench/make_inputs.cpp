// Writes one benchmark input:
//   make_inputs ddl RECORDS FIELDS FILE
//   make_inputs text BYTES FILE
//   make_inputs names RECORDS FIELDS FILE   the names the ddl file's records define
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bench/schema.h"
#include "ddl/limits.h"

namespace {

// Picks a mode from the argument count and first word, checks the numbers, opens the output and
// passes the stream to one bench writer. The closing check turns a failed write into a failing
// status. The status is 2 for a bad command line, 1 for a file error and 0 on success.
int usage() {
  std::fputs("Usage: make_inputs ddl|names RECORDS FIELDS FILE | make_inputs text BYTES FILE\n",
             stderr);
  return 2;
}

int finish(std::FILE* out, const char* path) {
  // fclose flushes what is still buffered, so a full disk may show up only here.
  if (std::ferror(out) != 0 || std::fclose(out) != 0) {
    std::perror(path);
    return 1;
  }
  return 0;
}

std::FILE* open_output(const char* path) {
  std::FILE* out = std::fopen(path, "w");
  if (out == nullptr) std::perror(path);
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  const bool names = argc == 5 && std::strcmp(argv[1], "names") == 0;
  if (names || (argc == 5 && std::strcmp(argv[1], "ddl") == 0)) {
    int records = std::atoi(argv[2]);
    int fields = std::atoi(argv[3]);
    // atoi gives 0 for text that is no number, which the lower bounds reject. The upper bounds
    // keep prefixes distinct and the writers' entries arrays within kMaxFields.
    if (records < 1 || records > bench::kMaxRecords || fields < 1 || fields > ddl::kMaxFields) return usage();
    std::FILE* out = open_output(argv[4]);
    if (out == nullptr) return 1;
    if (names) {
      bench::write_names(out, records, fields);
    } else {
      bench::write_ddl(out, records, fields);
    }
    return finish(out, argv[4]);
  }
  if (argc == 4 && std::strcmp(argv[1], "text") == 0) {
    long bytes = std::atol(argv[2]);
    if (bytes < 1) return usage();
    std::FILE* out = open_output(argv[3]);
    if (out == nullptr) return 1;
    bench::write_text(out, bytes);
    return finish(out, argv[3]);
  }
  return usage();
}
