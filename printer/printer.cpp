#include "printer/printer.h"

#include <cerrno>
#include <csignal>
#include <cstring>

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;
#endif

namespace margo {

Destination choose_destination(const char* setting) {
  if (setting != nullptr && setting[0] == '|') return {DestinationKind::kCommand, setting + 1};
  if (setting != nullptr && setting[0] != '\0') return {DestinationKind::kPath, setting};
#ifdef _WIN32
  return {DestinationKind::kPath, "PRN"};
#else
  return {DestinationKind::kSpooler, "lp"};
#endif
}

bool is_open_file(const char* path, std::FILE* stream) {
#ifdef _WIN32
  // Volume serial number and file index tell files apart as device and inode
  // numbers do; the named file is opened for its attributes only.
  HANDLE open_file = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
  HANDLE named_file = CreateFileA(path, FILE_READ_ATTRIBUTES,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, 0, nullptr);
  if (named_file == INVALID_HANDLE_VALUE) return false;
  BY_HANDLE_FILE_INFORMATION open_info, named_info;
  bool same = GetFileType(open_file) == FILE_TYPE_DISK &&
              GetFileInformationByHandle(open_file, &open_info) &&
              GetFileInformationByHandle(named_file, &named_info) &&
              open_info.dwVolumeSerialNumber == named_info.dwVolumeSerialNumber &&
              open_info.nFileIndexHigh == named_info.nFileIndexHigh &&
              open_info.nFileIndexLow == named_info.nFileIndexLow;
  CloseHandle(named_file);
  return same;
#else
  struct stat open_file, named_file;
  if (fstat(fileno(stream), &open_file) != 0 || stat(path, &named_file) != 0) return false;
  return S_ISREG(open_file.st_mode) && open_file.st_dev == named_file.st_dev &&
         open_file.st_ino == named_file.st_ino;
#endif
}

bool is_empty_command(const char* command) {
  return command[std::strspn(command, " \t\n\r")] == '\0';
}

void set_signal_actions() {
#ifdef SIGPIPE
  std::signal(SIGPIPE, SIG_IGN);
#endif
#ifdef SIGXFSZ
  std::signal(SIGXFSZ, SIG_IGN);
#endif
#ifdef SIGCHLD
  std::signal(SIGCHLD, SIG_DFL);
#endif
}

#ifdef _WIN32

namespace {

// fopen for writing, except that a directory refused with EACCES, as Windows
// refuses it, is reported with EISDIR, as POSIX systems report it.
std::FILE* open_for_writing(const char* path) {
  std::FILE* stream = std::fopen(path, "w");
  if (stream == nullptr && errno == EACCES) {
    struct stat status;
    bool directory = stat(path, &status) == 0 && (status.st_mode & S_IFMT) == S_IFDIR;
    errno = directory ? EISDIR : EACCES;
  }
  return stream;
}

}  // namespace

int open_printer(const Destination& destination, Printer& printer) {
  printer.name = destination.target;
  if (destination.kind == DestinationKind::kPath) {
    printer.stream = open_for_writing(destination.target);
  } else {
    printer.stream = _popen(destination.target, "w");
    printer.command = 1;
  }
  return printer.stream != nullptr ? 0 : -1;
}

CloseResult close_printer(Printer& printer) {
  CloseResult result;
  // The C runtime's fclose can return 0 after the flush in it failed, so the
  // job is flushed and the stream's error indicator tested first.
  errno = 0;
  if (std::fflush(printer.stream) != 0 || std::ferror(printer.stream))
    result.error = errno != 0 ? errno : EIO;
  errno = 0;
  if (printer.command == 0) {
    if (std::fclose(printer.stream) != 0 && result.error == 0)
      result.error = errno != 0 ? errno : EIO;
  } else {
    int status = _pclose(printer.stream);
    if (status == -1) {
      if (result.error == 0) result.error = errno != 0 ? errno : EIO;
    } else {
      result.exit_status = status;
    }
  }
  printer.stream = nullptr;
  return result;
}

#else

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
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGXFSZ);
    error = posix_spawnattr_setsigdefault(&attributes, &defaults);
    if (error == 0) error = posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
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
// end becomes printer.stream.
int start_command(char* const argv[], Printer& printer) {
  int ends[2];
  if (pipe(ends) != 0) return -1;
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
    errno = error;
    return -1;
  }
  printer.stream = stream;
  printer.command = child;
  return 0;
}

void wait_for_command(pid_t child, CloseResult& result) {
  int status = 0;
  while (waitpid(child, &status, 0) == -1) {
    if (errno != EINTR) {
      if (result.error == 0) result.error = errno;
      return;
    }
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
      return printer.stream != nullptr ? 0 : -1;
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
  errno = EINVAL;
  return -1;
}

CloseResult close_printer(Printer& printer) {
  CloseResult result;
  errno = 0;
  if (std::fclose(printer.stream) != 0) result.error = errno != 0 ? errno : EIO;
  printer.stream = nullptr;
  if (printer.command > 0) wait_for_command(static_cast<pid_t>(printer.command), result);
  printer.command = 0;
  return result;
}

#endif

}  // namespace margo
