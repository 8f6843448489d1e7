// The checks that every name the outputs define means one thing, so that the
// outputs compile and no macro has two values.
#pragma once

#include <cstdint>

#include "ddl/name_table.h"
#include "ddl/record_names.h"
#include "ddl/reporter.h"
#include "ddl/tables.h"

namespace ddl {

// What a macro's text is.
enum class MacroText : std::uint8_t {
  none,       // the name is no macro
  guard,      // an include guard's empty text
  number,     // "(n)": a field macro or a count macro
  data_file,  // a data file name in quotes
  // An object-like macro of a header or of the program, such as a dimension:
  // no macro of the outputs has its text.
  foreign,
  function,  // a function-like macro of a header, expanded only before "("
};

// What a global name of the outputs is.
enum class Role : std::uint8_t { none, type, list, c_type, type_name };

// What a name means so far; a name that means nothing is new.
struct Meaning {
  MacroText macro = MacroText::none;
  Role role = Role::none;
  // The n of "(n)"; for a data file macro the place of its data file in its
  // table, -1 for a record without one (the text "").
  std::int16_t number = 0;
  // The record, counted from 1, whose field last defined this macro; 0 for
  // none.
  int field_macro_record = 0;
};

// A name that a check refused, and the message that says why.
struct NameClash {
  bool clashes = false;
  DdlError error = DdlError::name_already_defined;
  const char* name = nullptr;
  explicit operator bool() const { return clashes; }
};

// The names of the outputs so far, checked as each field and each record
// comes; the members, the field names, are checked but kept nowhere.
class NameSet {
 public:
  // Holds the include guards guard_name_H and guard_name_I (guard_name in
  // upper case, as the driver makes it). The data file macros' texts are the
  // file names in `data_files`, which outlives the set.
  NameSet(const char* guard_name, const DataFileTable& data_files);

  // The checks of field `index` of the record being parsed, whose earlier
  // fields stand before it in `fields` and whose field macro is `macro`. Its
  // names join the set as each check passes.
  NameClash add_field(const FieldEntry* fields, int index, const char* macro);
  // The checks of the record's own names at its final ";"; the next field
  // belongs to the next record.
  NameClash add_record(const RecordNames& names, int field_count);

 private:
  // A name's meaning, and the entry of the schema's own names that holds it
  // (nullptr for a name fixed before the schema, or a new one).
  struct Found {
    Meaning meaning;
    Meaning* own = nullptr;
    bool c_library = false;  // a name of the C library's headers
  };
  Found find(const HashedName& name);

  bool field_named_twice(const FieldEntry* fields, int index, const HashedName& macro);
  NameClash field_named_like_a_macro(const HashedName& name);
  NameClash define_macro(const HashedName& name, const Meaning& macro);
  NameClash define_global(const HashedName& name, Role role);
  NameClash take_c_type(const HashedName& c_type);
  NameClash take_type_name(const HashedName& type_name);
  NameClash take_dimension(const FieldEntry& field);
  bool same_text(const Meaning& a, const Meaning& b) const;
  const char* data_file_name(int number) const;

  NameTable<Meaning> own_;  // the names the schema's outputs define
  const DataFileTable& data_files_;
  int record_ = 1;  // the number of the record being parsed, from 1
};

}  // namespace ddl
