#include "ddl/tables.h"

#include <cstdlib>
#include <cstring>

#include "ddl/name_table.h"

namespace ddl {

namespace {

// The type names a field may use without a C type of its own.
constexpr PredefinedType PredefinedTypeTable[] = {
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

constexpr FixedNameTable kPredefinedTypes(PredefinedTypeTable);

template <typename Entry>
Entry* allocate_entries(int capacity) {
  return static_cast<Entry*>(std::calloc(std::size_t(capacity), sizeof(Entry)));
}

}  // namespace

int allocate_tables(Tables& tables) {
  tables = Tables{};
  tables.data_files.entries = allocate_entries<DataFileEntry>(kMaxDataFiles);
  if (tables.data_files.entries != nullptr)
    tables.index_files.entries = allocate_entries<IndexFileEntry>(kMaxIndexFiles);
  if (tables.index_files.entries != nullptr)
    tables.fields.entries = allocate_entries<FieldEntry>(kMaxFields);
  if (tables.fields.entries == nullptr) {
    release_tables(tables);
    return -1;
  }
  return 0;
}

void release_tables(Tables& tables) {
  std::free(tables.fields.entries);
  std::free(tables.index_files.entries);
  std::free(tables.data_files.entries);
  tables = Tables{};
}

const PredefinedType* find_predefined_type(const HashedName& type_name) {
  return kPredefinedTypes.find(type_name);
}

const PredefinedType* find_predefined_type(const char* type_name) {
  return find_predefined_type(HashedName(type_name));
}

}  // namespace ddl
