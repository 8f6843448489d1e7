#include "ddl/lexer.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "ddl/convert.h"

namespace ddl {

namespace {

constexpr std::uint16_t kNormalise = SC_NOCTRL | SC_LTRIM | SC_SQUEEZE | SC_RTRIM;
constexpr long kMaxNumber = 32767;
// What the line as read holds where fgets has not stored anything.
constexpr char kNotNul = ' ';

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

Lexer::Lexer(std::FILE* ddl_stream, const Reporter& reporter)
    : ddl_stream_(ddl_stream), reporter_(reporter) {}

Lexer::~Lexer() {
  std::free(line_buffer);
  std::free(raw_line_);
}

int Lexer::next_token() {
  // The body of a quoted string is taken before anything else, so it never
  // comes from a later line.
  if (quote_state == 1) return take_string_body();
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

// Reads the next line whole, up to and including its line end ("\n", or
// "\r\n"), and normalises it into line_buffer: control characters out, tabs
// to blanks, blanks trimmed and squeezed. Every byte before the line end
// counts towards the line's length. The line is read with fgets, so that no
// more of the stream is taken than this line.
Lexer::Read Lexer::read_line() {
  if (stopped_) return Read::kFailed;
  cursor_ = "";
  ++line_number;
  std::size_t read_length = 0;  // bytes fgets stored, the line end included
  bool holds_nul = false;
  for (;;) {
    if (!reserve_line(read_length + kLineSize)) return system_failure(ENOMEM, "insufficient memory");
    char* piece = raw_line_ + read_length;
    std::size_t room = line_capacity_ - read_length;
    if (std::fgets(piece, static_cast<int>(room), ddl_stream_) == nullptr) {
      if (std::ferror(ddl_stream_)) return system_failure(errno, "reading ddl file");
      break;
    }
    Piece got = measure_piece(piece, room);
    read_length += got.length;
    holds_nul = holds_nul || got.holds_nul;
    if (raw_line_[read_length - 1] == '\n' || got.length + 1 < room) break;
    // Beyond the longest line and a CRLF: no need to read the rest.
    if (read_length > std::size_t(kMaxLineLength) + 2) return line_too_long();
  }
  if (read_length == 0) return Read::kEndOfFile;
  std::size_t length = read_length;
  if (raw_line_[length - 1] == '\n') {
    --length;
    if (length > 0 && raw_line_[length - 1] == '\r') --length;
  }
  if (length > std::size_t(kMaxLineLength)) return line_too_long();
  // A C compiler ignores null characters, and so does the analyser.
  if (holds_nul) {
    std::size_t kept = std::size_t(std::remove(raw_line_, raw_line_ + length, '\0') - raw_line_);
    std::memset(raw_line_ + kept, kNotNul, length - kept);
    length = kept;
  }
  raw_line_[length] = '\0';
  convert_string(line_buffer, raw_line_, kNormalise, static_cast<std::int16_t>(length + 1));
  // The two NULs behind the text go again; a line end between them is no NUL.
  raw_line_[length] = kNotNul;
  raw_line_[read_length] = kNotNul;
  cursor_ = line_buffer;
  return Read::kLine;
}

// What fgets stored at `piece`, which had `room` bytes free of NULs before
// the call: fgets gives no count, but the NUL it stores behind what it read
// is the last NUL there, whatever NULs the line itself holds.
Lexer::Piece Lexer::measure_piece(const char* piece, std::size_t room) {
  std::size_t length = std::strlen(piece);
  if (length + 1 == room || (length > 0 && piece[length - 1] == '\n')) return {length, false};
  bool holds_nul = false;
  while (const void* nul = std::memchr(piece + length + 1, '\0', room - length - 1)) {
    length = std::size_t(static_cast<const char*>(nul) - piece);
    holds_nul = true;
  }
  return {length, holds_nul};
}

// Room for `bytes` bytes of line, as read and normalised: the first kLineSize
// bytes, doubled as often as it takes. The line as read is kept free of NULs
// between reads.
bool Lexer::reserve_line(std::size_t bytes) {
  if (bytes <= line_capacity_) return true;
  std::size_t capacity = line_capacity_ == 0 ? std::size_t(kLineSize) : line_capacity_;
  while (capacity < bytes) capacity *= 2;
  void* raw = std::realloc(raw_line_, capacity);
  if (raw == nullptr) return false;
  raw_line_ = static_cast<char*>(raw);
  std::memset(raw_line_ + line_capacity_, kNotNul, capacity - line_capacity_);
  void* normalised = std::realloc(line_buffer, capacity);
  if (normalised == nullptr) return false;
  line_buffer = static_cast<char*>(normalised);
  line_capacity_ = capacity;
  return true;
}

// Reports a failure of the system in perror form; it ends the analysis.
Lexer::Read Lexer::system_failure(int error, const char* what) {
  system_error_ = error;
  report_system_error(reporter_, what, error);
  return stop();
}

Lexer::Read Lexer::line_too_long() {
  lexical_error("Line too long");
  return stop();
}

// After a failure that ends the analysis, every call returns -1 and nothing
// more is read.
Lexer::Read Lexer::stop() {
  stopped_ = true;
  cursor_ = "";
  return Read::kFailed;
}

// Passes over the comment at the start of the rest, over as many lines as it
// takes; the search starts at the opening "/", so "/*/" is a whole comment.
int Lexer::skip_comment() {
  const char* end;
  while ((end = std::strstr(cursor_, "*/")) == nullptr) {
    Read read = read_line();
    if (read == Read::kEndOfFile) return lexical_error("Unexpected eof in comment");
    if (read == Read::kFailed) return -1;
  }
  pass_over(std::size_t(end - cursor_) + 2);
  return 0;
}

// The body of a quoted string: the rest of the line up to its next '"'.
int Lexer::take_string_body() {
  std::size_t length = std::strcspn(cursor_, "\"");
  if (length > std::size_t(kMaxStringLength)) return lexical_error("String too long");
  std::memcpy(token_value.text, cursor_, length);
  token_value.text[length] = '\0';
  pass_over(length);
  quote_state = 2;
  return TOK_IDENT;
}

// A keyword or an identifier: letters, digits and underscores behind a letter.
int Lexer::take_word() {
  std::size_t length = run_length(cursor_, is_word_character);
  if (length > std::size_t(kMaxWordLength)) return lexical_error("Identifier too long");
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
  if (length > std::size_t(kMaxWordLength)) return lexical_error("Number too large");
  long value = 0;
  for (std::size_t i = 0; i < length; ++i) {
    value = value * 10 + (cursor_[i] - '0');
    if (value > kMaxNumber) return lexical_error("Number too large");
  }
  pass_over(length);
  token_value.number = static_cast<std::int16_t>(value);
  return TOK_NUMBER;
}

// One character, returned as its unsigned code. The blank behind an opening
// quote stays: it belongs to the string's body.
int Lexer::take_character() {
  unsigned char c = static_cast<unsigned char>(*cursor_);
  if (c == '"' && quote_state == 0) {
    quote_state = 1;
    ++cursor_;
    return c;
  }
  if (c == '"' && quote_state == 2) quote_state = 0;
  pass_over(1);
  return c;
}

// Passes over a token of `length` characters and the blank behind it (the
// line is normalised: blanks come one at a time, tabs have become blanks).
void Lexer::pass_over(std::size_t length) {
  cursor_ += length;
  if (*cursor_ == ' ') ++cursor_;
}

int Lexer::lexical_error(const char* message) {
  ddl_error(reporter_, line_number, message);
  return -1;
}

}  // namespace ddl
