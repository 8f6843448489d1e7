#include "ddl/parser.h"

#include <cstddef>
#include <cstring>

#include "ddl/convert.h"

namespace ddl {

namespace {

constexpr int kAccepted = 0;
constexpr int kSyntaxError = 1;
constexpr int kActionFailed = -1;

// Copies at most N - 1 characters and terminates them.
template <std::size_t N>
void copy_text(char (&destination)[N], const char* source) {
  std::size_t length = strnlen(source, N - 1);
  std::memcpy(destination, source, length);
  destination[length] = '\0';
}

// Copies a text between two buffers of one size in a single move of the whole
// buffer; the bytes behind the terminator come along and mean nothing.
template <std::size_t N>
void copy_buffer(char (&destination)[N], const char (&source)[N]) {
  std::memcpy(destination, source, N);
  destination[N - 1] = '\0';
}

// Enters a file statement's names in its table; false when the table is full.
template <typename Table, typename Entry>
bool add_file_entry(Table& table, int capacity, char (Entry::*owner_member)[kNameSize],
                    const char* file_name, const char* owner) {
  if (table.count >= capacity) return false;
  Entry& entry = table.entries[table.count];
  copy_text(entry.file_name, file_name);
  copy_text(entry.*owner_member, owner);
  ++table.count;
  return true;
}

}  // namespace

Parser::Parser(Lexer& lexer, Tables& tables, Generator& generator, std::FILE* h_stream,
               std::FILE* i_stream, const Reporter& reporter)
    : lexer_(lexer), tables_(tables), generator_(generator), h_stream_(h_stream),
      i_stream_(i_stream), reporter_(reporter) {}

// ddl : statement | ddl statement, where the statements may be none at all
int Parser::parse_ddl() {
  for (;;) {
    if (peek() == 0) return kAccepted;
    int result = statement();
    if (result != kAccepted) return result;
  }
}

// statement : data_file_statement | index_file_statement | record_statement
int Parser::statement() {
  switch (peek()) {
    case TOK_DATA:
      return data_file_statement();
    case TOK_INDEX:
      return index_file_statement();
    case TOK_RECORD:
      return record_statement();
    default:
      return reject(peek());
  }
}

// file_statement : (TOK_DATA | TOK_INDEX) TOK_FILE '"' TOK_IDENT '"' TOK_CONTAINS TOK_IDENT ';'
int Parser::file_statement(char (&file_name)[kNameSize], char (&owner)[kNameSize]) {
  shift();  // TOK_DATA or TOK_INDEX
  int result = expect(TOK_FILE);
  if (result == kAccepted) result = expect('"');
  if (result == kAccepted) result = expect_ident(file_name);
  if (result == kAccepted) result = expect('"');
  if (result == kAccepted) result = expect(TOK_CONTAINS);
  if (result == kAccepted) result = expect_ident(owner);
  if (result == kAccepted) result = expect(';');
  return result;
}

// data_file_statement : TOK_DATA TOK_FILE '"' TOK_IDENT '"' TOK_CONTAINS TOK_IDENT ';'
int Parser::data_file_statement() {
  char file_name[kNameSize];
  char record[kNameSize];
  int result = file_statement(file_name, record);
  if (result != kAccepted) return result;
  if (!add_file_entry(tables_.data_files, kMaxDataFiles, &DataFileEntry::record, file_name,
                      record))
    return fail_action("Too many data files");
  return kAccepted;
}

// index_file_statement : TOK_INDEX TOK_FILE '"' TOK_IDENT '"' TOK_CONTAINS TOK_IDENT ';'
int Parser::index_file_statement() {
  char file_name[kNameSize];
  char key_field[kNameSize];
  int result = file_statement(file_name, key_field);
  if (result != kAccepted) return result;
  if (!add_file_entry(tables_.index_files, kMaxIndexFiles, &IndexFileEntry::key_field,
                      file_name, key_field))
    return fail_action("Too many index files");
  return kAccepted;
}

// record_statement : TOK_RECORD TOK_IDENT '{' field_list '}' ';'
int Parser::record_statement() {
  char name[kNameSize];
  shift();  // TOK_RECORD
  int result = expect_ident(name);
  if (result == kAccepted) result = expect('{');
  if (result == kAccepted) result = field_list();
  if (result == kAccepted) result = expect('}');
  if (result == kAccepted) result = expect(';');
  if (result != kAccepted) return result;
  write_record(name);
  return kAccepted;
}

// field_list : field | field_list field
int Parser::field_list() {
  do {
    int result = field();
    if (result != kAccepted) return result;
  } while (peek() != '}');
  return kAccepted;
}

// field : key_attribute field_type TOK_IDENT array_part ';'
int Parser::field() {
  FieldText text{};
  int result = key_attribute();
  if (result == kAccepted) result = field_type(text);
  if (result == kAccepted) result = expect_ident(text.name);
  if (result == kAccepted) result = array_part(text.is_array);
  if (result == kAccepted) result = expect(';');
  if (result != kAccepted) return result;
  return add_field(text);
}

// field_type : TOK_IDENT | TOK_IDENT ':' TOK_IDENT
int Parser::field_type(FieldText& text) {
  int result = expect_ident(text.type_name);
  if (result != kAccepted || peek() != ':') return result;
  shift();
  text.user_type = true;
  return expect_ident(text.c_type);
}

// array_part : (empty) | '[' dimension ']'
int Parser::array_part(bool& is_array) {
  is_array = peek() == '[';
  if (!is_array) return kAccepted;
  shift();
  int result = dimension();
  return result == kAccepted ? expect(']') : result;
}

// dimension : TOK_NUMBER | TOK_IDENT
int Parser::dimension() {
  int token = peek();
  if (token != TOK_NUMBER && token != TOK_IDENT) return reject(token);
  if (FieldEntry* entry = pending_field()) {
    if (token == TOK_NUMBER)
      std::snprintf(entry->dimension, kNameSize, "%d", lexer_.token_value.number);
    else
      copy_buffer(entry->dimension, lexer_.token_value.text);
  }
  shift();
  return kAccepted;
}

// key_attribute : (empty) | TOK_KEY | TOK_UNIQUE TOK_KEY
// Only the token after it shows that a key attribute is empty, so its flags
// are stored once that token has been read.
int Parser::key_attribute() {
  std::int16_t flags = 0;
  int token = peek();
  if (token == TOK_KEY) {
    shift();
    flags = kKeyFlag;
  } else if (token == TOK_UNIQUE) {
    shift();
    int result = expect(TOK_KEY);
    if (result != kAccepted) return result;
    flags = kKeyFlag | kUniqueFlag;
  }
  if (FieldEntry* entry = pending_field()) entry->flags = flags;
  return kAccepted;
}

// The field's action at its ";": the entry its key attribute and dimension
// went to gets its texts, when the record has room and the type has the form
// the field uses.
int Parser::add_field(const FieldText& text) {
  FieldTable& fields = tables_.fields;
  if (fields.count >= kMaxFields) return fail_action("Too many fields in record");
  bool predefined = is_predefined_type(text.type_name) == 1;
  if (!text.user_type && !predefined) return fail_action("Undefined data type");
  if (text.user_type && predefined) return fail_action("Predefined data type");
  FieldEntry& entry = fields.entries[fields.count];
  copy_buffer(entry.type_name, text.type_name);
  copy_buffer(entry.c_type, text.c_type);
  copy_buffer(entry.name, text.name);
  if (!text.is_array) copy_text(entry.dimension, "");
  ++fields.count;
  return kAccepted;
}

// The record's action at its final ";": both sections are written before
// anything behind the record is read, and the field table starts afresh.
void Parser::write_record(const char* name) {
  copy_text(record_name, name);
  convert_string(record_name_upper, record_name, SC_UPPER, kNameSize);
  record_name_upper[kNameSize - 1] = '\0';
  FieldTable& fields = tables_.fields;
  generator_.write_record_header(h_stream_, record_name, record_name_upper, fields.count,
                                 fields.entries);
  generator_.write_field_list(i_stream_, record_name, fields.count, fields.entries);
  fields.count = 0;
}

// The entry the field being parsed will occupy; none when the record is full.
FieldEntry* Parser::pending_field() {
  FieldTable& fields = tables_.fields;
  return fields.count < kMaxFields ? &fields.entries[fields.count] : nullptr;
}

// The look-ahead token, read from the analyser only when none is held.
int Parser::peek() {
  if (!have_lookahead_) {
    lookahead_ = lexer_.next_token();
    have_lookahead_ = true;
  }
  return lookahead_;
}

void Parser::shift() { have_lookahead_ = false; }

int Parser::expect(int token) {
  if (peek() != token) return reject(peek());
  shift();
  return kAccepted;
}

// Shifts a TOK_IDENT, keeping its text.
int Parser::expect_ident(char (&text)[kNameSize]) {
  if (peek() != TOK_IDENT) return reject(peek());
  copy_buffer(text, lexer_.token_value.text);
  shift();
  return kAccepted;
}

// A token that cannot continue the input. A negative one is an error the
// analyser has already reported.
int Parser::reject(int token) {
  if (token >= 0) ddl_error(reporter_, lexer_.line_number, "syntax error");
  return kSyntaxError;
}

int Parser::fail_action(const char* message) {
  ddl_error(reporter_, lexer_.line_number, message);
  return kActionFailed;
}

}  // namespace ddl
