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
  ~Lexer();
  Lexer(const Lexer&) = delete;
  Lexer& operator=(const Lexer&) = delete;

  int next_token();

  // The unread rest of the current line; every token starts at its first
  // character, and an empty rest means that the next line must be read.
  const char* unread() const { return cursor_; }

  // The error number of the failed read or allocation that ended the
  // analysis, already reported; 0 when none did.
  int system_error() const { return system_error_; }

  char* line_buffer = nullptr;  // the current line, normalised; heap storage that grows
  long line_number = 0;         // lines read, the one being tokenised included
  int quote_state = 0;          // 0 outside, 1 before the body, 2 after it
  TokenValue token_value = {};

 private:
  enum class Read { kLine, kEndOfFile, kFailed };

  Read read_line();
  struct Piece {
    std::size_t length;
    bool holds_nul;
  };
  static Piece measure_piece(const char* piece, std::size_t room);
  bool reserve_line(std::size_t bytes);
  Read system_failure(int error, const char* what);
  Read line_too_long();
  Read stop();
  int skip_comment();
  int take_string_body();
  int take_word();
  int take_number();
  int take_character();
  void pass_over(std::size_t length);
  int lexical_error(const char* message);

  std::FILE* ddl_stream_;
  const Reporter& reporter_;
  const char* cursor_ = "";        // in line_buffer, or the empty text
  char* raw_line_ = nullptr;       // the current line as read
  std::size_t line_capacity_ = 0;  // bytes of line_buffer, and of raw_line_
  bool stopped_ = false;           // after a failed read, a long line or no memory: no more reads

  int system_error_ = 0;
};

}  // namespace ddl
