// What the DDL processor knows of a ddl file while it reads it, and the
// predefined data types.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

#include "ddl/limits.h"

namespace ddl {

// A data file or index file statement also keeps the line of its final ";"
// and whether a lookup of the generator has returned it.
struct DataFileEntry {
  char file_name[kFileNameSize];
  char record[kNameSize];
  long line;
  bool used;
};

struct IndexFileEntry {
  char file_name[kFileNameSize];
  char key_field[kNameSize];
  long line;
  bool used;
};

// Key flags of a field: bit 0 a key, bit 1 (always with bit 0) a unique key.
inline constexpr std::int16_t kKeyFlag = 1;
inline constexpr std::int16_t kUniqueFlag = 2;

// A row of the predefined data types: a type name a field may use without a
// C type of its own, and the C type such a field has.
struct PredefinedType {
  std::string_view name;
  const char* c_type;
};

// The type names a field may use without a C type of its own.
inline constexpr PredefinedType PredefinedTypeTable[] = {
    {"t_char", "char"},
    {"t_charv", "char"},
    {"t_uchar", "char"},
    {"t_ucharv", "char"},
    {"t_short", "short"},
    {"t_shortv", "short"},
    {"t_ushort", "unsigned short"},
    {"t_ushortv", "unsigned short"},
    {"t_int", "int"},
    {"t_intv", "int"},
    {"t_uint", "unsigned int"},
    {"t_uintv", "unsigned int"},
    {"t_long", "long"},
    {"t_longv", "long"},
    {"t_ulong", "unsigned long"},
    {"t_ulongv", "unsigned long"},
    {"t_float", "float"},
    {"t_floatv", "float"},
    {"t_double", "double"},
    {"t_doublev", "double"},
    {"t_ldouble", "long double"},
    {"t_ldoublev", "long double"},
    {"t_pointer", "void *"},
    {"t_pointerv", "void *"},
    {"t_string", "char"},
    {"t_cistring", "char"},
    {"t_binary", "unsigned char"},
};

struct FieldEntry {
  char name[kNameSize];
  char dimension[kNameSize];  // empty for a field that is no array
  char type_name[kNameSize];  // as written in the ddl file
  char c_type[kNameSize];     // empty for a predefined type
  std::int16_t flags;
  const PredefinedType* predefined;  // the row of a predefined type, nullptr for a user type
};

struct DataFileTable {
  DataFileEntry* entries;
  std::int16_t count;
};

struct IndexFileTable {
  IndexFileEntry* entries;
  std::int16_t count;
};

struct FieldTable {
  FieldEntry* entries;
  std::int16_t count;
};

// The three definition tables of one run.
struct Tables {
  DataFileTable data_files;
  IndexFileTable index_files;
  FieldTable fields;
};

// Allocates the three tables zero-filled, in the order data files, index
// files, fields. Returns 0, or -1 with nothing left allocated.
int allocate_tables(Tables& tables);
void release_tables(Tables& tables);

// The first of the entries in use whose name equals `name` exactly, in the
// order the statements stood in the ddl file; nullptr when there is none.
template <typename Entry>
Entry* find_entry(Entry* entries, std::int16_t count, char (Entry::*key)[kNameSize],
                  const char* name) {
  for (int i = 0; i < count; ++i) {
    if (std::strcmp(entries[i].*key, name) == 0) return &entries[i];
  }
  return nullptr;
}

// The first of the predefined types whose name equals type_name exactly;
// nullptr when it is none of them.
const PredefinedType* find_predefined_type(const char* type_name);

}  // namespace ddl
