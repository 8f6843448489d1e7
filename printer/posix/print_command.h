// What margo keeps of a print command on POSIX: its process, waited for
// when the job is closed.
#pragma once

#include <sys/types.h>

namespace margo {

struct PrintCommand {
  pid_t pid = 0;
};

}  // namespace margo
