// Loaded with LD_PRELOAD into margo: posix_spawn_file_actions_adddup2 fails
// as it does when the C library finds no memory for the action.
#include <spawn.h>

#include <cerrno>

extern "C" int posix_spawn_file_actions_adddup2(posix_spawn_file_actions_t*, int, int) {
  return ENOMEM;
}
