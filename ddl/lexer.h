// The lexical analyser: cuts a ddl stream into tokens, one per call.
#pragma once

#include <cstdint>

#include "ddl/limits.h"
#include "ddl/line_reader.h"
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
  Lexer(ByteSource ddl_source, const Reporter& reporter);

  int next_token();

  // The error number of the failed read or allocation that ended the
  // analysis, already reported; 0 when none did.
  int system_error() const { return system_error_; }

  long line_number = 0;  // lines read, the one being tokenised included
  TokenValue token_value = {};

 private:
  enum class Read { kLine, kEndOfFile, kFailed };
  // Where the analyser stands in a quoted string: outside one, right behind
  // its opening '"' (its body comes next), or behind its body (the next '"'
  // closes it).
  enum class QuoteState { kOutside, kBeforeBody, kAfterBody };

  Read read_line();
  Read system_failure(int error, SystemStep step);
  Read stop();
  int skip_comment();
  int take_string_body();
  int take_word();
  int take_number();
  int take_character();
  void pass_over(std::size_t length);
  int lexical_error(DdlError error);

  LineReader reader_;
  const Reporter& reporter_;
  const char* cursor_ = "";  // the unread rest of the current line, normalised
  QuoteState quote_state_ = QuoteState::kOutside;
  bool stopped_ = false;     // after a failed read, a long line or no storage: no more reads
  int system_error_ = 0;
};

}  // namespace ddl
