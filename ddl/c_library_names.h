// The names the C library's headers define, which the outputs' names may
// not take, as the user's program sees them beside the outputs.
#pragma once

#include <cstdint>
#include <string_view>

#include "ddl/name_table.h"

namespace ddl {

enum class CLibraryKind : std::uint8_t {
  object_macro,    // an object-like macro
  function_macro,  // a function-like macro: expanded only before "("
  type,            // a typedef name
};

struct CLibraryName {
  std::string_view name;
  CLibraryKind kind;
};

// The row of `name`, nullptr when the C library does not define it.
const CLibraryName* find_c_library_name(const HashedName& name);

}  // namespace ddl
