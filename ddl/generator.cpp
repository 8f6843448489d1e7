/*
 * Turns a parsed record into C text: a struct, its field numbers and an extern declaration for the
 * .h output, and the matching array of field definitions for the .i output. Each writing method
 * wraps the generator's one buffer in a SectionText, adds lines and ends with write_out(), so a
 * section must be written out before the next is begun. File names are looked up while the text is
 * being made; a lookup marks its statement used, or reports that there is none, and the text then
 * carries an empty name and goes on.
 */
#include "ddl/generator.h"

#include <charconv>
#include <cstring>
#include <string_view>

#include "ddl/limits.h"

namespace ddl {

// The text of one section, collected in the generator's buffer and handed to
// its stream in large blocks. Each call of line() appends one line of output, written as
// its literal text and its values in the order they stand in it; a value is
// a text, inserted unchanged, or an int, in decimal. Every piece is far
// shorter than the buffer: a literal, a name from the tables, or the .h
// output's own name, which a file system holds in a few hundred bytes.
class SectionText {
 public:
  SectionText(std::FILE* stream, char (&text)[kSectionBufferSize]) : stream_(stream), text_(text) {}
  template <typename... Pieces>
  void line(const Pieces&... pieces) {
    (put(pieces), ...);
  }
  // Must be called at the end of a section: there is no destructor to do it, and text still in the
  // buffer would be lost. The result of fwrite is dropped here; a failed write shows in the
  // stream's error indicator.
  void write_out() {
    std::fwrite(text_, 1, length_, stream_);
    length_ = 0;
  }

 private:
  void put(std::string_view text) {
    // A piece is never split: with 16380 bytes collected, one of 4 still fits, while one of 5
    // first sends the 16380 on. Nothing is checked after that, so a piece longer than the whole
    // buffer would overrun it.
    if (text.size() > sizeof text_ - length_) write_out();
    std::memcpy(text_ + length_, text.data(), text.size());
    length_ += text.size();
  }
  void put(const char* text) { put(std::string_view(text)); }
  void put(int number) {
    char digits[16];
    // to_chars adds no NUL, so the length comes from its end pointer.
    std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, number);
    put(std::string_view(digits, std::size_t(end.ptr - digits)));
  }

  std::FILE* stream_;
  // A reference to the array, not a pointer, so that sizeof in put() gives the buffer's full size.
  char (&text_)[kSectionBufferSize];
  std::size_t length_ = 0;
};

namespace {

// Field names shorter than this get one extra tab before their number, so
// that the numbers line up.
constexpr std::size_t kMacroColumnWidth = 8;

// put() measures its text up to the NUL and so can't take nullptr.
const char* or_empty(const char* text) { return text != nullptr ? text : ""; }

// A predefined type's C type comes from its row; a user type has its own.
void write_member(SectionText& section, const FieldEntry& field) {
  const char* c_type = field.predefined != nullptr ? field.predefined->c_type : field.c_type;
  if (field.dimension[0] != '\0')
    section.line("\t", c_type, " ", field.name, "[", field.dimension, "];\n");
  else
    section.line("\t", c_type, " ", field.name, ";\n");
}

void write_field_number(SectionText& section, const FieldEntry& field, const char* field_macro,
                        int number) {
  // The width is measured on the field's name, not on the macro that is written: a name of 7
  // characters gets two tabs, one of 8 gets a single tab.
  if (std::strlen(field.name) < kMacroColumnWidth)
    section.line("#define ", field_macro, "\t\t(", number, ")\n");
  else
    section.line("#define ", field_macro, "\t(", number, ")\n");
}

}  // namespace

Generator::Generator(Tables& tables, const Outputs& outputs, const Reporter& reporter)
    : tables_(tables), outputs_(outputs), reporter_(reporter) {}

void Generator::write_opening_lines(const char* guard_name, const char* h_include_name) {
  SectionText h(outputs_[h_output].stream, section_text_);
  h.line("#ifndef ", guard_name, "_H\t/* prevent multiple includes */\n");
  h.line("#define ", guard_name, "_H\n\n");
  h.line("/* libray headers */\n");
  h.line("#include <vorla.h>\n\n");
  h.write_out();
  SectionText i(outputs_[i_output].stream, section_text_);
  i.line("#ifndef ", guard_name, "_I\t/* prevent multiple includes */\n");
  i.line("#define ", guard_name, "_I\n\n");
  i.line("#include <quarn.h>\t/* ansi compatiblity macros */\n");
  i.line("\n/* ansi headers */\n");
  i.line("#ifdef AC_HDRS\n");
  i.line("#include <stddef.h>\n");
  i.line("#endif\n");
  i.line("\n/* libray headers */\n");
  i.line("#include <vorla.h>\n");
  i.line("\n/* local headers */\n");
  // The arrays that follow apply offsetof to the record types, so the .h output has to be included
  // ahead of them.
  i.line("#include \"", h_include_name, "\"\n\n");
  i.write_out();
}

