#include "ddl/lexer.h"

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

// Letters, digits and the underscore: the characters of a word, looked up by
// code rather than tested range by range.
struct WordCharacters {
  bool of[256] = {};
  constexpr WordCharacters() {
    for (int c = 0; c < 256; ++c) {
      auto code = static_cast<unsigned char>(c);
      of[c] = is_letter(code) || is_digit(code) || code == '_';
    }
  }
};
constexpr WordCharacters kWordCharacters;

bool is_word_character(unsigned char c) { return kWordCharacters.of[c]; }

// fgets on a stream only this thread reads: without taking the stream's lock
// where the C library offers that.
char* read_piece(char* buffer, int size, std::FILE* stream) {
#ifdef __GLIBC__
  return fgets_unlocked(buffer, size, stream);
#else
  return std::fgets(buffer, size, stream);
#endif
}

template <typename Predicate>
std::size_t run_length(const char* text, Predicate in_run) {
  std::size_t length = 0;
  while (in_run(static_cast<unsigned char>(text[length]))) ++length;
  return length;
}

}  // namespace

Lexer::Lexer(std::FILE* ddl_stream, const Reporter& reporter)
    : ddl_stream_(ddl_stream), reporter_(reporter) {}

int Lexer::next_token() {
  // The body of a quoted string is taken before anything else, so it never
  // comes from a later line.
  if (quote_state == 1) return take_string_body();
  for (;;) {
    while (line_buffer[0] == '\0') {
      Read read = read_line();
      if (read == Read::kEndOfFile) return 0;
      if (read == Read::kFailed) return -1;
    }
    if (std::strncmp(line_buffer, "/*", 2) != 0) break;
    if (skip_comment() < 0) return -1;
    // A comment that does not end its line is followed by an ordinary token,
    // even when that token is the "/" of a second comment.
    if (line_buffer[0] != '\0') break;
  }
  unsigned char first = static_cast<unsigned char>(line_buffer[0]);
  if (is_letter(first)) return take_word();
  if (is_digit(first)) return take_number();
  return take_character();
}

// Reads the next line, at most kLineSize - 1 characters, and normalises it:
// control characters out, tabs to blanks, blanks trimmed and squeezed.
Lexer::Read Lexer::read_line() {
  if (read_failed_) return Read::kFailed;
  ++line_number;
  if (read_piece(line_buffer, kLineSize, ddl_stream_) == nullptr) {
    line_buffer[0] = '\0';
    line_length_ = 0;
    if (!std::ferror(ddl_stream_)) return Read::kEndOfFile;
    read_failed_ = true;
    report_system_error(reporter_, "reading ddl file");
    return Read::kFailed;
  }
  convert_string(line_buffer, line_buffer, kNormalise, kLineSize);
  line_length_ = std::strlen(line_buffer);
  return Read::kLine;
}

// Passes over the comment at the start of the buffer, over as many lines as it
// takes; the search starts at the opening "/", so "/*/" is a whole comment.
int Lexer::skip_comment() {
  const char* end;
  while ((end = std::strstr(line_buffer, "*/")) == nullptr) {
    Read read = read_line();
    if (read == Read::kEndOfFile) return lexical_error("Unexpected eof in comment");
    if (read == Read::kFailed) return -1;
  }
  consume(std::size_t(end - line_buffer) + 2, SC_LTRIM);
  return 0;
}

// The body of a quoted string: the rest of the line up to its next '"'.
int Lexer::take_string_body() {
  std::size_t length = std::strcspn(line_buffer, "\"");
  if (length > std::size_t(kMaxStringLength)) return lexical_error("String too long");
  std::memcpy(token_value.text, line_buffer, length);
  token_value.text[length] = '\0';
  consume(length, SC_LTRIM);
  quote_state = 2;
  return TOK_IDENT;
}

// A keyword or an identifier: letters, digits and underscores behind a letter.
int Lexer::take_word() {
  std::size_t length = run_length(line_buffer, is_word_character);
  if (length > std::size_t(kMaxWordLength)) return lexical_error("Identifier too long");
  std::string_view word(line_buffer, length);
  for (const Keyword& keyword : kKeywords) {
    if (keyword.text[0] == word[0] && keyword.text == word) {
      consume(length, SC_LTRIM);
      return keyword.token;
    }
  }
  // One fixed-size move of the longest word, then the terminator behind this one.
  static_assert(kMaxWordLength < sizeof token_value.text && kMaxWordLength < kLineSize);
  std::memcpy(token_value.text, line_buffer, kMaxWordLength);
  token_value.text[length] = '\0';
  consume(length, SC_LTRIM);
  return TOK_IDENT;
}

// A decimal number from 0 to 32767.
int Lexer::take_number() {
  std::size_t length = run_length(line_buffer, is_digit);
  if (length > std::size_t(kMaxWordLength)) return lexical_error("Number too large");
  long value = 0;
  for (std::size_t i = 0; i < length; ++i) {
    value = value * 10 + (line_buffer[i] - '0');
    if (value > kMaxNumber) return lexical_error("Number too large");
  }
  consume(length, SC_LTRIM);
  token_value.number = static_cast<std::int16_t>(value);
  return TOK_NUMBER;
}

// One character, returned as its unsigned code. The blanks behind an opening
// quote stay: they belong to the string's body.
int Lexer::take_character() {
  unsigned char c = static_cast<unsigned char>(line_buffer[0]);
  if (c == '"' && quote_state == 0) {
    quote_state = 1;
    consume(1, 0);
    return c;
  }
  if (c == '"' && quote_state == 2) quote_state = 0;
  consume(1, SC_LTRIM);
  return c;
}

// Moves the unread rest of the line behind `length` characters to the front,
// without its leading blanks when `flags` is SC_LTRIM. The rest is never
// longer than the buffer, so this is the bounded copy of convert_string with
// those flags, done in place by one move of the rest and its terminator.
void Lexer::consume(std::size_t length, std::uint16_t flags) {
  std::size_t first = length;
  if (flags & SC_LTRIM) {
    while (line_buffer[first] == ' ' || line_buffer[first] == '\t') ++first;
  }
  line_length_ -= first;
  std::memmove(line_buffer, line_buffer + first, line_length_ + 1);
}

int Lexer::lexical_error(const char* message) {
  ddl_error(reporter_, line_number, message);
  return -1;
}

}  // namespace ddl
