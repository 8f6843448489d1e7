#include "ddl/driver.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <new>

#include "ddl/convert.h"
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

// The files of one run: the ddl file and the outputs, each output named by
// the ddl path up to the first "." of its own name and its extension.
// Whatever is still open is closed, and the storage is released, however the
// run ends. Each output writes in blocks of kStreamBufferSize through a
// buffer of its own, or through the C library's buffer when that much
// storage cannot be had; the analyser reads the ddl file in blocks of its own.
struct RunFiles {
  std::FILE* ddl = nullptr;
  Outputs outputs = {};

  ~RunFiles() {
    for (auto output = outputs.rbegin(); output != outputs.rend(); ++output) {
      if (output->stream != nullptr) std::fclose(output->stream);
    }
    if (ddl != nullptr) std::fclose(ddl);
    for (Output& output : outputs) {
      std::free(output.buffer);
      std::free(output.name);
    }
  }
};

// False when the storage for a name cannot be had.
bool name_outputs(Outputs& outputs, const char* ddl_path, std::size_t base_length) {
  for (std::size_t place = 0; place < output_count; ++place) {
    Output& output = outputs[place];
    output.extension = kOutputExtensions[place];
    std::size_t extension_size = std::strlen(output.extension) + 1;
    output.name = static_cast<char*>(std::calloc(base_length + extension_size, 1));
    if (output.name == nullptr) return false;
    std::memcpy(output.name, ddl_path, base_length);
    std::memcpy(output.name + base_length, output.extension, extension_size);
  }
  return true;
}

// The upper-case form of the own base name (its first `length` characters,
// cut to a name's size), made a C identifier: other characters become "_",
// and a leading digit gets a "_" in front.
void make_guard_name(char (&guard_name)[kNameSize], const char* own_base, std::size_t length) {
  char base[kNameSize] = {};
  std::memcpy(base, own_base, length < std::size_t(kNameSize - 1) ? length : kNameSize - 1);
  convert_string(guard_name, base, SC_UPPER, kNameSize);
  for (char* p = guard_name; *p != '\0'; ++p) {
    bool identifier_char = (*p >= 'A' && *p <= 'Z') || (*p >= '0' && *p <= '9') || *p == '_';
    if (!identifier_char) *p = '_';
  }
  if (guard_name[0] >= '0' && guard_name[0] <= '9') {
    std::memmove(guard_name + 1, guard_name, kNameSize - 2);
    guard_name[0] = '_';
  }
}

// True when an existing file of this name is the file open on `stream`,
// whose path is stream_path.
bool would_overwrite(const char* name, const char* stream_path, std::FILE* stream) {
  return std::strcmp(name, stream_path) == 0 || same_file(name, stream);
}

void use_buffer(Output& output) {
  output.buffer = static_cast<char*>(std::malloc(kStreamBufferSize));
  if (output.buffer != nullptr)
    std::setvbuf(output.stream, output.buffer, _IOFBF, kStreamBufferSize);
}

// Opens the ddl file, then each output in turn. An output is refused that
// names the ddl file (all are checked before the first is opened), or an
// output opened before it.
bool open_files(RunFiles& files, const char* ddl_path, const Reporter& reporter) {
  int error = 0;
  files.ddl = open_file(ddl_path, "r", error);
  if (files.ddl == nullptr) {
    report_system_error(reporter, SystemStep::opening_ddl, error);
    return false;
  }
  for (const Output& output : files.outputs) {
    if (would_overwrite(output.name, ddl_path, files.ddl)) {
      report_overwrite(reporter, output.name, nullptr);
      return false;
    }
  }
  for (Output& output : files.outputs) {
    for (const Output* earlier = files.outputs.data(); earlier != &output; ++earlier) {
      if (would_overwrite(output.name, earlier->name, earlier->stream)) {
        report_overwrite(reporter, output.name, earlier->name);
        return false;
      }
    }
    output.stream = open_file(output.name, "w", error);
    if (output.stream == nullptr) {
      report_system_error(reporter, SystemStep::opening_output, error, output.extension);
      return false;
    }
    use_buffer(output);
  }
  return true;
}

