/*
 * Writes a schema's C text to two streams: the .h stream gets the macros, structs and extern
 * declarations, the .i stream the field lists built on them. The opening lines come first, then
 * the records, then the closing lines, as the include guards must enclose the rest. All text
 * passes through the one section_ buffer, so a section has to be ended before the next begins:
 * beginning resets the buffer and would drop unwritten text. A lookup that finds no file name is
 * reported and leaves an empty string in the output.
 */
#include "ddl/generator.h"

#include <cstring>


namespace ddl {

namespace {

// Field names shorter than this get one extra tab before their number, so
// that the numbers line up.
constexpr std::size_t kMacroColumnWidth = 8;
// Turns the null of a failed lookup into an empty text, since a line measures its text pieces up
// to their NUL.
const char* or_empty(const char* text) { return text != nullptr ? text : ""; }

}  // namespace

// The tables and the reporter are held by reference and must outlive the generator. The streams
// stay the caller's to close.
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

void Generator::write_record(const char* record_name, const RecordNames& names,
                             std::int16_t field_count, const FieldEntry* fields) {
  write_record_header(record_name, names, field_count, fields);
  write_field_list(names, field_count, fields);
}

void Generator::write_closing_lines(const char* guard_name) {
  section_.begin(h_stream_);
  section_.line("#endif\t/* #ifndef ", guard_name, "_H */\n");
  section_.end();
  section_.begin(i_stream_);
  section_.line("#endif\t/* #ifndef ", guard_name, "_I */\n");
  section_.end();
}

void Generator::write_record_header(const char* record_name, const RecordNames& names,
                                    std::int16_t field_count, const FieldEntry* fields) {
  const char* file_name = or_empty(data_file_name(record_name, names.data_file));
  section_.begin(h_stream_);
  section_.line("/* vorla name */\n");
  section_.line("#define ", names.data_file_macro, "\t\"", file_name, "\"\n\n");
  section_.line("/* record definition */\n");
  section_.line("typedef struct {\n");
  for (int i = 0; i < field_count; ++i) write_member(fields[i]);
  section_.line("} ", names.type, ";\n\n");
  section_.line("/* field names */\n");
  // The number is the field's position in the record. write_field_list walks the same array in the
  // same order, so a field's macro indexes its own element of the list; changing the order of one
  // loop alone would break that.
  for (int i = 0; i < field_count; ++i) write_field_number(fields[i], names.field_macros[i], i);
  section_.line("#define ", names.count_macro, "\t\t(", int{field_count}, ")\n\n");
  section_.line("/* field definition list */\n");
  section_.line("extern const vlfield_t ", names.list, "[", names.count_macro, "];\n\n");
  section_.end();
}

void Generator::write_field_list(const RecordNames& names, std::int16_t field_count,
                                 const FieldEntry* fields) {
  section_.begin(i_stream_);
  section_.line("/* field definition list */\n");
  section_.line("const vlfield_t ", names.list, "[] = {\n");
  // "REC_t, " stands in two lines of every field: built once for the record.
  constexpr std::string_view kSeparator = ", ";
  // The size of names.type counts its NUL, so even the longest type leaves room for the separator.
  // No NUL is added, as the view carries the length: type cust_t gives "cust_t, ", 8 characters,
  // and a field id then yields offsetof(cust_t, id).
  char record_type[sizeof names.type + kSeparator.size()];
  std::size_t type_length = std::strlen(names.type);
  std::memcpy(record_type, names.type, type_length);
  std::memcpy(record_type + type_length, kSeparator.data(), kSeparator.size());
  std::string_view type(record_type, type_length + kSeparator.size());
  for (int i = 0; i < field_count; ++i) write_field_definition(type, fields[i]);
  section_.line("};\n\n");
  section_.end();
}

const char* Generator::data_file_name(const char* record_name, int data_file) {
  // An index into the entries, found when the record's names were made; 0 is a valid entry and -1
  // means there is none.
  if (data_file >= 0) return tables_.data_files.entries[data_file].file_name;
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

// A user type has its own C type; a predefined type's comes from its row.
void Generator::write_member(const FieldEntry& field) {
  const char* c_type = field.c_type;
  if (c_type[0] == '\0' && field.predefined != nullptr) c_type = field.predefined->c_type;
  if (field.dimension[0] != '\0')
    section_.line("\t", c_type, " ", field.name, "[", field.dimension, "];\n");
  else
    section_.line("\t", c_type, " ", field.name, ";\n");
}

void Generator::write_field_number(const FieldEntry& field, const char* field_macro,
                                   int number) {
  // Upper-casing keeps the name's length.
  std::string_view name(field.name);
  std::string_view macro(field_macro, name.size());
  // With tab stops of 8, "#define " fills the first 8 columns. A name of 5 characters ends at
  // column 13 and two tabs lead to 24; one of 8 ends at 16 and a single tab leads to 24 too.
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
  // The unique flag counts only together with the key flag. A field that is no key gets 0 and an
  // empty file name without a lookup, so no missing index file is reported for it.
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
