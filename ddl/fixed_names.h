// The names that mean something before any schema is read: those of the C
// library's headers, as the user's program sees them beside the outputs,
// and the database library's own, its predefined types' macros among them.
// The outputs' names may not take them.
#pragma once

#include <cstdint>
#include <string_view>

#include "ddl/name_table.h"

namespace ddl {

enum class NameKind : std::uint8_t {
  object_macro,    // an object-like macro
  function_macro,  // a function-like macro: expanded only before "("
  type,            // a typedef name
};

struct FixedName {
  std::string_view name;
  NameKind kind;
  bool c_library = false;  // a name of the C library's headers, not of the database library
};

// The row of `name`, nullptr when neither library defines it.
const FixedName* find_fixed_name(const HashedName& name);

}  // namespace ddl
