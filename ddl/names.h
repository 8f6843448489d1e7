// The names the outputs define, and the set of names a schema has defined so
// far: every generated name means one thing, so that the outputs compile and
// no macro has two values.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ddl/limits.h"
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
  const char* data_file_name;  // the record's data file, nullptr when it has none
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
  const char* message = nullptr;  // a format with one %s, nullptr when there is no clash
  const char* name = nullptr;
  explicit operator bool() const { return message != nullptr; }
};

// What the outputs' names mean so far: a name may be a macro (with its
// text) or a global name (with its role). The members, the field names,
// need no entries of their own (see add_field).
class NameSet {
 public:
  // Holds the include guards guard_name_H and guard_name_I (guard_name in
  // upper case, as the driver makes it), and the names the outputs take
  // from the standard and the library's headers.
  explicit NameSet(const char* guard_name);

  // The checks of field `index` of the record being parsed, whose earlier
  // fields stand before it in `fields` and whose field macro is `macro`. Its
  // names join the set as each check passes.
  NameClash add_field(const FieldEntry* fields, int index, const char* macro);
  // The checks of the record's own names at its final ";"; the next field
  // belongs to the next record.
  NameClash add_record(const RecordNames& names, int field_count);

 private:
  enum class Role : unsigned char { none, type, list, ctype, type_name };
  static constexpr int kNoRecord = -1;
  // A macro's text, told by what it is made of: "" for the guards, the
  // library's own, "(n)" by its number, a data file macro's by the file name.
  struct MacroText {
    enum class Kind : unsigned char { none, empty, library, number, data_file };
    Kind kind = Kind::none;
    int number = 0;
    const char* file_name = nullptr;  // in the data file table; "" for a record without one
    bool operator==(const MacroText& other) const;
  };
  // What a name means; a macro name's entry also tells what the names that
  // upper-case to it are: a keyword, a field of the record being parsed.
  struct Meaning {
    MacroText macro = {};  // of kind none when the name is no macro
    int macro_of_record = kNoRecord;  // the last record with a field macro of this name
    Role role = Role::none;
    // 1 + the place in the keyword table of the keyword that upper-cases to
    // this name; 0 when none does.
    unsigned char keyword = 0;
  };
  // Names are short: a multiply and a rotation per eight bytes spread them
  // well enough.
  struct NameHash {
    std::size_t operator()(std::string_view name) const {
      std::uint64_t hash = name.size();
      std::size_t at = 0;
      for (; at + 8 <= name.size(); at += 8) hash = mix(hash, word(name.data() + at, 8));
      if (at < name.size()) hash = mix(hash, word(name.data() + at, name.size() - at));
      return std::size_t(hash ^ (hash >> 29));
    }
    static std::uint64_t word(const char* bytes, std::size_t count) {
      std::uint64_t value = 0;
      std::memcpy(&value, bytes, count);
      return value;
    }
    static std::uint64_t mix(std::uint64_t hash, std::uint64_t value) {
      hash = (hash ^ value) * 0x9E3779B97F4A7C15u;
      return (hash << 31) | (hash >> 33);
    }
  };

  Meaning& meaning(std::string_view name);
  // The check that every macro gets: no member, no global name, and no other
  // text as a macro; on success the name is a macro with this text.
  bool define_macro(Meaning& meaning, const MacroText& text);
  bool define_global(Meaning& meaning, Role role);
  std::string_view keep(std::string_view text);

  std::unordered_map<std::string_view, Meaning, NameHash> names_;
  int record_ = 0;  // the number of the record being parsed, from 0
  // The texts of the names, in blocks that never move.
  std::vector<std::unique_ptr<char[]>> blocks_;
  std::size_t block_used_ = 0;
};

}  // namespace ddl
