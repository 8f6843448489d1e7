#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <cerrno>

#include "ddl/platform.h"

namespace ddl {

bool is_separator(const char* path, const char* p) {
  // A colon separates only behind a drive letter ("c:s.ddl"); anywhere else
  // it would name a stream of the file ("s.ddl:x").
  char letter = static_cast<char>(path[0] | 0x20);
  bool drive_colon = p == path + 1 && *p == ':' && letter >= 'a' && letter <= 'z';
  return *p == '/' || *p == '\\' || drive_colon;
}

bool same_file(const char* name, std::FILE* stream) {
  // Volume serial number and file index tell files apart as device and inode
  // numbers do; the named file is opened for its attributes only.
  HANDLE open_file = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
  HANDLE named_file = CreateFileA(name, FILE_READ_ATTRIBUTES,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, 0, nullptr);
  if (named_file == INVALID_HANDLE_VALUE) return false;
  BY_HANDLE_FILE_INFORMATION open_info, named_info;
  bool same = GetFileInformationByHandle(open_file, &open_info) &&
              GetFileInformationByHandle(named_file, &named_info) &&
              open_info.dwVolumeSerialNumber == named_info.dwVolumeSerialNumber &&
              open_info.nFileIndexHigh == named_info.nFileIndexHigh &&
              open_info.nFileIndexLow == named_info.nFileIndexLow;
  CloseHandle(named_file);
  return same;
}

std::FILE* open_file(const char* path, const char* mode, int& error) {
  std::FILE* stream = std::fopen(path, mode);
  if (stream != nullptr) return stream;
  error = errno;
  if (error == EACCES) {
    struct stat status;
    if (stat(path, &status) == 0 && (status.st_mode & S_IFMT) == S_IFDIR) error = EISDIR;
  }
  return nullptr;
}

// The descriptor's own read: in text mode, as the stream was opened, it turns
// CR LF into LF as the C library's reads do.
std::size_t read_arrived(std::FILE* stream, char* buffer, std::size_t size, int& error) {
  int got = _read(_fileno(stream), buffer, static_cast<unsigned>(size));
  if (got >= 0) return std::size_t(got);
  error = errno;
  return 0;
}

// Windows has no file-size limit signal.
void ignore_file_size_limit_signal() {}

// The standard streams are left as the C runtime sets them up.
bool open_closed_standard_streams() { return true; }

}  // namespace ddl
