#include "ddl/driver.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <new>

#include "ddl/convert.h"
#include "ddl/generator.h"
#include "ddl/lexer.h"
#include "ddl/names.h"
#include "ddl/parser.h"
#include "ddl/platform.h"

namespace ddl {

namespace {

constexpr int kFailure = 1;

// The file's own name: the part of a path behind its last directory separator.
const char* own_name(const char* path) {
  const char* name = path;
  for (const char* p = path; *p != '\0'; ++p) {
    if (is_separator(path, p)) name = p + 1;
  }
  return name;
}

// The names derived from the ddl path.
class OutputNames {
 public:
  // False when the storage for the names cannot be had.
  bool derive(const char* ddl_path) {
    const char* name = own_name(ddl_path);
    const char* dot = std::strchr(name, '.');
    std::size_t base_length = dot != nullptr ? std::size_t(dot - ddl_path) : std::strlen(ddl_path);
    h_name_ = static_cast<char*>(std::calloc(base_length + 3, 1));
    i_name_ = static_cast<char*>(std::calloc(base_length + 3, 1));
    if (h_name_ == nullptr || i_name_ == nullptr) return false;
    std::memcpy(h_name_, ddl_path, base_length);
    std::memcpy(i_name_, ddl_path, base_length);
    std::memcpy(h_name_ + base_length, ".h", 3);
    std::memcpy(i_name_ + base_length, ".i", 3);
    own_base_length_ = base_length - std::size_t(name - ddl_path);
    return make_guard_name(name);
  }

  ~OutputNames() {
    std::free(h_name_);
    std::free(i_name_);
  }

  const char* h_name() const { return h_name_; }
  const char* i_name() const { return i_name_; }
  const char* h_include_name() const { return own_name(h_name_); }
  const char* guard_name() const { return guard_name_; }

 private:
  // The upper-case form of the own base name, made a C identifier: other
  // characters become "_", and a leading digit gets a "_" in front.
  bool make_guard_name(const char* name) {
    char base[kNameSize] = {};
    std::size_t length = own_base_length_ < std::size_t(kNameSize - 1) ? own_base_length_
                                                                      : std::size_t(kNameSize - 1);
    std::memcpy(base, name, length);
    if (convert_string(guard_name_, base, SC_UPPER, kNameSize) != 0) return false;
    guard_name_[kNameSize - 1] = '\0';
    for (char* p = guard_name_; *p != '\0'; ++p) {
      bool identifier_char = (*p >= 'A' && *p <= 'Z') || (*p >= '0' && *p <= '9') || *p == '_';
      if (!identifier_char) *p = '_';
    }
    if (guard_name_[0] >= '0' && guard_name_[0] <= '9') {
      std::memmove(guard_name_ + 1, guard_name_, kNameSize - 2);
      guard_name_[0] = '_';
      guard_name_[kNameSize - 1] = '\0';
    }
    return true;
  }

  char* h_name_ = nullptr;
  char* i_name_ = nullptr;
  std::size_t own_base_length_ = 0;
  char guard_name_[kNameSize] = {};
};

// True when an existing file of this name is the file open on `stream`,
// whose path is stream_path.
bool would_overwrite(const char* name, const char* stream_path, std::FILE* stream) {
  return std::strcmp(name, stream_path) == 0 || same_file(name, stream);
}

bool is_directory(std::FILE* stream) {
  struct stat status;
  return fstat(fileno(stream), &status) == 0 && (status.st_mode & S_IFMT) == S_IFDIR;
}

// The three files of one run; whatever is still open is closed at the end.
// The analyser reads the ddl file in blocks of its own. Each output writes in
// blocks of kStreamBufferSize through a buffer of its own, which outlives it,
// or through the C library's buffer when that much storage cannot be had.
struct Files {
  std::FILE* ddl = nullptr;
  std::FILE* h = nullptr;
  std::FILE* i = nullptr;
  char* buffers[2] = {};

