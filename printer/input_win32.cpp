#include "printer/input.h"

namespace margo {

// "N": the C runtime's flag for a handle that child processes do not inherit.
std::FILE* open_uninherited(const char* name) { return std::fopen(name, "rN"); }

}  // namespace margo
