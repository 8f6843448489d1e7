#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "ddl/platform.h"

namespace ddl {

bool is_separator(const char*, const char* p) { return *p == '/'; }

bool same_file(const char* name, std::FILE* stream) {
  struct stat open_file, named_file;
  // stat follows symbolic links, so a link to the open file matches; a missing name gives false.
  if (fstat(fileno(stream), &open_file) != 0 || stat(name, &named_file) != 0) return false;
  return open_file.st_dev == named_file.st_dev && open_file.st_ino == named_file.st_ino;
}

// A directory opens for reading here: it is closed again and refused.
std::FILE* open_file(const char* path, const char* mode, int& error) {
  std::FILE* stream = std::fopen(path, mode);
  if (stream == nullptr) {
    error = errno;
    return nullptr;
  }
  struct stat status;
  if (fstat(fileno(stream), &status) == 0 && S_ISDIR(status.st_mode)) {
    std::fclose(stream);
    error = EISDIR;
    return nullptr;
  }
  return stream;
}

std::size_t read_arrived(std::FILE* stream, char* buffer, std::size_t size, int& error) {
  int descriptor = fileno(stream);
  if (descriptor < 0) {
    // A stream without a descriptor, in memory or read by a function of its
    // maker's: the C library reads it and fills the whole block.
    std::size_t got = std::fread(buffer, 1, size, stream);
    if (got < size && std::ferror(stream)) error = errno;
    return got;
  }
  ssize_t got = read(descriptor, buffer, size);
  if (got >= 0) return std::size_t(got);
  error = errno;
  return 0;
}

void ignore_file_size_limit_signal() { std::signal(SIGXFSZ, SIG_IGN); }

bool open_closed_standard_streams() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    if (open("/dev/null", O_RDWR) != fd) return false;
  }
  return true;
}

}  // namespace ddl
