#include "ddl/parser.h"

#include <charconv>
#include <cstddef>
#include <cstring>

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

}  // namespace

Parser::Parser(Lexer& lexer, Tables& tables, NameSet& names, Generator& generator,
               const Reporter& reporter)
    : lexer_(lexer), tables_(tables), names_(names), generator_(generator), reporter_(reporter) {}

// ddl : statement | ddl statement, where the statements may be none at all
int Parser::parse_ddl() {
  while (peek() != 0) statement();
  return status_;
}

// statement : data_file_statement | index_file_statement | record_statement
void Parser::statement() {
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

// data_file_statement : TOK_DATA TOK_FILE '"' TOK_IDENT '"' TOK_CONTAINS TOK_IDENT ';'
// index_file_statement : TOK_INDEX TOK_FILE '"' TOK_IDENT '"' TOK_CONTAINS TOK_IDENT ';'
void Parser::file_statement(int keyword, char (&file_name)[kNameSize], char (&owner)[kNameSize]) {
  expect(keyword);
  expect(TOK_FILE);
  expect('"');
  expect_ident(file_name);
  expect('"');
  expect(TOK_CONTAINS);
  expect_ident(owner);
  expect(';');
}

void Parser::data_file_statement() {
  char file_name[kNameSize];
  char record[kNameSize];
  file_statement(TOK_DATA, file_name, record);
  add_file_entry(tables_.data_files, kMaxDataFiles, &DataFileEntry::record, file_name, record,
                 DdlError::too_many_data_files);
}

void Parser::index_file_statement() {
  char file_name[kNameSize];
  char key_field[kNameSize];
  file_statement(TOK_INDEX, file_name, key_field);
  add_file_entry(tables_.index_files, kMaxIndexFiles, &IndexFileEntry::key_field, file_name,
                 key_field, DdlError::too_many_index_files);
}

// record_statement : TOK_RECORD TOK_IDENT '{' field_list '}' ';'
void Parser::record_statement() {
  char name[kNameSize];
  expect(TOK_RECORD);
  expect_ident(name);
  expect('{');
  field_list();
  expect('}');
  expect(';');
  write_record(name);
}

// field_list : field | field_list field
void Parser::field_list() {
  do {
    field();
  } while (!failed() && peek() != '}');
}

// field : key_attribute field_type TOK_IDENT array_part ';'
// The field's texts are shifted straight into the entry it will occupy.
void Parser::field() {
  FieldEntry& entry = pending_field();
  bool user_type = false;
  bool is_array = false;
  key_attribute(entry);
  field_type(entry, user_type);
  expect_ident(entry.name);
  array_part(entry, is_array);
  expect(';');
  add_field(entry, user_type, is_array);
}

// key_attribute : (empty) | TOK_KEY | TOK_UNIQUE TOK_KEY
// Only the token after it shows that a key attribute is empty, so its flags
// are stored once that token has been read.
void Parser::key_attribute(FieldEntry& entry) {
  std::int16_t flags = 0;
  if (peek() == TOK_KEY) {
    shift();
    flags = kKeyFlag;
  } else if (peek() == TOK_UNIQUE) {
    shift();
    expect(TOK_KEY);
    flags = kKeyFlag | kUniqueFlag;
  }
  store_key_flags(entry, flags);
}

// field_type : TOK_IDENT | TOK_IDENT ':' TOK_IDENT
void Parser::field_type(FieldEntry& entry, bool& user_type) {
  expect_ident(entry.type_name);
  user_type = peek() == ':';
  if (!user_type) {
    entry.c_type[0] = '\0';
    return;
  }
  shift();
  expect_ident(entry.c_type);
}

// array_part : (empty) | '[' dimension ']'
void Parser::array_part(FieldEntry& entry, bool& is_array) {
  is_array = peek() == '[';
  if (!is_array) return;
  shift();
  dimension(entry);
  expect(']');
}

// dimension : TOK_NUMBER | TOK_IDENT
void Parser::dimension(FieldEntry& entry) {
  int token = peek();
  if (token != TOK_NUMBER && token != TOK_IDENT) return reject(token);
  store_dimension(entry, token);
  shift();
}

// A file statement's action at its ";": its names enter its table.
template <typename Table, typename Entry>
void Parser::add_file_entry(Table& table, int capacity, char (Entry::*owner_member)[kNameSize],
                            const char* file_name, const char* owner, DdlError error_when_full) {
  if (failed()) return;
  if (table.count >= capacity) return fail_action(error_when_full);
  Entry& entry = table.entries[table.count];
  copy_text(entry.file_name, file_name);
  copy_text(entry.*owner_member, owner);
  entry.line = lexer_.line_number;
  ++table.count;
}

void Parser::store_key_flags(FieldEntry& entry, std::int16_t flags) {
  if (failed()) return;
  entry.flags = flags;
}

// The dimension's text as its token gives it: a number in decimal.
void Parser::store_dimension(FieldEntry& entry, int token) {
  if (failed()) return;
  if (token == TOK_IDENT) return copy_buffer(entry.dimension, lexer_.token_value.text);
  char* end = std::to_chars(entry.dimension, entry.dimension + kNameSize - 1,
                            lexer_.token_value.number)
                  .ptr;
  *end = '\0';
}

// The field's action at its ";": the entry that holds its texts joins the
// record, when the record has room, the type has the form the field uses and
// the field's names mean nothing else yet.
void Parser::add_field(FieldEntry& entry, bool user_type, bool is_array) {
  if (failed()) return;
  FieldTable& fields = tables_.fields;
  if (fields.count >= kMaxFields) return fail_action(DdlError::too_many_fields);
  const PredefinedType* predefined = find_predefined_type(entry.type_name);
  if (!user_type && predefined == nullptr) return fail_action(DdlError::undefined_data_type);
  if (user_type && predefined != nullptr) return fail_action(DdlError::predefined_data_type);
  entry.predefined = predefined;
  if (!is_array) entry.dimension[0] = '\0';
  char (&macro)[kMacroNameSize] = record_names_.field_macros[fields.count];
  make_field_macro(macro, entry.name);
  if (NameClash clash = names_.add_field(fields.entries, fields.count, macro))
    return fail_action(clash.error, clash.name);
  ++fields.count;
}

// The record's action at its final ";": once its own names are found to
// mean nothing else yet, both sections are written before anything behind
// the record is read, and the field table starts afresh.
void Parser::write_record(const char* name) {
  if (failed()) return;
  FieldTable& fields = tables_.fields;
  make_record_names(record_names_, name, fields.entries[0].name, tables_.data_files);
  if (NameClash clash = names_.add_record(record_names_, fields.count))
    return fail_action(clash.error, clash.name);
  generator_.write_record(name, record_names_, fields.count, fields.entries);
  fields.count = 0;
}

// The entry the field being parsed will occupy; the spare one when the
// record is full.
FieldEntry& Parser::pending_field() {
  FieldTable& fields = tables_.fields;
  return fields.count < kMaxFields ? fields.entries[fields.count] : spare_field_;
}

bool Parser::failed() const { return status_ != kAccepted; }

// The look-ahead token, read from the analyser only when none is held. Once
// the parse has failed nothing more is read, and the input ends there.
int Parser::peek() {
  if (failed()) return 0;
  if (!have_lookahead_) {
    lookahead_ = lexer_.next_token();
    have_lookahead_ = true;
  }
  return lookahead_;
}

void Parser::shift() { have_lookahead_ = false; }

void Parser::expect(int token) {
  if (peek() != token) return reject(peek());
  shift();
}

// Shifts a TOK_IDENT, keeping its text.
void Parser::expect_ident(char (&text)[kNameSize]) {
  if (peek() != TOK_IDENT) return reject(peek());
  copy_buffer(text, lexer_.token_value.text);
  shift();
}

// A token that cannot continue the input. A negative one is an error the
// analyser has already reported.
void Parser::reject(int token) {
  if (failed()) return;
  if (token >= 0) ddl_error(reporter_, lexer_.line_number, DdlError::syntax_error);
  status_ = kSyntaxError;
}

void Parser::fail_action(DdlError error, const char* name) {
  ddl_error(reporter_, lexer_.line_number, error, name);
  status_ = kActionFailed;
}

}  // namespace ddl
