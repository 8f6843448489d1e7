// What margo keeps of a print command on Windows: nothing, since the C
// runtime keeps its process behind its stream and _pclose waits for it.
#pragma once

namespace margo {

struct PrintCommand {};

}  // namespace margo
