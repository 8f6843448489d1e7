// The record output generator: one record's section of the .h and .i outputs.
#pragma once

#include <cstdint>
#include <cstdio>

#include "ddl/limits.h"
#include "ddl/tables.h"

namespace ddl {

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
  void compute_prefix(const char* first_field_name);
  void write_member(std::FILE* stream, const FieldEntry& field);
  void write_field_number(std::FILE* stream, const char* field_name, int number);
  void write_field_definition(std::FILE* stream, const char* record_name,
                              const FieldEntry& field);

  const Tables& tables_;
  std::FILE* err_;
  char field_macro_[kMacroNameSize] = {};
};

}  // namespace ddl
