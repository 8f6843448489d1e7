#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <cerrno>

#include "printer/printer.h"

namespace margo {

Destination default_destination() { return {DestinationKind::kPath, "PRN"}; }

bool is_open_file(const char* path, std::FILE* stream) {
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
}

// Windows has no signals a print job needs set.
void set_signal_actions() {}

namespace {

// fopen for writing; 0 or the errno value of the failure, where a directory
// refused with EACCES, as Windows refuses it, is reported with EISDIR, as
// POSIX systems report it.
int open_for_writing(const char* path, std::FILE*& stream) {
  stream = std::fopen(path, "w");
  if (stream != nullptr) return 0;
  if (errno != EACCES) return errno;
  struct stat status;
  bool directory = stat(path, &status) == 0 && (status.st_mode & S_IFMT) == S_IFDIR;
  return directory ? EISDIR : EACCES;
}

}  // namespace

int open_printer(const Destination& destination, Printer& printer) {
  printer.name = destination.target;
  if (destination.kind == DestinationKind::kPath)
    return open_for_writing(destination.target, printer.stream);
  printer.stream = _popen(destination.target, "w");
  if (printer.stream == nullptr) return errno != 0 ? errno : EIO;
  printer.is_command = true;
  return 0;
}

CloseResult close_printer(Printer& printer) {
  CloseResult result;
  // The C runtime's fclose can return 0 after the flush in it failed, so the
  // job is flushed and the stream's error indicator tested first.
  errno = 0;
  if (std::fflush(printer.stream) != 0 || std::ferror(printer.stream))
    result.error = errno != 0 ? errno : EIO;
  errno = 0;
  if (!printer.is_command) {
    if (std::fclose(printer.stream) != 0 && result.error == 0) result.error = errno;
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

}  // namespace margo
