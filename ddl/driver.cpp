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

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <io.h>
#include <windows.h>
#endif

namespace ddl {

namespace {

constexpr int kFailure = 1;

// True when *p, a character of path, ends a directory or drive part.
bool is_separator(const char* path, const char* p) {
#ifdef _WIN32
  // A colon separates only behind a drive letter ("c:s.ddl"); anywhere else
  // it would name a stream of the file ("s.ddl:x").
  char letter = static_cast<char>(path[0] | 0x20);
  bool drive_colon = p == path + 1 && *p == ':' && letter >= 'a' && letter <= 'z';
  return *p == '/' || *p == '\\' || drive_colon;
#else
  (void)path;
  return *p == '/';
#endif
}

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

// True when an existing file of this name is the file open on `stream`.
bool same_file(const char* name, const char* stream_path, std::FILE* stream) {
  if (std::strcmp(name, stream_path) == 0) return true;
#ifdef _WIN32
  // Volume serial number and file index tell files apart as device and inode
  // numbers do; the named file is opened for its attributes only.
  HANDLE open_file = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
  HANDLE named_file = CreateFileA(name, FILE_READ_ATTRIBUTES,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, 0, nullptr);
  if (named_file == INVALID_HANDLE_VALUE) return false;
  BY_HANDLE_FILE_INFORMATION open_info, named_info;
  bool same = GetFileInformationByHandle(open_file, &open_info) &&
              GetFileInformationByHandle(named_file, &named_info) &&
              open_info.dwVolumeSerialNumber == named_info.dwVolumeSerialNumber &&
              open_info.nFileIndexHigh == named_info.nFileIndexHigh &&
              open_info.nFileIndexLow == named_info.nFileIndexLow;
  CloseHandle(named_file);
  return same;
#else
  struct stat open_file, named_file;
  if (fstat(fileno(stream), &open_file) != 0 || stat(name, &named_file) != 0) return false;
  return open_file.st_dev == named_file.st_dev && open_file.st_ino == named_file.st_ino;
#endif
}

bool is_directory(std::FILE* stream) {
  struct stat status;
  return fstat(fileno(stream), &status) == 0 && (status.st_mode & S_IFMT) == S_IFDIR;
}

// fopen, except that a directory refused with EACCES, as Windows refuses it,
// is reported with EISDIR, as POSIX systems report it.
std::FILE* open_file(const char* path, const char* mode) {
  std::FILE* stream = std::fopen(path, mode);
#ifdef _WIN32
  if (stream == nullptr && errno == EACCES) {
    struct stat status;
    bool directory = stat(path, &status) == 0 && (status.st_mode & S_IFMT) == S_IFDIR;
    errno = directory ? EISDIR : EACCES;
  }
#endif
  return stream;
}

// The three files of one run; whatever is still open is closed at the end.
// Each stream reads or writes in blocks of kStreamBufferSize through a buffer
// of its own, which outlives it, or through the C library's buffer when that
// much storage cannot be had.
struct Files {
  std::FILE* ddl = nullptr;
  std::FILE* h = nullptr;
  std::FILE* i = nullptr;
  char* buffers[3] = {};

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
bool close_checked(std::FILE*& stream, const Reporter& reporter, const char* what) {
  int result = std::fclose(stream);
  stream = nullptr;
  if (result == 0) return true;
  report_system_error(reporter, what);
  return false;
}

void write_opening_lines(std::FILE* h_stream, std::FILE* i_stream, const char* guard_name,
                         const char* h_include_name) {
  std::fprintf(h_stream, "#ifndef %s_H\t/* prevent multiple includes */\n", guard_name);
  std::fprintf(h_stream, "#define %s_H\n\n", guard_name);
  std::fprintf(i_stream, "#ifndef %s_I\t/* prevent multiple includes */\n", guard_name);
  std::fprintf(i_stream, "#define %s_I\n\n", guard_name);
  std::fputs("/* libray headers */\n", h_stream);
  std::fputs("#include <vorla.h>\n\n", h_stream);
  std::fputs("#include <quarn.h>\t/* ansi compatiblity macros */\n", i_stream);
  std::fputs("\n/* ansi headers */\n", i_stream);
  std::fputs("#ifdef AC_HDRS\n", i_stream);
  std::fputs("#include <stddef.h>\n", i_stream);
  std::fputs("#endif\n", i_stream);
  std::fputs("\n/* libray headers */\n", i_stream);
  std::fputs("#include <vorla.h>\n", i_stream);
  std::fputs("\n/* local headers */\n", i_stream);
  std::fprintf(i_stream, "#include \"%s\"\n\n", h_include_name);
}

// False, after reporting it, when a write to either output has failed.
bool outputs_written(std::FILE* h_stream, std::FILE* i_stream, const Reporter& reporter) {
  if (std::ferror(h_stream)) {
    std::fputs("Error writing .h file.\n", reporter.err);
    return false;
  }
  if (std::ferror(i_stream)) {
    std::fputs("Error writing .i file.\n", reporter.err);
    return false;
  }
  return true;
}

// The parser's result; system_error is the error number of a failed read or
// allocation that ended the analysis, 0 when none did.
int parse(std::FILE* ddl_stream, std::FILE* h_stream, std::FILE* i_stream, Tables& tables,
          NameSet& names, const Reporter& reporter, int& system_error) {
  Lexer lexer(ddl_stream, reporter);
  Generator generator(tables, h_stream, i_stream, reporter.err);
  Parser parser(lexer, tables, names, generator, reporter);
  int result = parser.parse_ddl();
  system_error = lexer.system_error();
  return result;
}

}  // namespace

int translate_ddl(std::FILE* ddl_stream, std::FILE* h_stream, std::FILE* i_stream,
                  const char* guard_name, const char* h_include_name, Tables& tables,
                  const Reporter& reporter) {
  write_opening_lines(h_stream, i_stream, guard_name, h_include_name);
  // A failed write to an output may have left errno set: only a failure of
  // the analyser's reads or storage gives the reason.
  int system_error = 0;
  int result = 0;
  try {
    NameSet names(guard_name);
    result = parse(ddl_stream, h_stream, i_stream, tables, names, reporter, system_error);
  } catch (const std::bad_alloc&) {
    // No storage for the names: reported as every allocation failure is.
    errno = ENOMEM;
    report_system_error(reporter, "insufficient memory");
    return kFailure;
  }
  if (result != 0) {
    if (system_error == ENOMEM) {
      // No storage for a line: reported once, as every allocation failure is.
    } else if (system_error != 0) {
      errno = system_error;
      report_system_error(reporter, "fatal syntax error");
    } else {
      std::fputs("fatal syntax error\n", reporter.err);
    }
    return kFailure;
  }
  if (!outputs_written(h_stream, i_stream, reporter)) return kFailure;
  std::fprintf(h_stream, "#endif\t/* #ifndef %s_H */\n", guard_name);
  std::fprintf(i_stream, "#endif\t/* #ifndef %s_I */\n", guard_name);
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
  files.ddl = open_file(ddl_path, "r");
  if (files.ddl != nullptr && is_directory(files.ddl)) {
    std::fclose(files.ddl);
    files.ddl = nullptr;
    errno = EISDIR;
  }
  if (files.ddl == nullptr) {
    report_system_error(reporter, "opening ddl file");
    return false;
  }
  use_buffer(files.ddl, files.buffers[0]);
  for (const char* output : {names.h_name(), names.i_name()}) {
    if (same_file(output, ddl_path, files.ddl)) {
      std::fprintf(reporter.err, "%s: %s would overwrite the ddl file\n", reporter.program_name,
                   output);
      return false;
    }
  }
  files.h = open_file(names.h_name(), "w");
  if (files.h == nullptr) {
    report_system_error(reporter, "opening .h file");
    return false;
  }
  use_buffer(files.h, files.buffers[1]);
  if (same_file(names.i_name(), names.h_name(), files.h)) {
    std::fprintf(reporter.err, "%s: %s would overwrite %s\n", reporter.program_name,
                 names.i_name(), names.h_name());
    return false;
  }
  files.i = open_file(names.i_name(), "w");
  if (files.i == nullptr) {
    report_system_error(reporter, "opening .i file");
    return false;
  }
  use_buffer(files.i, files.buffers[2]);
  return true;
}

bool close_files(Files& files, const Reporter& reporter) {
  return close_checked(files.ddl, reporter, "closing ddl file") &&
         close_checked(files.h, reporter, "closing .h file") &&
         close_checked(files.i, reporter, "closing .i file");
}

// Releases the tables whichever way the run ends.
struct TablesHolder {
  Tables tables{};
  ~TablesHolder() { release_tables(tables); }
};

}  // namespace

int run_skemac(int argc, char** argv, std::FILE* out, std::FILE* err) {
  if (argc != 2) {
    std::fputs("Usage: skemac ddlfile\n", out);
    return kFailure;
  }
  Reporter reporter{};
  reporter.err = err;
  std::strncpy(reporter.program_name, argv[0] != nullptr ? argv[0] : "skemac", kFileNameSize - 1);
  const char* ddl_path = argv[1];

  OutputNames names;
  TablesHolder holder;
  if (!names.derive(ddl_path) || allocate_tables(holder.tables) != 0) {
    errno = ENOMEM;
    report_system_error(reporter, "insufficient memory");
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
