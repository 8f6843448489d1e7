#include "printer/input.h"

#include <sys/stat.h>

namespace margo {

namespace {

// White space as the C library's "C" locale has it.
bool is_white_space(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool is_directory(std::FILE* stream) {
  struct stat status;
  return fstat(fileno(stream), &status) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace

bool read_word(std::FILE* console_in, char (&filename)[kFileNameSize]) {
  int c = std::getc(console_in);
  while (is_white_space(c)) c = std::getc(console_in);
  int length = 0;
  for (; c != EOF && !is_white_space(c); c = std::getc(console_in)) {
    // Cutting the word, or ending it at a NUL, would name another file.
    if (c == '\0' || length == kFileNameSize - 1) {
      filename[0] = '\0';
      return false;
    }
    filename[length++] = static_cast<char>(c);
  }
  // The character after the word stays unread; ungetc leaves the stream as
  // it is when the input has ended (c is EOF).
  std::ungetc(c, console_in);
  filename[length] = '\0';
  return length > 0;
}

std::FILE* open_text_file(const char* name) {
  std::FILE* stream = open_uninherited(name);
  // On POSIX systems a directory can be opened for reading and fails only when read, so it is
  // turned down here.
  if (stream != nullptr && is_directory(stream)) {
    std::fclose(stream);
    return nullptr;
  }
  return stream;
}

bool open_input(const char* file_name, std::FILE* console_in, std::FILE* console_out,
                InputFile& input) {
  if (file_name != nullptr) {
    input.name = file_name;
    input.fp1 = open_text_file(input.name);
    if (input.fp1 != nullptr) return true;
  }
  std::fputs("\nEnter filename ---> ", console_out);
  std::fflush(console_out);
  if (!read_word(console_in, input.filename)) return false;
  input.name = input.filename;
  input.fp1 = open_text_file(input.name);
  return input.fp1 != nullptr;
}

}  // namespace margo
