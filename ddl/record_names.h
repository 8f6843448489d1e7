// The names one record's sections define, made in one place for the name
// checks and the generator.
#pragma once

#include "ddl/limits.h"
#include "ddl/tables.h"

namespace ddl {

struct RecordNames {
  char data_file_macro[kNameSize];  // the record name upper-cased
  char type[kNameSize + 2];         // name_t
  char prefix[kPrefixSize];         // cu for a first field cu_id
  char prefix_upper[kPrefixSize];
  char count_macro[kPrefixSize + 4];              // CUFLDC
  char list[kPrefixSize + 4];                     // cufldv
  char field_macros[kMaxFields][kMacroNameSize];  // each field name upper-cased
  int data_file;  // the place of the record's data file in its table, -1 when it has none
};

// The upper-case field name.
void make_field_macro(char (&macro)[kMacroNameSize], const char* field_name);

// The record's own names: its data file macro and type from its name, the
// prefix from the first 4 characters of its first field, cut at the first
// "_", and the count macro and list from the prefix. The field macros are
// made one by one as the fields come.
void make_record_names(RecordNames& names, const char* record_name, const char* first_field_name,
                       const DataFileTable& data_files);

}  // namespace ddl
