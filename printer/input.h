// The file to print: named on the command line or typed at the prompt.
#pragma once

#include <cstdio>

#include "printer/limits.h"

namespace margo {

// The open file and the name it was opened by; the file is closed with it.
struct InputFile {
  InputFile() = default;
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;
  ~InputFile() { close(); }

  void close() {
    if (fp1 != nullptr) std::fclose(fp1);
    fp1 = nullptr;
  }

  std::FILE* fp1 = nullptr;
  const char* name = nullptr;
  char filename[kFileNameSize] = {};
};

// Reads one word like scanf("%s"): white space before it, line ends included,
// is passed over; it ends before the next white-space character. False when
// the input ends first, or the word holds a NUL or more than
// kFileNameSize - 1 characters (it then names no file).
bool read_word(std::FILE* console_in, char (&filename)[kFileNameSize]);

// Opens `name` for reading in text mode, so that no print command started
// later inherits it: a print command sees only its job, not the file it
// comes from. In the platform's file.
std::FILE* open_uninherited(const char* name);

// Opens `name` as open_uninherited does. A directory counts as a file that
// cannot be opened.
std::FILE* open_text_file(const char* name);

// Opens the file named on the command line; when there is none (null) or it
// cannot be opened, asks for a name at the prompt and opens that. False when
// no file could be opened.
bool open_input(const char* file_name, std::FILE* console_in, std::FILE* console_out,
                InputFile& input);

}  // namespace margo
