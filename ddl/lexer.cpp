#include "ddl/lexer.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "ddl/convert.h"

namespace ddl {

namespace {

constexpr std::uint16_t kNormalise = SC_NOCTRL | SC_LTRIM | SC_SQUEEZE | SC_RTRIM;
constexpr long kMaxNumber = 32767;

struct Keyword {
  std::string_view text;
  int token;
};

constexpr Keyword kKeywords[] = {
    {"compound", TOK_COMPOUND}, {"contains", TOK_CONTAINS}, {"data", TOK_DATA},
    {"file", TOK_FILE},         {"index", TOK_INDEX},       {"key", TOK_KEY},
    {"record", TOK_RECORD},     {"unique", TOK_UNIQUE},
};

constexpr bool is_letter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
constexpr bool is_digit(unsigned char c) { return c >= '0' && c <= '9'; }

constexpr bool is_word_character(unsigned char c) { return is_letter(c) || is_digit(c) || c == '_'; }

template <typename Predicate>
std::size_t run_length(const char* text, Predicate in_run) {
  std::size_t length = 0;
  while (in_run(static_cast<unsigned char>(text[length]))) ++length;
  return length;
}

}  // namespace

Lexer::Lexer(ByteSource ddl_source, const Reporter& reporter)
    : reader_(ddl_source), reporter_(reporter) {}

int Lexer::next_token() {
  // The body of a quoted string is taken before anything else, so it never
  // comes from a later line.
  if (quote_state_ == QuoteState::kBeforeBody) return take_string_body();
  for (;;) {
    while (*cursor_ == '\0') {
      Read read = read_line();
      if (read == Read::kEndOfFile) return 0;
      if (read == Read::kFailed) return -1;
    }
    if (std::strncmp(cursor_, "/*", 2) != 0) break;
    if (skip_comment() < 0) return -1;
    // A comment that does not end its line is followed by an ordinary token,
    // even when that token is the "/" of a second comment.
    if (*cursor_ != '\0') break;
  }
  unsigned char first = static_cast<unsigned char>(*cursor_);
  if (is_letter(first)) return take_word();
  if (is_digit(first)) return take_number();
  return take_character();
}

// Takes the next line and normalises it where it lies: NULs out (a C
// compiler ignores them, and so does the analyser), then the other control
// characters out, tabs to blanks, blanks trimmed and squeezed.
Lexer::Read Lexer::read_line() {
  if (stopped_) return Read::kFailed;
  cursor_ = "";
  ++line_number;
  switch (reader_.next_line()) {
    case LineReader::Result::kLine:
      break;
    case LineReader::Result::kEndOfFile:
      return Read::kEndOfFile;
    case LineReader::Result::kTooLong:
      lexical_error(DdlError::line_too_long);
      return stop();
    case LineReader::Result::kReadFailed:
      return system_failure(reader_.error(), SystemStep::reading_ddl);
    case LineReader::Result::kNoStorage:
      return system_failure(ENOMEM, SystemStep::allocating);
  }
  char* line = reader_.line();
  char* end = line + reader_.length();
  if (auto* nul = static_cast<char*>(std::memchr(line, '\0', reader_.length())))
    end = std::remove(nul, end, '\0');
  *end = '\0';
  convert_string(line, line, kNormalise, static_cast<std::int16_t>(end - line + 1));
  cursor_ = line;
  return Read::kLine;
}

// Reports a failure of the system in perror form; it ends the analysis.
Lexer::Read Lexer::system_failure(int error, SystemStep step) {
  system_error_ = error;
  report_system_error(reporter_, step, error);
  return stop();
}

// After a failure that ends the analysis, every call returns -1 and nothing
// more is read.
Lexer::Read Lexer::stop() {
  stopped_ = true;
  return Read::kFailed;
}

// Passes over the comment at the start of the rest, over as many lines as it
// takes; the search starts at the opening "/", so "/*/" is a whole comment.
int Lexer::skip_comment() {
  const char* end;
  while ((end = std::strstr(cursor_, "*/")) == nullptr) {
    Read read = read_line();
    if (read == Read::kEndOfFile) return lexical_error(DdlError::unexpected_eof_in_comment);
    if (read == Read::kFailed) return -1;
  }
  pass_over(std::size_t(end - cursor_) + 2);
  return 0;
}

// The body of a quoted string: the rest of the line up to its next '"'.
int Lexer::take_string_body() {
  std::size_t length = std::strcspn(cursor_, "\"");
  if (length > std::size_t(kMaxStringLength)) return lexical_error(DdlError::string_too_long);
  std::memcpy(token_value.text, cursor_, length);
  token_value.text[length] = '\0';
  pass_over(length);
  quote_state_ = QuoteState::kAfterBody;
  return TOK_IDENT;
}

// A keyword or an identifier: letters, digits and underscores behind a letter.
int Lexer::take_word() {
  std::size_t length = run_length(cursor_, is_word_character);
  if (length > std::size_t(kMaxWordLength)) return lexical_error(DdlError::identifier_too_long);
  std::string_view word(cursor_, length);
  for (const Keyword& keyword : kKeywords) {
    if (keyword.text == word) {
      pass_over(length);
      return keyword.token;
    }
  }
  std::memcpy(token_value.text, cursor_, length);
  token_value.text[length] = '\0';
  pass_over(length);
  return TOK_IDENT;
}

// A decimal number from 0 to 32767.
int Lexer::take_number() {
  std::size_t length = run_length(cursor_, is_digit);
  if (length > std::size_t(kMaxWordLength)) return lexical_error(DdlError::number_too_large);
  long value = 0;
  for (std::size_t i = 0; i < length; ++i) {
    value = value * 10 + (cursor_[i] - '0');
    if (value > kMaxNumber) return lexical_error(DdlError::number_too_large);
  }
  pass_over(length);
  token_value.number = static_cast<std::int16_t>(value);
  return TOK_NUMBER;
}

// One character, returned as its unsigned code. The blank behind an opening
// quote stays: it belongs to the string's body. Any other '"' closes a
// string, since a body is taken before any token that could follow it.
int Lexer::take_character() {
  unsigned char c = static_cast<unsigned char>(*cursor_);
  if (c == '"' && quote_state_ == QuoteState::kOutside) {
    quote_state_ = QuoteState::kBeforeBody;
    ++cursor_;
    return c;
  }
  if (c == '"') quote_state_ = QuoteState::kOutside;
  pass_over(1);
  return c;
}

// Passes over a token of `length` characters and the blank behind it (the
// line is normalised: blanks come one at a time, tabs have become blanks).
void Lexer::pass_over(std::size_t length) {
  cursor_ += length;
  if (*cursor_ == ' ') ++cursor_;
}

int Lexer::lexical_error(DdlError error) {
  ddl_error(reporter_, line_number, error);
  return -1;
}

}  // namespace ddl
