#include "ddl/tables.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "ddl/memory.h"

namespace ddl {

namespace {

struct PredefinedType {
  const char* type_name;
  const char* c_type;
};

// The type names a field may use without a C type of its own, in lookup order.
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

constexpr std::size_t kPredefinedTypes = std::size(PredefinedTypeTable);

// The rows grouped by the third character of their names, each group in
// table order: the rows of character c are rows[first[c]] up to, not
// including, rows[first[c + 1]].
struct RowsByThirdCharacter {
  std::uint8_t rows[kPredefinedTypes] = {};
  std::uint8_t first[257] = {};

  constexpr RowsByThirdCharacter() {
    std::size_t count = 0;
    for (int c = 0; c < 256; ++c) {
      first[c] = std::uint8_t(count);
      for (std::size_t row = 0; row < kPredefinedTypes; ++row) {
        if (static_cast<unsigned char>(PredefinedTypeTable[row].type_name[2]) == c)
          rows[count++] = std::uint8_t(row);
      }
    }
    first[256] = std::uint8_t(count);
  }
};
constexpr RowsByThirdCharacter kRowsByThirdCharacter;

// Every predefined type name begins with "t_" and has at least two more
// characters, so a name is compared only with the rows whose third character
// it shares, and from the fifth character on once the fourth matches too.
const PredefinedType* find_predefined_type(const char* type_name) {
  if (type_name[0] != 't' || type_name[1] != '_') return nullptr;
  unsigned char third = static_cast<unsigned char>(type_name[2]);
  for (int i = kRowsByThirdCharacter.first[third]; i < kRowsByThirdCharacter.first[third + 1]; ++i) {
    const PredefinedType& row = PredefinedTypeTable[kRowsByThirdCharacter.rows[i]];
    if (row.type_name[3] == type_name[3] && std::strcmp(row.type_name + 4, type_name + 4) == 0)
      return &row;
  }
  return nullptr;
}

template <typename Entry>
Entry* allocate_entries(int capacity) {
  return static_cast<Entry*>(ddl_calloc(std::size_t(capacity), sizeof(Entry)));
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
    errno = ENOMEM;
    return -1;
  }
  return 0;
}

void release_tables(Tables& tables) {
  ddl_free(tables.fields.entries);
  ddl_free(tables.index_files.entries);
  ddl_free(tables.data_files.entries);
  tables = Tables{};
}

int is_predefined_type(const char* type_name) {
  return find_predefined_type(type_name) != nullptr ? 1 : 0;
}

int write_c_type(std::FILE* stream, const char* type_name) {
  const char* c_type = predefined_c_type(type_name);
  if (c_type == nullptr) return -1;
  std::fputs(c_type, stream);
  return 0;
}

const char* predefined_c_type(const char* type_name) {
  const PredefinedType* row = find_predefined_type(type_name);
  return row != nullptr ? row->c_type : nullptr;
}

}  // namespace ddl
