#include "ddl/names.h"

#include <cstdio>
#include <cstring>

#include "ddl/fixed_names.h"

namespace ddl {

namespace {

// The keywords of C89 to C23: no field may be named so.
constexpr std::string_view kKeywords[] = {
    "auto",        "break",      "case",           "char",
    "const",       "continue",   "default",        "do",
    "double",      "else",       "enum",           "extern",
    "float",       "for",        "goto",           "if",
    "inline",      "int",        "long",           "register",
    "restrict",    "return",     "short",          "signed",
    "sizeof",      "static",     "struct",         "switch",
    "typedef",     "union",      "unsigned",       "void",
    "volatile",    "while",      "_Alignas",       "_Alignof",
    "_Atomic",     "_Bool",      "_Complex",       "_Generic",
    "_Imaginary",  "_Noreturn",  "_Static_assert", "_Thread_local",
    "alignas",     "alignof",    "bool",           "constexpr",
    "false",       "nullptr",    "static_assert",  "thread_local",
    "true",        "typeof",     "typeof_unqual",  "_BitInt",
    "_Decimal128", "_Decimal32", "_Decimal64"};
constexpr FixedNameTable kKeywordTable(kKeywords);

// The keywords a C type of one word may be: the specifiers of the
// language's own types.
constexpr std::string_view kTypeSpecifiers[] = {"char",   "short",  "int",      "long",  "float",
                                                "double", "signed", "unsigned", "_Bool", "bool"};
constexpr FixedNameTable kTypeSpecifierTable(kTypeSpecifiers);

constexpr Meaning kObjectMacro = {MacroText::foreign};
constexpr Meaning kFunctionMacro = {MacroText::function};
constexpr Meaning kType = {MacroText::none, Role::type};

Meaning meaning_of(NameKind kind) {
  switch (kind) {
    case NameKind::object_macro:
      return kObjectMacro;
    case NameKind::function_macro:
      return kFunctionMacro;
    case NameKind::type:
      break;
  }
  return kType;
}

// A macro that renames every use of its name, not only those before "(".
bool is_object_macro(MacroText macro) {
  return macro != MacroText::none && macro != MacroText::function;
}

// A macro the outputs define.
bool is_output_macro(MacroText macro) {
  return macro == MacroText::guard || macro == MacroText::number || macro == MacroText::data_file;
}

NameClash refuse(DdlError error, const char* name) { return {true, error, name}; }

// Every name a check is given is a NUL-terminated text.
NameClash already_defined(const HashedName& name, bool by_c_library = false) {
  return refuse(by_c_library ? DdlError::name_defined_by_c_library : DdlError::name_already_defined,
                name.text.data());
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
  const Meaning field_macro = {MacroText::number, Role::none, std::int16_t(index), record_};
  if (NameClash clash = define_macro(macro_name, field_macro)) return clash;
  if (field.dimension[0] != '\0') return take_dimension(field);
  return {};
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
  if (const FixedName* fixed = find_fixed_name(name))
    return {meaning_of(fixed->kind), nullptr, fixed->c_library};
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

// A member named like an object-like macro would be renamed by it.
NameClash NameSet::field_named_like_a_macro(const HashedName& name) {
  Found found = find(name);
  if (is_object_macro(found.meaning.macro)) return already_defined(name, found.c_library);
  return {};
}

// A macro may not rename a global name, nor be defined again with another
// text. Defined again with its text, a field macro belongs to this record.
NameClash NameSet::define_macro(const HashedName& name, const Meaning& macro) {
  Found found = find(name);
  if (found.meaning.role != Role::none) return already_defined(name, found.c_library);
  if (found.meaning.macro == MacroText::none) {
    own_.insert(name, macro);
    return {};
  }
  if (!same_text(found.meaning, macro)) return already_defined(name, found.c_library);
  // No fixed macro has a text of the outputs, so the name is the schema's own.
  found.own->field_macro_record = macro.field_macro_record;
  return {};
}

// A record's type or list: a name that means nothing yet, or a function-like
// macro, which its uses never meet.
NameClash NameSet::define_global(const HashedName& name, Role role) {
  Found found = find(name);
  if (is_object_macro(found.meaning.macro) || found.meaning.role != Role::none)
    return already_defined(name, found.c_library);
  own_.insert(name, {found.meaning.macro, role});
  return {};
}

// A C type may be a type specifier of the language (bool among them, which
// <stdbool.h> also defines as a macro), a type, a record's or a header's, or
// a C type again; no other keyword, macro, list or type name.
NameClash NameSet::take_c_type(const HashedName& c_type) {
  if (is_keyword(c_type)) {
    if (kTypeSpecifierTable.find(c_type) != nullptr) return {};
    return refuse(DdlError::c_type_is_keyword, c_type.text.data());
  }
  Found found = find(c_type);
  const Role role = found.meaning.role;
  if (found.meaning.macro != MacroText::none || role == Role::list || role == Role::type_name)
    return already_defined(c_type, found.c_library);
  if (role == Role::none) own_.insert(c_type, {MacroText::none, Role::c_type});
  return {};
}

// A type name may only be a type name again.
NameClash NameSet::take_type_name(const HashedName& type_name) {
  if (is_keyword(type_name)) return refuse(DdlError::type_name_is_keyword, type_name.text.data());
  Found found = find(type_name);
  const Role role = found.meaning.role;
  if (found.meaning.macro != MacroText::none || (role != Role::none && role != Role::type_name))
    return already_defined(type_name, found.c_library);
  if (role == Role::none) own_.insert(type_name, {MacroText::none, Role::type_name});
  return {};
}

// A dimension is a number above 0, or the name of a macro that is none of
// the outputs': a header's, or the program's own, which it is from then on.
// Numbers (0 to 32767) are kept in decimal, so 0 is "0" alone.
NameClash NameSet::take_dimension(const FieldEntry& field) {
  if (std::strcmp(field.dimension, "0") == 0)
    return refuse(DdlError::dimension_is_zero, field.name);
  const char first = field.dimension[0];
  if (first >= '0' && first <= '9') return {};
  const HashedName dimension(field.dimension);
  if (is_keyword(dimension)) return refuse(DdlError::dimension_is_keyword, field.dimension);
  Found found = find(dimension);
  if (is_output_macro(found.meaning.macro)) return already_defined(dimension);
  const bool is_new = found.meaning.macro == MacroText::none && found.meaning.role == Role::none;
  if (is_new) own_.insert(dimension, {MacroText::foreign});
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