  ~Files() {
    for (std::FILE* stream : {i, h, ddl}) {
      if (stream != nullptr) std::fclose(stream);
    }
    for (char* buffer : buffers) std::free(buffer);
  }
};

void use_buffer(std::FILE* stream, char*& buffer) {
  buffer = static_cast<char*>(std::malloc(kStreamBufferSize));
  if (buffer != nullptr) std::setvbuf(stream, buffer, _IOFBF, kStreamBufferSize);
}

// Closes *stream; on failure reports `what` and returns false.
bool close_checked(std::FILE*& stream, const Reporter& reporter, SystemStep step,
                   const char* extension = nullptr) {
  int result = std::fclose(stream);
  stream = nullptr;
  if (result == 0) return true;
  report_system_error(reporter, step, errno, extension);
  return false;
}

// False, after reporting it, when a write to either output has failed.
bool outputs_written(std::FILE* h_stream, std::FILE* i_stream, const Reporter& reporter) {
  if (std::ferror(h_stream)) {
    report_write_error(reporter, ".h");
    return false;
  }
  if (std::ferror(i_stream)) {
    report_write_error(reporter, ".i");
    return false;
  }
  return true;
}

// Reports a parse that failed: only a failure of the analyser's reads or
// storage gives a reason, and no storage for a line has been reported
// already, as every allocation failure is, once.
int report_failed_parse(const Lexer& lexer, const Reporter& reporter) {
  int system_error = lexer.system_error();
  if (system_error == 0)
    report_fatal_syntax_error(reporter);
  else if (system_error != ENOMEM)
    report_system_error(reporter, SystemStep::parsing, system_error);
  return kFailure;
}

}  // namespace

int translate_ddl(std::FILE* ddl_stream, std::FILE* h_stream, std::FILE* i_stream,
                  const char* guard_name, const char* h_include_name, Tables& tables,
                  const Reporter& reporter) {
  Generator generator(tables, h_stream, i_stream, reporter);
  generator.write_opening_lines(guard_name, h_include_name);
  Lexer lexer(ByteSource(ddl_stream), reporter);
  try {
    NameSet names(guard_name, tables.data_files);
    Parser parser(lexer, tables, names, generator, reporter);
    if (parser.parse_ddl() != 0) return report_failed_parse(lexer, reporter);
  } catch (const std::bad_alloc&) {
    // No storage for the names: reported as every allocation failure is.
    report_system_error(reporter, SystemStep::allocating, ENOMEM);
    return kFailure;
  }
  if (!outputs_written(h_stream, i_stream, reporter)) return kFailure;
  generator.write_closing_lines(guard_name);
  std::fflush(h_stream);
  std::fflush(i_stream);
  if (!outputs_written(h_stream, i_stream, reporter)) return kFailure;
  return 0;
}

namespace {

// Opens the ddl file and both outputs in that order, refusing a directory as
// the ddl file, an output that would overwrite it, and a .i that is the .h.
bool open_files(Files& files, const char* ddl_path, const OutputNames& names,
                const Reporter& reporter) {
  int error = 0;
  files.ddl = open_file(ddl_path, "r", error);
  if (files.ddl != nullptr && is_directory(files.ddl)) {
    std::fclose(files.ddl);
    files.ddl = nullptr;
    error = EISDIR;
  }
  if (files.ddl == nullptr) {
    report_system_error(reporter, SystemStep::opening_ddl, error);
    return false;
  }
  for (const char* output : {names.h_name(), names.i_name()}) {
    if (would_overwrite(output, ddl_path, files.ddl)) {
      report_overwrite(reporter, output, nullptr);
      return false;
    }
  }
  files.h = open_file(names.h_name(), "w", error);
  if (files.h == nullptr) {
    report_system_error(reporter, SystemStep::opening_output, error, ".h");
    return false;
  }
  use_buffer(files.h, files.buffers[0]);
  if (would_overwrite(names.i_name(), names.h_name(), files.h)) {
    report_overwrite(reporter, names.i_name(), names.h_name());
    return false;
  }
  files.i = open_file(names.i_name(), "w", error);
  if (files.i == nullptr) {
    report_system_error(reporter, SystemStep::opening_output, error, ".i");
    return false;
  }
  use_buffer(files.i, files.buffers[1]);
  return true;
}

bool close_files(Files& files, const Reporter& reporter) {
  return close_checked(files.ddl, reporter, SystemStep::closing_ddl) &&
         close_checked(files.h, reporter, SystemStep::closing_output, ".h") &&
         close_checked(files.i, reporter, SystemStep::closing_output, ".i");
}

// Releases the tables whichever way the run ends.
struct TablesHolder {
  Tables tables{};
  ~TablesHolder() { release_tables(tables); }
};

}  // namespace

int run_skemac(int argc, char** argv, std::FILE* out, std::FILE* err) {
  Reporter reporter{};
  reporter.err = err;
  reporter.out = out;
  if (argc != 2) {
    report_usage(reporter);
    return kFailure;
  }
  std::strncpy(reporter.program_name, argv[0] != nullptr ? argv[0] : "skemac", kFileNameSize - 1);
  const char* ddl_path = argv[1];

  OutputNames names;
  TablesHolder holder;
  if (!names.derive(ddl_path) || allocate_tables(holder.tables) != 0) {
    report_system_error(reporter, SystemStep::allocating, ENOMEM);
    return kFailure;
  }
  Files files;
  if (!open_files(files, ddl_path, names, reporter)) return kFailure;
  if (translate_ddl(files.ddl, files.h, files.i, names.guard_name(), names.h_include_name(),
                    holder.tables, reporter) != 0)
    return kFailure;
  return close_files(files, reporter) ? 0 : kFailure;
}

}  // namespace ddl
