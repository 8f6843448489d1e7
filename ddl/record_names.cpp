#include "ddl/record_names.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "ddl/convert.h"

namespace ddl {

namespace {

// The record prefix holds at most this many characters of the first field.
constexpr std::size_t kPrefixLength = kPrefixSize - 1;

// Upper-cases src into a buffer of `size` bytes; names are shorter than any
// buffer they go to, so the padding terminates them.
void convert_upper(char* dst, const char* src, int size) {
  convert_string(dst, src, SC_UPPER, static_cast<std::int16_t>(size));
}

template <std::size_t N>
void join(char (&dst)[N], std::string_view first, std::string_view second) {
  std::size_t length = std::min(first.size(), N - 1);
  std::memcpy(dst, first.data(), length);
  std::size_t rest = std::min(second.size(), N - 1 - length);
  std::memcpy(dst + length, second.data(), rest);
  dst[length + rest] = '\0';
}

}  // namespace

void make_field_macro(char (&macro)[kMacroNameSize], const char* field_name) {
  convert_upper(macro, field_name, kMacroNameSize);
}

void make_record_names(RecordNames& names, const char* record_name, const char* first_field_name,
                       const DataFileTable& data_files) {
  convert_upper(names.data_file_macro, record_name, kNameSize);
  join(names.type, record_name, "_t");
  std::size_t length = strnlen(first_field_name, kPrefixLength);
  std::memcpy(names.prefix, first_field_name, length);
  names.prefix[length] = '\0';
  if (char* underscore = std::strchr(names.prefix, '_')) *underscore = '\0';
  convert_upper(names.prefix_upper, names.prefix, kPrefixSize);
  join(names.count_macro, names.prefix_upper, "FLDC");
  join(names.list, names.prefix, "fldv");
  const DataFileEntry* entry =
      find_entry(data_files.entries, data_files.count, &DataFileEntry::record, record_name);
  names.data_file = entry != nullptr ? int(entry - data_files.entries) : -1;
}

}  // namespace ddl
