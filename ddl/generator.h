// The record output generator: one record's section of the .h and .i outputs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "ddl/limits.h"
#include "ddl/tables.h"

namespace ddl {

// The text of one section, collected and written to its stream in one go.
// Each call of emit appends one format string's text, literally, with each %s
// replaced by the next text argument and each %d by the next int; nothing
// else in a format is special, and no argument is ever read as a format.
class SectionText {
 public:
  void begin(std::FILE* stream);
  void emit(const char* format, ...)
#if defined(__GNUC__)
      __attribute__((format(printf, 2, 3)))
#endif
      ;
  void end();

 private:
  void append(const char* text, std::size_t length);
  void append_number(int number);
  void write_out();

  std::FILE* stream_ = nullptr;
  std::size_t length_ = 0;
  char text_[kSectionBufferSize];
};

class Generator {
 public:
  // Missing data file and index file names are reported on `err`.
  Generator(const Tables& tables, std::FILE* err);

  // The .h section. -1 with errno EINVAL and nothing written when an argument
  // is absent or field_count is below 1.
  int write_record_header(std::FILE* stream, const char* record_name,
                          const char* record_name_upper, std::int16_t field_count,
                          const FieldEntry* fields);
  // The .i section; uses the prefix the last write_record_header computed.
  int write_field_list(std::FILE* stream, const char* record_name, std::int16_t field_count,
                       const FieldEntry* fields);

  int write_data_file_name(std::FILE* stream, const char* record_name);
  int write_index_file_name(std::FILE* stream, const char* field_name);
  // The upper-case field name, valid until the next call.
  const char* field_macro_name(const char* field_name);

  char record_prefix[kPrefixSize] = {};
  char record_prefix_upper[kPrefixSize] = {};

 private:
  const char* data_file_name(const char* record_name);
  const char* index_file_name(const char* field_name);
  void compute_prefix(const char* first_field_name);
  void write_member(const FieldEntry& field);
  void write_field_number(const char* field_name, int number);
  void write_field_definition(const char* record_name, const FieldEntry& field);

  const Tables& tables_;
  std::FILE* err_;
  char field_macro_[kMacroNameSize] = {};
  SectionText section_;
};

}  // namespace ddl
