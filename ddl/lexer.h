// The lexical analyser: cuts a ddl stream into tokens, one per call.
#pragma once

#include <cstdint>
#include <cstdio>

#include "ddl/limits.h"
#include "ddl/reporter.h"

namespace ddl {

// Token codes. 0 is end of input, -1 an error already reported; a single
// character is its own unsigned code (1 to 255).
enum : int {
  TOK_IDENT = 257,
  TOK_NUMBER,
  TOK_COMPOUND,
  TOK_CONTAINS,
  TOK_DATA,
  TOK_FILE,
  TOK_INDEX,
  TOK_KEY,
  TOK_RECORD,
  TOK_UNIQUE,
};

// The value of the last TOK_IDENT (text) or TOK_NUMBER (number).
union TokenValue {
  char text[kNameSize];
  std::int16_t number;
};

class Lexer {
 public:
  Lexer(std::FILE* ddl_stream, const Reporter& reporter);

  int next_token();

  char line_buffer[kLineSize] = {};  // unread rest of the current line
  long line_number = 0;              // reads attempted on the stream
  int quote_state = 0;               // 0 outside, 1 before the body, 2 after it
  TokenValue token_value = {};

 private:
  enum class Read { kLine, kEndOfFile, kFailed };

  Read read_line();
  int skip_comment();
  int take_string_body();
  int take_word();
  int take_number();
  int take_character();
  void consume(std::size_t length, std::uint16_t flags);
  int lexical_error(const char* message);

  std::FILE* ddl_stream_;
  const Reporter& reporter_;
  bool read_failed_ = false;  // a failed read is reported once and never retried
  std::size_t line_length_ = 0;  // characters in line_buffer before its terminator
};

}  // namespace ddl
