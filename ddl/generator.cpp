#include "ddl/generator.h"

#include <cerrno>
#include <cstring>

#include "ddl/convert.h"

namespace ddl {

namespace {

// Field names shorter than this get one extra tab before their number, so
// that the numbers line up.
constexpr std::size_t kMacroColumnWidth = 8;
// The record prefix holds at most this many characters of the first field.
constexpr std::size_t kPrefixLength = kPrefixSize - 1;

// Upper-cases src into a buffer of `size` bytes terminated at its last byte.
// The buffer is emptied first, so a failed conversion leaves no stale text.
void convert_upper(char* dst, const char* src, int size) {
  dst[0] = '\0';
  convert_string(dst, src, SC_UPPER, static_cast<std::int16_t>(size));
  dst[size - 1] = '\0';
}

// The first of the entries in use whose name equals `name` exactly, in the
// order the statements stood in the ddl file; nullptr when there is none.
template <typename Entry>
const Entry* find_entry(const Entry* entries, std::int16_t count, char (Entry::*key)[kNameSize],
                        const char* name) {
  for (int i = 0; i < count; ++i) {
    if (std::strcmp(entries[i].*key, name) == 0) return &entries[i];
  }
  return nullptr;
}

}  // namespace

Generator::Generator(const Tables& tables, std::FILE* err) : tables_(tables), err_(err) {}

int Generator::write_record_header(std::FILE* stream, const char* record_name,
                                   const char* record_name_upper, std::int16_t field_count,
                                   const FieldEntry* fields) {
  if (stream == nullptr || record_name == nullptr || record_name_upper == nullptr ||
      fields == nullptr || field_count < 1) {
    errno = EINVAL;
    return -1;
  }
  std::fputs("/* vorla name */\n", stream);
  std::fprintf(stream, "#define %s\t\"", record_name_upper);
  write_data_file_name(stream, record_name);
  std::fputs("\"\n\n", stream);
  std::fputs("/* record definition */\n", stream);
  compute_prefix(fields[0].name);
  std::fputs("typedef struct {\n", stream);
  for (int i = 0; i < field_count; ++i) write_member(stream, fields[i]);
  std::fprintf(stream, "} %s_t;\n\n", record_name);
  std::fputs("/* field names */\n", stream);
  for (int i = 0; i < field_count; ++i) write_field_number(stream, fields[i].name, i);
  std::fprintf(stream, "#define %sFLDC\t\t(%d)\n\n", record_prefix_upper, int{field_count});
  std::fputs("/* field definition list */\n", stream);
  std::fprintf(stream, "extern const vlfield_t %sfldv[%sFLDC];\n\n", record_prefix,
               record_prefix_upper);
  errno = 0;
  return 0;
}

int Generator::write_field_list(std::FILE* stream, const char* record_name,
                                std::int16_t field_count, const FieldEntry* fields) {
  std::fputs("/* field definition list */\n", stream);
  std::fprintf(stream, "const vlfield_t %sfldv[] = {\n", record_prefix);
  for (int i = 0; i < field_count; ++i) write_field_definition(stream, record_name, fields[i]);
  std::fputs("};\n\n", stream);
  return 0;
}

int Generator::write_data_file_name(std::FILE* stream, const char* record_name) {
  const DataFileTable& table = tables_.data_files;
  if (const DataFileEntry* entry =
          find_entry(table.entries, table.count, &DataFileEntry::record, record_name)) {
    std::fputs(entry->file_name, stream);
    return 0;
  }
  std::fprintf(err_, "Data file name for record %s missing.\n", record_name);
  return -1;
}

int Generator::write_index_file_name(std::FILE* stream, const char* field_name) {
  const IndexFileTable& table = tables_.index_files;
  if (const IndexFileEntry* entry =
          find_entry(table.entries, table.count, &IndexFileEntry::key_field, field_name)) {
    std::fputs(entry->file_name, stream);
    return 0;
  }
  std::fprintf(err_, "Index file name for key %s missing.\n", field_name);
  return -1;
}

const char* Generator::field_macro_name(const char* field_name) {
  convert_upper(field_macro_, field_name, kMacroNameSize);
  return field_macro_;
}

// The first 4 characters of the first field's name, cut at its first "_".
void Generator::compute_prefix(const char* first_field_name) {
  std::size_t length = strnlen(first_field_name, kPrefixLength);
  std::memcpy(record_prefix, first_field_name, length);
  record_prefix[length] = '\0';
  if (char* underscore = std::strchr(record_prefix, '_')) *underscore = '\0';
  convert_upper(record_prefix_upper, record_prefix, kPrefixSize);
}

void Generator::write_member(std::FILE* stream, const FieldEntry& field) {
  std::fputs("\t", stream);
  if (field.c_type[0] != '\0') {
    std::fputs(field.c_type, stream);
  } else {
    write_c_type(stream, field.type_name);
  }
  std::fprintf(stream, " %s", field.name);
  if (field.dimension[0] != '\0') std::fprintf(stream, "[%s]", field.dimension);
  std::fputs(";\n", stream);
}

void Generator::write_field_number(std::FILE* stream, const char* field_name, int number) {
  std::fprintf(stream, "#define %s", field_macro_name(field_name));
  if (std::strlen(field_name) < kMacroColumnWidth) std::fputs("\t", stream);
  std::fprintf(stream, "\t(%d)\n", number);
}

void Generator::write_field_definition(std::FILE* stream, const char* record_name,
                                       const FieldEntry& field) {
  std::fprintf(stream, "\t{offsetof(%s_t, %s),\n", record_name, field.name);
  std::fprintf(stream, "\t sizeofm(%s_t, %s),\n", record_name, field.name);
  std::fprintf(stream, "\t %s", field.type_name);
  std::fputs(",\n", stream);
  if (field.flags & kKeyFlag) {
    std::fputs("\t VL_FKEY", stream);
    if (field.flags & kUniqueFlag) std::fputs(" | VL_FUNIQ", stream);
    std::fputs(",\n\t \"", stream);
    write_index_file_name(stream, field.name);
    std::fputs("\"\n", stream);
  } else {
    std::fputs("\t 0,\n\t \"\"\n", stream);
  }
  std::fputs("\t},\n", stream);
}

}  // namespace ddl
