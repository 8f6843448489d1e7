// Scratch directories and streams of the unit tests, made in the directory
// that TMPDIR names (/tmp when it is unset), as the shell scripts' mktemp does.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

// A fresh directory PREFIX.XXXXXX in the temporary directory; the test
// removes it when it is done with it.
inline std::filesystem::path make_temp_directory(const char* prefix) {
  std::string name = (std::filesystem::temp_directory_path() / prefix).string() + ".XXXXXX";
  if (mkdtemp(name.data()) == nullptr) std::abort();
  return name;
}

// A read-write stream on a file without a name, so nothing is left behind
// however the test ends. std::tmpfile would always take /tmp.
inline std::FILE* temp_stream() {
  std::string name = (std::filesystem::temp_directory_path() / "stream.XXXXXX").string();
  int fd = mkstemp(name.data());
  if (fd < 0) std::abort();
  unlink(name.c_str());
  std::FILE* stream = fdopen(fd, "w+b");
  if (stream == nullptr) std::abort();
  return stream;
}
