// The names the outputs define, and the set of names a schema has defined so
// far: every generated name means one thing, so that the outputs compile and
// no macro has two values.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "ddl/limits.h"
#include "ddl/reporter.h"
#include "ddl/tables.h"

namespace ddl {

// The names one record's sections define. They are made here alone; the
// checks and the generator both read them.
struct RecordNames {
  char data_file_macro[kNameSize];  // the record name upper-cased
  char type[kNameSize + 2];         // name_t
  char prefix[kPrefixSize];         // cu for a first field cu_id
  char prefix_upper[kPrefixSize];
  char count_macro[kPrefixSize + 4];  // CUFLDC
  char list[kPrefixSize + 4];         // cufldv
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

// A name that a check refused, and the message that says why.
struct NameClash {
  bool clashes = false;
  DdlError error = DdlError::name_already_defined;
  const char* name = nullptr;
  explicit operator bool() const { return clashes; }
};

// What the outputs' names mean so far: a name may be a macro (with its
// text) or a global name (with its role). The members, the field names,
// need no entries of their own (see add_field).
class NameSet {
 public:
  // Holds the include guards guard_name_H and guard_name_I (guard_name in
  // upper case, as the driver makes it), and the names the outputs take
  // from the standard and the library's headers. The data file macros'
  // texts are the file names in `data_files`, which outlives the set.
  NameSet(const char* guard_name, const DataFileTable& data_files);

  // The checks of field `index` of the record being parsed, whose earlier
  // fields stand before it in `fields` and whose field macro is `macro`. Its
  // names join the set as each check passes.
  NameClash add_field(const FieldEntry* fields, int index, const char* macro);
  // The checks of the record's own names at its final ";"; the next field
  // belongs to the next record.
  NameClash add_record(const RecordNames& names, int field_count);

 private:
  enum class Role : unsigned char { none, type, list, ctype, type_name };
  // What a macro's text is made of: "" for the guards, the library's own
  // text, "(n)", or a data file name in quotes. With a number, the n of
  // "(n)" or the place of the data file in its table (-1 for a record
  // without one: ""), it tells the text.
  enum class Text : unsigned char { none, empty, library, number, data_file };
  // A slot of the table: a name, by its hash and its place in texts_, and
  // what it means. A macro name's entry also tells what the names that
  // upper-case to it are: a keyword, a field of the record being parsed.
  // All zero, it is a free slot, and a new name's entry means nothing yet.
  struct Entry {
    std::uint32_t hash;
    std::uint32_t text;
    std::uint8_t length;  // 0 for a free slot: no name is empty
    Text macro;           // none when the name is no macro
    Role role;
    // 1 + the place in the keyword table of the keyword that upper-cases to
    // this name; 0 when none does.
    unsigned char keyword;
    std::int16_t macro_number;
    int macro_of_record;  // the last record with a field macro of this name; 0 for none
  };

  Entry& meaning(const char* name);
  Entry& add(Entry& entry, std::uint32_t hash, const char* name, std::size_t length);
  Entry& free_slot(std::uint32_t hash);
  void make_room(std::size_t names);
  void grow();
  // The check that every macro gets: no member, no global name, and no other
  // text as a macro; on success the name is a macro with this text.
  bool define_macro(Entry& meaning, Text text, int number = 0);
  bool same_text(const Entry& meaning, Text text, int number) const;
  const char* data_file_name(int number) const;
  bool define_global(Entry& meaning, Role role);

  const DataFileTable& data_files_;
  int record_ = 1;  // the number of the record being parsed, from 1
  // The names, found by their hash from its slot on (open addressing): a
  // power of two of slots, at most half of them taken, so that the search
  // for a name soon meets it or a free slot.
  std::vector<Entry> slots_;
  std::size_t taken_ = 0;
  std::vector<char> texts_;  // the names one after another, unterminated
};

}  // namespace ddl
