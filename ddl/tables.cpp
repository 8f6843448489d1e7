#include "ddl/tables.h"

#include <cstdlib>
#include <cstring>

#include "ddl/name_table.h"

namespace ddl {

namespace {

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

const PredefinedType* find_predefined_type(const char* type_name) {
  return kPredefinedTypes.find(HashedName(type_name));
}

}  // namespace ddl
