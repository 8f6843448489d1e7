// Helpers of the fault-injection tests: schema files, temporary directories,
// streams that collect text.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "ddl/driver.h"
#include "ddl/tables.h"
#include "tests/support/capture.h"
#include "tests/support/reporter.h"
#include "tests/support/temp_files.h"

namespace fault {

inline std::string read_file(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

inline void write_file(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// The text of one of the schemas in tests/fault/schemas.
inline std::string schema(const char* name) {
  return read_file(std::filesystem::path(FAULT_SCHEMA_DIR) / name);
}

// A fresh directory, made the working directory for the object's lifetime.
class WorkingDirectory {
 public:
  WorkingDirectory() {
    path_ = make_temp_directory("fault_test");
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(path_);
  }
  ~WorkingDirectory() {
    std::filesystem::current_path(previous_);
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  WorkingDirectory(const WorkingDirectory&) = delete;
  WorkingDirectory& operator=(const WorkingDirectory&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

// A stream over a fixed buffer that never allocates while it is written:
// unbuffered, so every write goes straight into the buffer.
class FixedCapture {
 public:
  FixedCapture() : stream_(fmemopen(buffer_, sizeof buffer_, "w")) {
    if (stream_ == nullptr) std::abort();
    std::setvbuf(stream_, nullptr, _IONBF, 0);
  }
  ~FixedCapture() { std::fclose(stream_); }
  FixedCapture(const FixedCapture&) = delete;
  FixedCapture& operator=(const FixedCapture&) = delete;

  std::FILE* stream() { return stream_; }
  std::string text() const { return std::string(buffer_, std::size_t(std::ftell(stream_))); }

 private:
  char buffer_[16384] = {};
  std::FILE* stream_;
};

// translate_ddl on open streams with fresh tables, for the schema SCHEMA;
// its messages go to `messages`.
inline int translate_streams(std::FILE* ddl_stream, std::FILE* h_stream, std::FILE* i_stream,
                             std::string& messages) {
  CapturedReporter reporter;
  ddl::Tables tables{};
  if (ddl::allocate_tables(tables) != 0) std::abort();
  char h_name[] = "schema.h", i_name[] = "schema.i";
  const ddl::Outputs outputs = {
      {{".h", h_name, h_stream, nullptr}, {".i", i_name, i_stream, nullptr}}};
  int result = ddl::translate_ddl(ddl_stream, outputs, "SCHEMA", tables,
                                  reporter.reporter());
  ddl::release_tables(tables);
  messages = reporter.messages();
  return result;
}

}  // namespace fault
