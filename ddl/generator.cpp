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
    const char* entry_name = entries[i].*key;
    if (entry_name[0] == name[0] && std::strcmp(entry_name, name) == 0) return &entries[i];
  }
  return nullptr;
}

}  // namespace

void SectionText::begin(std::FILE* stream) {
  stream_ = stream;
  length_ = 0;
}

void SectionText::end() {
  write_out();
  stream_ = nullptr;
}

std::size_t SectionText::append(std::size_t length, const char* text) {
  return append_bytes(length, text, std::strlen(text));
}

std::size_t SectionText::append(std::size_t length, int number) {
  char digits[16];
  char* first = digits + sizeof digits;
  unsigned magnitude = number < 0 ? 0u - unsigned(number) : unsigned(number);
  do {
    *--first = char('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (number < 0) *--first = '-';
  return append_bytes(length, first, std::size_t(digits + sizeof digits - first));
}

// Leaves room for the rest of a format's literal text behind the bytes.
std::size_t SectionText::append_bytes(std::size_t length, const char* bytes, std::size_t count) {
  if (sizeof text_ - length < count + kMaxFormatLength) {
    length_ = length;
    write_out();
    length = 0;
  }
  if (count + kMaxFormatLength > sizeof text_) {
    std::fwrite(bytes, 1, count, stream_);
    return length;
  }
  std::memcpy(text_ + length, bytes, count);
  return length + count;
}

void SectionText::write_out() {
  if (length_ != 0) std::fwrite(text_, 1, length_, stream_);
  length_ = 0;
}

Generator::Generator(const Tables& tables, std::FILE* err) : tables_(tables), err_(err) {}

int Generator::write_record_header(std::FILE* stream, const char* record_name,
                                   const char* record_name_upper, std::int16_t field_count,
                                   const FieldEntry* fields) {
  if (stream == nullptr || record_name == nullptr || record_name_upper == nullptr ||
      fields == nullptr || field_count < 1) {
    errno = EINVAL;
    return -1;
  }
  const char* file_name = data_file_name(record_name);
  compute_prefix(fields[0].name);
  section_.begin(stream);
  section_.emit("/* vorla name */\n");
  section_.emit("#define %s\t\"%s\"\n\n", record_name_upper, file_name != nullptr ? file_name : "");
  section_.emit("/* record definition */\n");
  section_.emit("typedef struct {\n");
  for (int i = 0; i < field_count; ++i) write_member(fields[i]);
  section_.emit("} %s_t;\n\n", record_name);
  section_.emit("/* field names */\n");
  for (int i = 0; i < field_count; ++i) write_field_number(fields[i].name, i);
  section_.emit("#define %sFLDC\t\t(%d)\n\n", record_prefix_upper, int{field_count});
  section_.emit("/* field definition list */\n");
  section_.emit("extern const vlfield_t %sfldv[%sFLDC];\n\n", record_prefix, record_prefix_upper);
  section_.end();
  errno = 0;
  return 0;
}

int Generator::write_field_list(std::FILE* stream, const char* record_name,
                                std::int16_t field_count, const FieldEntry* fields) {
  section_.begin(stream);
  section_.emit("/* field definition list */\n");
  section_.emit("const vlfield_t %sfldv[] = {\n", record_prefix);
  std::string_view name(record_name);
  for (int i = 0; i < field_count; ++i) write_field_definition(name, fields[i]);
  section_.emit("};\n\n");
  section_.end();
  return 0;
}

int Generator::write_data_file_name(std::FILE* stream, const char* record_name) {
  const char* file_name = data_file_name(record_name);
  if (file_name == nullptr) return -1;
  std::fputs(file_name, stream);
  return 0;
}

int Generator::write_index_file_name(std::FILE* stream, const char* field_name) {
  const char* file_name = index_file_name(field_name);
  if (file_name == nullptr) return -1;
  std::fputs(file_name, stream);
  return 0;
}

// The data file name of the first statement for the record; nullptr, after
// reporting it, when there is none.
const char* Generator::data_file_name(const char* record_name) {
  const DataFileTable& table = tables_.data_files;
  if (const DataFileEntry* entry =
          find_entry(table.entries, table.count, &DataFileEntry::record, record_name))
    return entry->file_name;
  std::fprintf(err_, "Data file name for record %s missing.\n", record_name);
  return nullptr;
}

// The index file name of the first statement for the key field; nullptr,
// after reporting it, when there is none.
const char* Generator::index_file_name(const char* field_name) {
  const IndexFileTable& table = tables_.index_files;
  if (const IndexFileEntry* entry =
          find_entry(table.entries, table.count, &IndexFileEntry::key_field, field_name))
    return entry->file_name;
  std::fprintf(err_, "Index file name for key %s missing.\n", field_name);
  return nullptr;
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

// A predefined type's C type comes from the table; a user type has its own.
void Generator::write_member(const FieldEntry& field) {
  const char* c_type = field.c_type[0] != '\0' ? field.c_type : predefined_c_type(field.type_name);
  if (c_type == nullptr) c_type = "";
  if (field.dimension[0] != '\0')
    section_.emit("\t%s %s[%s];\n", c_type, field.name, field.dimension);
  else
    section_.emit("\t%s %s;\n", c_type, field.name);
}

void Generator::write_field_number(const char* field_name, int number) {
  const char* macro = field_macro_name(field_name);
  if (std::strlen(field_name) < kMacroColumnWidth)
    section_.emit("#define %s\t\t(%d)\n", macro, number);
  else
    section_.emit("#define %s\t(%d)\n", macro, number);
}

void Generator::write_field_definition(std::string_view record_name, const FieldEntry& field) {
  std::string_view name(field.name);
  section_.emit("\t{offsetof(%s_t, %s),\n", record_name, name);
  section_.emit("\t sizeofm(%s_t, %s),\n", record_name, name);
  section_.emit("\t %s,\n", field.type_name);
  if (field.flags & kKeyFlag) {
    const char* file_name = index_file_name(field.name);
    if (field.flags & kUniqueFlag)
      section_.emit("\t VL_FKEY | VL_FUNIQ,\n");
    else
      section_.emit("\t VL_FKEY,\n");
    section_.emit("\t \"%s\"\n", file_name != nullptr ? file_name : "");
  } else {
    section_.emit("\t 0,\n");
    section_.emit("\t \"\"\n");
  }
  section_.emit("\t},\n");
}

}  // namespace ddl