// Closes *stream; on failure reports the step and returns false.
bool close_checked(std::FILE*& stream, const Reporter& reporter, SystemStep step,
                   const char* extension = nullptr) {
  int result = std::fclose(stream);
  stream = nullptr;
  if (result == 0) return true;
  report_system_error(reporter, step, errno, extension);
  return false;
}

bool close_files(RunFiles& files, const Reporter& reporter) {
  if (!close_checked(files.ddl, reporter, SystemStep::closing_ddl)) return false;
  for (Output& output : files.outputs) {
    if (!close_checked(output.stream, reporter, SystemStep::closing_output, output.extension))
      return false;
  }
  return true;
}

// False, after reporting the first of them, when a write to an output has failed.
bool outputs_written(const Outputs& outputs, const Reporter& reporter) {
  for (const Output& output : outputs) {
    if (std::ferror(output.stream)) {
      report_write_error(reporter, output.extension);
      return false;
    }
  }
  return true;
}

// The data file statements, then the index file statements, that no lookup
// of the generator returned, each in the order of the ddl file.
void report_unused_statements(const Tables& tables, const Reporter& reporter) {
  const DataFileTable& data_files = tables.data_files;
  for (const DataFileEntry* entry = data_files.entries;
       entry != data_files.entries + data_files.count; ++entry) {
    if (!entry->used) report_unused_data_file(reporter, entry->record, entry->line);
  }
  const IndexFileTable& index_files = tables.index_files;
  for (const IndexFileEntry* entry = index_files.entries;
       entry != index_files.entries + index_files.count; ++entry) {
    if (!entry->used) report_unused_index_file(reporter, entry->key_field, entry->line);
  }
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

// The status after the help or the version: 1, reported, when the output
// stream could not take it.
int answer_status(const Reporter& reporter) {
  if (std::fflush(reporter.out) == 0 && !std::ferror(reporter.out)) return 0;
  report_system_error(reporter, SystemStep::writing_answer, errno);
  return kFailure;
}

// Releases the tables whichever way the run ends.
struct TablesHolder {
  Tables tables{};
  ~TablesHolder() { release_tables(tables); }
};

}  // namespace

int translate_ddl(std::FILE* ddl_stream, const Outputs& outputs, const char* guard_name,
                  Tables& tables, const Reporter& reporter) {
  Generator generator(tables, outputs, reporter);
  generator.write_opening_lines(guard_name, own_name(outputs[h_output].name));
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
  report_unused_statements(tables, reporter);
  if (!outputs_written(outputs, reporter)) return kFailure;
  generator.write_closing_lines(guard_name);
  for (const Output& output : outputs) std::fflush(output.stream);
  if (!outputs_written(outputs, reporter)) return kFailure;
  return 0;
}

int run_skemac(int argc, char** argv, std::FILE* out, std::FILE* err) {
  Reporter reporter{};
  reporter.err = err;
  reporter.out = out;
  if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
    report_help(reporter);
    return answer_status(reporter);
  }
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    report_version(reporter);
    return answer_status(reporter);
  }
  if (argc != 2) {
    report_usage(reporter);
    return kFailure;
  }
  std::strncpy(reporter.program_name, argv[0], kFileNameSize - 1);
  const char* ddl_path = argv[1];

  const char* own_ddl_name = own_name(ddl_path);
  const char* dot = std::strchr(own_ddl_name, '.');
  std::size_t own_base_length =
      dot != nullptr ? std::size_t(dot - own_ddl_name) : std::strlen(own_ddl_name);
  char guard_name[kNameSize] = {};
  make_guard_name(guard_name, own_ddl_name, own_base_length);

  RunFiles files;
  TablesHolder holder;
  std::size_t base_length = std::size_t(own_ddl_name - ddl_path) + own_base_length;
  if (!name_outputs(files.outputs, ddl_path, base_length) || allocate_tables(holder.tables) != 0) {
    report_system_error(reporter, SystemStep::allocating, ENOMEM);
    return kFailure;
  }
  if (!open_files(files, ddl_path, reporter)) return kFailure;
  if (translate_ddl(files.ddl, files.outputs, guard_name, holder.tables, reporter) != 0)
    return kFailure;
  return close_files(files, reporter) ? 0 : kFailure;
}

}  // namespace ddl