void Generator::write_record(const char* record_name, const RecordNames& names,
                             std::int16_t field_count, const FieldEntry* fields) {
  // This order also puts the report of a missing data file before those of the record's missing
  // index files.
  write_record_header(record_name, names, field_count, fields);
  write_field_list(names, field_count, fields);
}

void Generator::write_closing_lines(const char* guard_name) {
  SectionText h(outputs_[h_output].stream, section_text_);
  h.line("#endif\t/* #ifndef ", guard_name, "_H */\n");
  h.write_out();
  SectionText i(outputs_[i_output].stream, section_text_);
  i.line("#endif\t/* #ifndef ", guard_name, "_I */\n");
  i.write_out();
}

void Generator::write_record_header(const char* record_name, const RecordNames& names,
                                    std::int16_t field_count, const FieldEntry* fields) {
  const char* file_name = or_empty(data_file_name(record_name, names.data_file));
  SectionText section(outputs_[h_output].stream, section_text_);
  section.line("/* vorla name */\n");
  section.line("#define ", names.data_file_macro, "\t\"", file_name, "\"\n\n");
  section.line("/* record definition */\n");
  section.line("typedef struct {\n");
  for (int i = 0; i < field_count; ++i) write_member(section, fields[i]);
  section.line("} ", names.type, ";\n\n");
  section.line("/* field names */\n");
  // A field's number is its index in the array of the .i output, since both are made in the order
  // of `fields`: three fields get 0, 1 and 2, and the count macro 3.
  for (int i = 0; i < field_count; ++i)
    write_field_number(section, fields[i], names.field_macros[i], i);
  section.line("#define ", names.count_macro, "\t\t(", int{field_count}, ")\n\n");
  section.line("/* field definition list */\n");
  section.line("extern const vlfield_t ", names.list, "[", names.count_macro, "];\n\n");
  section.write_out();
}

void Generator::write_field_list(const RecordNames& names, std::int16_t field_count,
                                 const FieldEntry* fields) {
  SectionText section(outputs_[i_output].stream, section_text_);
  section.line("/* field definition list */\n");
  section.line("const vlfield_t ", names.list, "[] = {\n");
  for (int i = 0; i < field_count; ++i) write_field_definition(section, names.type, fields[i]);
  section.line("};\n\n");
  section.write_out();
}

const char* Generator::data_file_name(const char* record_name, int data_file) {
  // 0 is a valid place in the table; a negative one means that the record has no data file
  // statement.
  if (data_file >= 0) {
    DataFileEntry& entry = tables_.data_files.entries[data_file];
    entry.used = true;
    return entry.file_name;
  }
  report_missing_data_file(reporter_, record_name);
  return nullptr;
}

// The search goes by the field's name alone, so key fields of the same name in two records get the
// same index file.
const char* Generator::index_file_name(const char* field_name) {
  IndexFileTable& table = tables_.index_files;
  if (IndexFileEntry* entry =
          find_entry(table.entries, table.count, &IndexFileEntry::key_field, field_name)) {
    entry->used = true;
    return entry->file_name;
  }
  report_missing_index_file(reporter_, field_name);
  return nullptr;
}

void Generator::write_field_definition(SectionText& section, const char* record_type,
                                       const FieldEntry& field) {
  section.line("\t{offsetof(", record_type, ", ", field.name, "),\n");
  section.line("\t sizeofm(", record_type, ", ", field.name, "),\n");
  section.line("\t ", field.type_name, ",\n");
  // Only a key field looks up an index file, so other fields never cause a report. The unique flag
  // counts only together with the key flag; without the latter the entry gets 0 and an empty name,
  // which keeps the same number of initializers in every entry.
  if (field.flags & kKeyFlag) {
    const char* file_name = or_empty(index_file_name(field.name));
    if (field.flags & kUniqueFlag)
      section.line("\t VL_FKEY | VL_FUNIQ,\n");
    else
      section.line("\t VL_FKEY,\n");
    section.line("\t \"", file_name, "\"\n");
  } else {
    section.line("\t 0,\n");
    section.line("\t \"\"\n");
  }
  section.line("\t},\n");
}

}  // namespace ddl
