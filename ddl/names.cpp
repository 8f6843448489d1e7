#include "ddl/names.h"

#include <cstdio>
#include <cstring>

namespace ddl {

namespace {

struct Keyword {
  std::string_view name;
};

// The keywords of C89 to C17: no field may be named so.
constexpr Keyword kKeywords[] = {{"_Alignas"},      {"_Alignof"},  {"_Atomic"},
                                 {"_Bool"},         {"_Complex"},  {"_Generic"},
                                 {"_Imaginary"},    {"_Noreturn"}, {"_Static_assert"},
                                 {"_Thread_local"}, {"auto"},      {"break"},
                                 {"case"},          {"char"},      {"const"},
                                 {"continue"},      {"default"},   {"do"},
                                 {"double"},        {"else"},      {"enum"},
                                 {"extern"},        {"float"},     {"for"},
                                 {"goto"},          {"if"},        {"inline"},
                                 {"int"},           {"long"},      {"register"},
                                 {"restrict"},      {"return"},    {"short"},
                                 {"signed"},        {"sizeof"},    {"static"},
                                 {"struct"},        {"switch"},    {"typedef"},
                                 {"union"},         {"unsigned"},  {"void"},
                                 {"volatile"},      {"while"}};
constexpr FixedNameTable kKeywordTable(kKeywords);

struct FixedName {
  std::string_view name;
  Meaning meaning;
};

constexpr Meaning kLibraryMacro = {MacroText::library};
constexpr Meaning kLibraryType = {MacroText::none, Role::type};

// The names the outputs take from <stddef.h> and the library's headers.
constexpr FixedName kLibraryNames[] = {{"AC_HDRS", kLibraryMacro},  {"NULL", kLibraryMacro},
                                       {"VL_FKEY", kLibraryMacro},  {"VL_FUNIQ", kLibraryMacro},
                                       {"ptrdiff_t", kLibraryType}, {"size_t", kLibraryType},
                                       {"vlfield_t", kLibraryType}, {"wchar_t", kLibraryType}};
constexpr FixedNameTable kLibraryTable(kLibraryNames);

NameClash refuse(DdlError error, const char* name) { return {true, error, name}; }

NameClash already_defined(const HashedName& name) {
  // Every name a check is given is a NUL-terminated text.
  return refuse(DdlError::name_already_defined, name.text.data());
}

bool is_keyword(const HashedName& name) { return kKeywordTable.find(name) != nullptr; }

}  // namespace

NameSet::NameSet(const char* guard_name, const DataFileTable& data_files)
    : data_files_(data_files) {
  char guard[kNameSize + 2];
  for (const char* suffix : {"_H", "_I"}) {
    std::snprintf(guard, sizeof guard, "%s%s", guard_name, suffix);
    define_macro(HashedName(guard), {MacroText::guard});
  }
}

NameClash NameSet::add_field(const FieldEntry* fields, int index, const char* macro) {
  const FieldEntry& field = fields[index];
  const HashedName name(field.name);
  const HashedName macro_name(macro);
  if (is_keyword(name)) return refuse(DdlError::field_name_is_keyword, field.name);
  if (field_named_twice(fields, index, macro_name))
    return refuse(DdlError::field_name_used_twice, field.name);
  if (NameClash clash = field_named_like_a_macro(name)) return clash;
  if (field.c_type[0] != '\0') {
    if (NameClash clash = take_c_type(HashedName(field.c_type))) return clash;
    if (NameClash clash = take_type_name(HashedName(field.type_name))) return clash;
  }
  // A field named like its macro: the macro would rename its member.
  if (name.text == macro_name.text) return already_defined(macro_name);
  return define_macro(macro_name, {MacroText::number, Role::none, std::int16_t(index), record_});
}

NameClash NameSet::add_record(const RecordNames& names, int field_count) {
  const Meaning data_file_macro = {MacroText::data_file, Role::none, std::int16_t(names.data_file)};
  const Meaning count_macro = {MacroText::number, Role::none, std::int16_t(field_count)};
  if (NameClash clash = define_macro(HashedName(names.data_file_macro), data_file_macro))
    return clash;
  if (NameClash clash = define_global(HashedName(names.type), Role::type)) return clash;
  if (NameClash clash = define_macro(HashedName(names.count_macro), count_macro)) return clash;
  if (NameClash clash = define_global(HashedName(names.list), Role::list)) return clash;
  ++record_;
  return {};
}

// The schema's own names first: most names a check meets are new or its own.
NameSet::Found NameSet::find(const HashedName& name) {
  if (Meaning* own = own_.find(name)) return {*own, own};
  if (const FixedName* fixed = kLibraryTable.find(name)) return {fixed->meaning};
  return {};
}

// A field of the record being parsed has this field's macro; whether it has
// this field's name, or one that differs in case alone, tells the messages
// apart.
bool NameSet::field_named_twice(const FieldEntry* fields, int index, const HashedName& macro) {
  const Meaning* as_macro = own_.find(macro);
  if (as_macro == nullptr || as_macro->field_macro_record != record_) return false;
  for (int k = 0; k < index; ++k) {
    if (std::strcmp(fields[k].name, fields[index].name) == 0) return true;
  }
  return false;
}

// A member named like a macro would be renamed by it.
NameClash NameSet::field_named_like_a_macro(const HashedName& name) {
  if (find(name).meaning.macro != MacroText::none) return already_defined(name);
  return {};
}

// A macro may not rename a global name, nor be defined again with another
// text. Defined again with its text, a field macro belongs to this record.
NameClash NameSet::define_macro(const HashedName& name, const Meaning& macro) {
  Found found = find(name);
  if (found.meaning.role != Role::none) return already_defined(name);
  if (found.meaning.macro == MacroText::none) {
    own_.insert(name, macro);
    return {};
  }
  if (!same_text(found.meaning, macro)) return already_defined(name);
  // No fixed macro has a text of the outputs, so the name is the schema's own.
  found.own->field_macro_record = macro.field_macro_record;
  return {};
}

// A record's type or list: a name that means nothing yet.
NameClash NameSet::define_global(const HashedName& name, Role role) {
  Found found = find(name);
  if (found.meaning.macro != MacroText::none || found.meaning.role != Role::none)
    return already_defined(name);
  own_.insert(name, {MacroText::none, role});
  return {};
}

// A C type may be a type, a record's or a header's, or a C type again; no
// macro, list or type name.
NameClash NameSet::take_c_type(const HashedName& c_type) {
  Found found = find(c_type);
  const Role role = found.meaning.role;
  if (found.meaning.macro != MacroText::none || role == Role::list || role == Role::type_name)
    return already_defined(c_type);
  if (role == Role::none) own_.insert(c_type, {MacroText::none, Role::c_type});
  return {};
}

// A type name may only be a type name again.
NameClash NameSet::take_type_name(const HashedName& type_name) {
  Found found = find(type_name);
  const Role role = found.meaning.role;
  if (found.meaning.macro != MacroText::none || (role != Role::none && role != Role::type_name))
    return already_defined(type_name);
  if (role == Role::none) own_.insert(type_name, {MacroText::none, Role::type_name});
  return {};
}
// Two data file macros have one text when their file names are one, a
// record without a data file having "" as its name.
bool NameSet::same_text(const Meaning& a, const Meaning& b) const {
  if (a.macro != b.macro) return false;
  if (a.macro != MacroText::data_file) return a.number == b.number;
  return std::strcmp(data_file_name(a.number), data_file_name(b.number)) == 0;
}

const char* NameSet::data_file_name(int number) const {
  return number >= 0 ? data_files_.entries[number].file_name : "";
}

}  // namespace ddl
