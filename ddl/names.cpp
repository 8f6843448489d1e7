#include "ddl/names.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <limits>
#include <new>
#include <string_view>

#include "ddl/convert.h"

namespace ddl {

namespace {

// The record prefix holds at most this many characters of the first field.
constexpr std::size_t kPrefixLength = kPrefixSize - 1;
// An entry holds a name's length in a byte, a field macro being the longest
// name, and a macro's number in 16 bits.
static_assert(kMacroNameSize - 1 <= std::numeric_limits<std::uint8_t>::max());
static_assert(kMaxFields <= std::numeric_limits<std::int16_t>::max() &&
              kMaxDataFiles <= std::numeric_limits<std::int16_t>::max());

// The most names a field adds (its macro, C type and type name) and a
// record (its data file macro, type, count macro and list).
constexpr std::size_t kNamesOfAField = 3;
constexpr std::size_t kNamesOfARecord = 4;
// The slots the set starts with: room for the names it holds from the
// start and for a small schema's.
constexpr std::size_t kFirstSlots = 256;

// The keywords of C89 to C17: no field may be named so.
constexpr const char* kKeywords[] = {
    "auto",     "break",    "case",     "char",          "const",        "continue",
    "default",  "do",       "double",   "else",          "enum",         "extern",
    "float",    "for",      "goto",     "if",            "inline",       "int",
    "long",     "register", "restrict", "return",        "short",        "signed",
    "sizeof",   "static",   "struct",   "switch",        "typedef",      "union",
    "unsigned", "void",     "volatile", "while",         "_Alignas",     "_Alignof",
    "_Atomic",  "_Bool",    "_Complex", "_Generic",      "_Imaginary",   "_Noreturn",
    "_Static_assert", "_Thread_local"};

// Macros the outputs use from <stddef.h> and the library's headers, and the
// types they name there.
constexpr const char* kLibraryMacros[] = {"NULL", "VL_FKEY", "VL_FUNIQ", "AC_HDRS"};
constexpr const char* kLibraryTypes[] = {"size_t", "ptrdiff_t", "wchar_t", "vlfield_t"};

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

NameClash refuse(DdlError error, const char* name) { return {true, error, name}; }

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

NameSet::NameSet(const char* guard_name, const DataFileTable& data_files)
    : data_files_(data_files), slots_(kFirstSlots) {
  make_room(2 + std::size(kKeywords) + std::size(kLibraryMacros) + std::size(kLibraryTypes));
  char guard[kNameSize + 2];
  for (const char* suffix : {"_H", "_I"}) {
    join(guard, guard_name, suffix);
    define_macro(meaning(guard), Text::empty);
  }
  char upper[kMacroNameSize];
  for (std::size_t k = 0; k < std::size(kKeywords); ++k) {
    make_field_macro(upper, kKeywords[k]);
    meaning(upper).keyword = static_cast<unsigned char>(k + 1);
  }
  for (const char* macro : kLibraryMacros) define_macro(meaning(macro), Text::library);
  for (const char* type : kLibraryTypes) meaning(type).role = Role::type;
}

// Every macro is an upper-cased name (the guards, the library's macros and
// the outputs' own), so a name with a lower-case letter is no macro; and a
// field name without one is its own field macro, which the last check refuses,
// so no accepted field is named like a macro. All the checks of the field name
// are therefore made on the entry of its field macro, in one lookup.
NameClash NameSet::add_field(const FieldEntry* fields, int index, const char* macro) {
  make_room(kNamesOfAField);
  const FieldEntry& field = fields[index];
  Entry& as_macro = meaning(macro);
  if (as_macro.keyword != 0 && std::strcmp(kKeywords[as_macro.keyword - 1], field.name) == 0)
    return refuse(DdlError::field_name_is_keyword, field.name);
  if (as_macro.macro_of_record == record_) {
    for (int k = 0; k < index; ++k) {
      if (std::strcmp(fields[k].name, field.name) == 0)
        return refuse(DdlError::field_name_used_twice, field.name);
    }
  }
  // Most field names begin with a lower-case letter, where they already
  // differ from their macro.
  const bool own_macro = field.name[0] == macro[0] && std::strcmp(field.name, macro) == 0;
  if (own_macro && as_macro.macro != Text::none)
    return refuse(DdlError::name_already_defined, field.name);

  if (field.c_type[0] != '\0') {
    Entry& as_c_type = meaning(field.c_type);
    if (as_c_type.macro != Text::none || as_c_type.role == Role::list ||
        as_c_type.role == Role::type_name)
      return refuse(DdlError::name_already_defined, field.c_type);
    if (as_c_type.role == Role::none) as_c_type.role = Role::ctype;
    Entry& as_type_name = meaning(field.type_name);
    if (as_type_name.macro != Text::none ||
        (as_type_name.role != Role::none && as_type_name.role != Role::type_name))
      return refuse(DdlError::name_already_defined, field.type_name);
    as_type_name.role = Role::type_name;
  }

  if (own_macro || !define_macro(as_macro, Text::number, index))
    return refuse(DdlError::name_already_defined, macro);
  as_macro.macro_of_record = record_;
  return {};
}

NameClash NameSet::add_record(const RecordNames& names, int field_count) {
  make_room(kNamesOfARecord);
  if (!define_macro(meaning(names.data_file_macro), Text::data_file, names.data_file))
    return refuse(DdlError::name_already_defined, names.data_file_macro);
  if (!define_global(meaning(names.type), Role::type))
    return refuse(DdlError::name_already_defined, names.type);
  if (!define_macro(meaning(names.count_macro), Text::number, field_count))
    return refuse(DdlError::name_already_defined, names.count_macro);
  if (!define_global(meaning(names.list), Role::list))
    return refuse(DdlError::name_already_defined, names.list);
  ++record_;
  return {};
}

// The entry of a name, a new one that means nothing yet when the name is
// new. The name is read once, for its hash (FNV-1a) and its length.
NameSet::Entry& NameSet::meaning(const char* name) {
  std::uint32_t hash = 2166136261u;
  std::size_t length = 0;
  for (; name[length] != '\0'; ++length)
    hash = (hash ^ static_cast<unsigned char>(name[length])) * 16777619u;
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
    Entry& entry = slots_[at];
    if (entry.length == 0) return add(entry, hash, name, length);
    if (entry.hash == hash && entry.length == length &&
        std::memcmp(texts_.data() + entry.text, name, length) == 0)
      return entry;
  }
}

// The name's entry in the free slot where its search ended; the table has
// room for it (see make_room).
NameSet::Entry& NameSet::add(Entry& entry, std::uint32_t hash, const char* name,
                             std::size_t length) {
  // A name's place is kept in 32 bits; a set of more names than that holds
  // is as full as one with no more storage.
  if (texts_.size() > std::numeric_limits<std::uint32_t>::max() - length) throw std::bad_alloc();
  const auto text = static_cast<std::uint32_t>(texts_.size());
  texts_.insert(texts_.end(), name, name + length);
  entry.hash = hash;
  entry.text = text;
  entry.length = static_cast<std::uint8_t>(length);
  ++taken_;
  return entry;
}

// Room for this many new names: the table grows before an action holds
// any entry, as growing moves them all.
void NameSet::make_room(std::size_t names) {
  while (2 * (taken_ + names) > slots_.size()) grow();
}

// Twice the slots, each name moved to its place among them.
void NameSet::grow() {
  std::vector<Entry> old(slots_.size() * 2);
  old.swap(slots_);
  for (const Entry& entry : old) {
    if (entry.length != 0) free_slot(entry.hash) = entry;
  }
}

// The first free slot from the hash's own on.
NameSet::Entry& NameSet::free_slot(std::uint32_t hash) {
  const std::size_t mask = slots_.size() - 1;
  std::size_t at = hash & mask;
  while (slots_[at].length != 0) at = (at + 1) & mask;
  return slots_[at];
}

bool NameSet::define_macro(Entry& meaning, Text text, int number) {
  if (meaning.role != Role::none) return false;
  if (meaning.macro != Text::none) return same_text(meaning, text, number);
  meaning.macro = text;
  meaning.macro_number = static_cast<std::int16_t>(number);
  return true;
}

// Two data file macros have one text when their file names are one, a
// record without a data file having "" as its name.
bool NameSet::same_text(const Entry& meaning, Text text, int number) const {
  if (meaning.macro != text) return false;
  if (text != Text::data_file) return meaning.macro_number == number;
  return std::strcmp(data_file_name(meaning.macro_number), data_file_name(number)) == 0;
}

const char* NameSet::data_file_name(int number) const {
  return number >= 0 ? data_files_.entries[number].file_name : "";
}

// A record's type or list: a name that means nothing yet.
bool NameSet::define_global(Entry& meaning, Role role) {
  if (meaning.macro != Text::none || meaning.role != Role::none) return false;
  meaning.role = role;
  return true;
}

}  // namespace ddl
