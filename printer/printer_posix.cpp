#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "printer/printer.h"

extern char** environ;

namespace margo {

Destination default_destination() { return {DestinationKind::kSpooler, "lp"}; }

// Compares device and inode, so a hard link or symbolic link to the same file also matches.
// Devices and pipes never match, because only regular files count.
bool is_open_file(const char* path, std::FILE* stream) {
  struct stat open_file, named_file;
  if (fstat(fileno(stream), &open_file) != 0 || stat(path, &named_file) != 0) return false;
  return S_ISREG(open_file.st_mode) && open_file.st_dev == named_file.st_dev &&
         open_file.st_ino == named_file.st_ino;
}

void set_signal_actions() {
  // With these two ignored, a write to a closed pipe fails with EPIPE and one past the file size
  // limit with EFBIG.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  // An inherited SIG_IGN would have the system discard the child's status, and waitpid would fail
  // with ECHILD.
  std::signal(SIGCHLD, SIG_DFL);
}

namespace {

// Starts argv[0], found on PATH, with `input` as its standard input and
// SIGPIPE and SIGXFSZ at their default actions. Returns 0 or an errno value.
int spawn_with_input(char* const argv[], int input, pid_t& child) {
  posix_spawn_file_actions_t actions;
  int error = posix_spawn_file_actions_init(&actions);
  if (error != 0) return error;
  posix_spawnattr_t attributes;
  error = posix_spawnattr_init(&attributes);
  if (error == 0) {
    sigset_t defaults;
    // Ignored signals stay ignored across exec, so the child needs them reset explicitly.
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGXFSZ);
    error = posix_spawnattr_setsigdefault(&attributes, &defaults);
    if (error == 0) error = posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    // A pipe end can already be descriptor 0 if standard input was closed; closing it after the
    // dup2 would then leave the command without input.
    if (error == 0 && input != STDIN_FILENO)
      error = posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
    if (error == 0 && input != STDIN_FILENO)
      error = posix_spawn_file_actions_addclose(&actions, input);
    if (error == 0) error = posix_spawnp(&child, argv[0], &actions, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
  }
  posix_spawn_file_actions_destroy(&actions);
  return error;
}

// Starts the command with a new pipe to its standard input; the pipe's write
// end becomes printer.stream. Returns 0 or an errno value.
int start_command(char* const argv[], Printer& printer) {
  int ends[2];
  if (pipe(ends) != 0) return errno;
  // Only margo may hold the write end, or the command never sees the job end.
  fcntl(ends[1], F_SETFD, FD_CLOEXEC);
  std::FILE* stream = fdopen(ends[1], "w");
  int error = stream != nullptr ? 0 : errno;
  pid_t child = 0;
  if (error == 0) error = spawn_with_input(argv, ends[0], child);
  close(ends[0]);
  if (error != 0) {
    if (stream != nullptr) std::fclose(stream);
    else close(ends[1]);
    return error;
  }
  printer.stream = stream;
  printer.is_command = true;
  printer.command.pid = child;
  return 0;
}

// margo catches no signal, so no signal interrupts the wait.
void wait_for_command(pid_t child, CloseResult& result) {
  int status = 0;
  if (waitpid(child, &status, 0) == -1) {
    if (result.error == 0) result.error = errno;
    return;
  }
  if (WIFEXITED(status)) result.exit_status = WEXITSTATUS(status);
  else if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
}

}  // namespace

int open_printer(const Destination& destination, Printer& printer) {
  printer.name = destination.target;
  switch (destination.kind) {
    case DestinationKind::kPath:
      printer.stream = std::fopen(destination.target, "w");
      return printer.stream != nullptr ? 0 : errno;
    case DestinationKind::kCommand: {
      char shell[] = "/bin/sh", option[] = "-c";
      char* const argv[] = {shell, option, const_cast<char*>(destination.target), nullptr};
      return start_command(argv, printer);
    }
    case DestinationKind::kSpooler: {
      char program[] = "lp", silent[] = "-s";
      char* const argv[] = {program, silent, nullptr};
      return start_command(argv, printer);
    }
  }
  return EINVAL;
}

CloseResult close_printer(Printer& printer) {
  CloseResult result;
  if (std::fclose(printer.stream) != 0) result.error = errno;
  printer.stream = nullptr;
  if (printer.is_command) wait_for_command(printer.command.pid, result);
  return result;
}

}  // namespace margo
