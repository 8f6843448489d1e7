// The record output generator: the lines that open and close the outputs,
// and one record's section of the .h output and one of the .i output.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "ddl/limits.h"
#include "ddl/names.h"
#include "ddl/reporter.h"
#include "ddl/tables.h"

namespace ddl {

// The outputs of a run, each at its place in Outputs: opened, checked for
// write errors and closed in this order.
enum OutputPlace : std::size_t { h_output, i_output, output_count };

// The extension that ends each output's name, in the order of the places.
inline constexpr const char* kOutputExtensions[output_count] = {".h", ".i"};

// One output: its name, the ddl file's base name and its extension, the
// stream it is written through, and the buffer of that stream (nullptr while
// the stream uses the C library's own).
struct Output {
  const char* extension;
  char* name;
  std::FILE* stream;
  char* buffer;
};

using Outputs = std::array<Output, output_count>;

// One section of generated text on its way to its stream.
class SectionText;

class Generator {
 public:
  // Each output's text goes to its stream; missing data file and index file
  // names are reported through the reporter. The statements whose names the
  // lookups return are marked used in the tables.
  Generator(Tables& tables, const Outputs& outputs, const Reporter& reporter);

  // The lines that open the outputs: the include guards, the library
  // headers, and in the .i output the include line of the .h output.
  void write_opening_lines(const char* guard_name, const char* h_include_name);

  // Both sections of a record, whose generated names are `names`: the .h
  // section, then the .i section.
  void write_record(const char* record_name, const RecordNames& names, std::int16_t field_count,
                    const FieldEntry* fields);

  // The lines that close the include guards.
  void write_closing_lines(const char* guard_name);

 private:
  void write_record_header(const char* record_name, const RecordNames& names,
                           std::int16_t field_count, const FieldEntry* fields);
  void write_field_list(const RecordNames& names, std::int16_t field_count,
                        const FieldEntry* fields);

  // The file name of the record's data file statement (the first for it, at
  // `data_file` in its table), or of the first index file statement for the
  // key field; nullptr, after reporting it, when there is none.
  const char* data_file_name(const char* record_name, int data_file);
  const char* index_file_name(const char* field_name);
  void write_field_definition(SectionText& section, const char* record_type,
                              const FieldEntry& field);

  Tables& tables_;
  const Outputs& outputs_;
  const Reporter& reporter_;
  // Where the section being made collects its text.
  char section_text_[kSectionBufferSize];
};

}  // namespace ddl
