#include "ddl/generator.h"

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
void convert_upper(char* dst, const char* src, int size) {
  convert_string(dst, src, SC_UPPER, static_cast<std::int16_t>(size));
  dst[size - 1] = '\0';
}

// The first of the entries in use whose name equals `name` exactly, in the
// order the statements stood in the ddl file; nullptr when there is none.
template <typename Entry>
const Entry* find_entry(const Entry* entries, std::int16_t count, char (Entry::*key)[kNameSize],
                        const char* name) {
  for (int i = 0; i < count; ++i) {
    // The first characters compared before the call: most entries differ
    // there, and the tables hold up to 100 of them (see bench/README.md).
    const char* entry_name = entries[i].*key;
    if (entry_name[0] == name[0] && std::strcmp(entry_name, name) == 0) return &entries[i];
  }
  return nullptr;
}

const char* or_empty(const char* text) { return text != nullptr ? text : ""; }

}  // namespace

Generator::Generator(const Tables& tables, std::FILE* h_stream, std::FILE* i_stream,
                     const Reporter& reporter)
    : tables_(tables), h_stream_(h_stream), i_stream_(i_stream), reporter_(reporter) {}

void Generator::write_opening_lines(const char* guard_name, const char* h_include_name) {
  section_.begin(h_stream_);
  section_.line("#ifndef ", guard_name, "_H\t/* prevent multiple includes */\n");
  section_.line("#define ", guard_name, "_H\n\n");
  section_.line("/* libray headers */\n");
  section_.line("#include <vorla.h>\n\n");
  section_.end();
  section_.begin(i_stream_);
  section_.line("#ifndef ", guard_name, "_I\t/* prevent multiple includes */\n");
  section_.line("#define ", guard_name, "_I\n\n");
  section_.line("#include <quarn.h>\t/* ansi compatiblity macros */\n");
  section_.line("\n/* ansi headers */\n");
  section_.line("#ifdef AC_HDRS\n");
  section_.line("#include <stddef.h>\n");
  section_.line("#endif\n");
  section_.line("\n/* libray headers */\n");
  section_.line("#include <vorla.h>\n");
  section_.line("\n/* local headers */\n");
  section_.line("#include \"", h_include_name, "\"\n\n");
  section_.end();
}

void Generator::write_record(const char* record_name, const char* record_name_upper,
                             std::int16_t field_count, const FieldEntry* fields) {
  write_record_header(record_name, record_name_upper, field_count, fields);
  write_field_list(record_name, field_count, fields);
}

void Generator::write_closing_lines(const char* guard_name) {
  section_.begin(h_stream_);
  section_.line("#endif\t/* #ifndef ", guard_name, "_H */\n");
  section_.end();
  section_.begin(i_stream_);
  section_.line("#endif\t/* #ifndef ", guard_name, "_I */\n");
  section_.end();
}

void Generator::write_record_header(const char* record_name, const char* record_name_upper,
                                    std::int16_t field_count, const FieldEntry* fields) {
  const char* file_name = or_empty(data_file_name(record_name));
  compute_prefix(fields[0].name);
  section_.begin(h_stream_);
  section_.line("/* vorla name */\n");
  section_.line("#define ", record_name_upper, "\t\"", file_name, "\"\n\n");
  section_.line("/* record definition */\n");
  section_.line("typedef struct {\n");
  for (int i = 0; i < field_count; ++i) write_member(fields[i]);
  section_.line("} ", record_name, "_t;\n\n");
  section_.line("/* field names */\n");
  for (int i = 0; i < field_count; ++i) write_field_number(fields[i], i);
  section_.line("#define ", record_prefix_upper, "FLDC\t\t(", int{field_count}, ")\n\n");
  section_.line("/* field definition list */\n");
  section_.line("extern const vlfield_t ", record_prefix, "fldv[", record_prefix_upper, "FLDC];\n\n");
  section_.end();
}

void Generator::write_field_list(const char* record_name, std::int16_t field_count,
                                 const FieldEntry* fields) {
  section_.begin(i_stream_);
  section_.line("/* field definition list */\n");
  section_.line("const vlfield_t ", record_prefix, "fldv[] = {\n");
  // "REC_t, " stands in two lines of every field: built once for the record.
  constexpr std::string_view kTypeSuffix = "_t, ";
  char record_type[kNameSize + kTypeSuffix.size()];
  std::size_t name_length = strnlen(record_name, kNameSize - 1);
  std::memcpy(record_type, record_name, name_length);
  std::memcpy(record_type + name_length, kTypeSuffix.data(), kTypeSuffix.size());
  std::string_view type(record_type, name_length + kTypeSuffix.size());
  for (int i = 0; i < field_count; ++i) write_field_definition(type, fields[i]);
  section_.line("};\n\n");
  section_.end();
}

const char* Generator::data_file_name(const char* record_name) {
  const DataFileTable& table = tables_.data_files;
  if (const DataFileEntry* entry =
          find_entry(table.entries, table.count, &DataFileEntry::record, record_name))
    return entry->file_name;
  report_missing_data_file(reporter_, record_name);
  return nullptr;
}

const char* Generator::index_file_name(const char* field_name) {
  const IndexFileTable& table = tables_.index_files;
  if (const IndexFileEntry* entry =
          find_entry(table.entries, table.count, &IndexFileEntry::key_field, field_name))
    return entry->file_name;
  report_missing_index_file(reporter_, field_name);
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

// A user type has its own C type; a predefined type's comes from its row.
void Generator::write_member(const FieldEntry& field) {
  const char* c_type = field.c_type;
  if (c_type[0] == '\0' && field.predefined != nullptr) c_type = field.predefined->c_type;
  if (field.dimension[0] != '\0')
    section_.line("\t", c_type, " ", field.name, "[", field.dimension, "];\n");
  else
    section_.line("\t", c_type, " ", field.name, ";\n");
}

void Generator::write_field_number(const FieldEntry& field, int number) {
  // Upper-casing keeps the name's length.
  std::string_view name(field.name);
  std::string_view macro(field_macro_name(field.name), name.size());
  if (name.size() < kMacroColumnWidth)
    section_.line("#define ", macro, "\t\t(", number, ")\n");
  else
    section_.line("#define ", macro, "\t(", number, ")\n");
}

void Generator::write_field_definition(std::string_view record_type, const FieldEntry& field) {
  std::string_view name(field.name);
  section_.line("\t{offsetof(", record_type, name, "),\n");
  section_.line("\t sizeofm(", record_type, name, "),\n");
  section_.line("\t ", field.type_name, ",\n");
  if (field.flags & kKeyFlag) {
    const char* file_name = or_empty(index_file_name(field.name));
    if (field.flags & kUniqueFlag)
      section_.line("\t VL_FKEY | VL_FUNIQ,\n");
    else
      section_.line("\t VL_FKEY,\n");
    section_.line("\t \"", file_name, "\"\n");
  } else {
    section_.line("\t 0,\n");
    section_.line("\t \"\"\n");
  }
  section_.line("\t},\n");
}

}  // namespace ddl
