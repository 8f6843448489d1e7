#include "ddl/parser.h"

#include <charconv>
#include <cstddef>
#include <cstring>

// The parser is recursive descent, one function per production. The error
// rule: a failure (a syntax error, an error of the analyser, a failed action)
// is reported where it is found, which sets status_ for good and returns
// false; every caller that sees false returns false at once, so after a
// failure no token is read and no action runs.

namespace ddl {

namespace {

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
// buffer; its terminator comes along, and the bytes behind it mean nothing.
template <std::size_t N>
void copy_buffer(char (&destination)[N], const char (&source)[N]) {
  std::memcpy(destination, source, N);
}

}  // namespace

Parser::Parser(Lexer& lexer, Tables& tables, NameSet& names, Generator& generator,
               const Reporter& reporter)
    : lexer_(lexer), tables_(tables), names_(names), generator_(generator), reporter_(reporter) {}

// ddl : statement | ddl statement, where the statements may be none at all
int Parser::parse_ddl() {
  while (peek() != 0) {
    if (!statement()) break;
  }
  return status_;
}

// statement : data_file_statement | index_file_statement | record_statement
bool Parser::statement() {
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
bool Parser::file_statement(int keyword, char (&file_name)[kNameSize], char (&owner)[kNameSize]) {
  return expect(keyword) && expect(TOK_FILE) && expect('"') && expect_ident(file_name) &&
         expect('"') && expect(TOK_CONTAINS) && expect_ident(owner) && expect(';');
}

bool Parser::data_file_statement() {
  char file_name[kNameSize];
  char record[kNameSize];
  if (!file_statement(TOK_DATA, file_name, record)) return false;
  return add_file_entry(tables_.data_files, kMaxDataFiles, &DataFileEntry::record, file_name,
                        record, DdlError::too_many_data_files);
}

bool Parser::index_file_statement() {
  char file_name[kNameSize];
  char key_field[kNameSize];
  if (!file_statement(TOK_INDEX, file_name, key_field)) return false;
  return add_file_entry(tables_.index_files, kMaxIndexFiles, &IndexFileEntry::key_field, file_name,
                        key_field, DdlError::too_many_index_files);
}

// record_statement : TOK_RECORD TOK_IDENT '{' field_list '}' ';'
bool Parser::record_statement() {
  char name[kNameSize];
  if (!expect(TOK_RECORD) || !expect_ident(name) || !expect('{')) return false;
  if (!field_list()) return false;
  if (!expect('}') || !expect(';')) return false;
  return write_record(name);
}

// field_list : field | field_list field
bool Parser::field_list() {
  do {
    if (!field()) return false;
  } while (peek() != '}');
  return true;
}

// field : key_attribute field_type TOK_IDENT array_part ';'
// The field's texts are gathered here and join the table at its ";".
bool Parser::field() {
  FieldEntry field;
  bool user_type = false;
  if (!key_attribute(field) || !field_type(field, user_type)) return false;
  if (!expect_ident(field.name) || !array_part(field)) return false;
  if (!expect(';')) return false;
  return add_field(field, user_type);
}

// key_attribute : (empty) | TOK_KEY | TOK_UNIQUE TOK_KEY
bool Parser::key_attribute(FieldEntry& field) {
  field.flags = 0;
  if (peek() == TOK_KEY) {
    shift();
    field.flags = kKeyFlag;
  } else if (peek() == TOK_UNIQUE) {
    shift();
    if (!expect(TOK_KEY)) return false;
    field.flags = kKeyFlag | kUniqueFlag;
  }
  return true;
}

// field_type : TOK_IDENT | TOK_IDENT ':' TOK_IDENT
bool Parser::field_type(FieldEntry& field, bool& user_type) {
  if (!expect_ident(field.type_name)) return false;
  user_type = peek() == ':';
  if (!user_type) {
    field.c_type[0] = '\0';
    return true;
  }
  shift();
  return expect_ident(field.c_type);
}

// array_part : (empty) | '[' dimension ']'
bool Parser::array_part(FieldEntry& field) {
  if (peek() != '[') {
    field.dimension[0] = '\0';
    return true;
  }
  shift();
  return dimension(field) && expect(']');
}

// dimension : TOK_NUMBER | TOK_IDENT
bool Parser::dimension(FieldEntry& field) {
  int token = peek();
  if (token != TOK_NUMBER && token != TOK_IDENT) return reject(token);
  store_dimension(field, token);
  shift();
  return true;
}

// A file statement's action at its ";": its names enter its table.
template <typename Table, typename Entry>
bool Parser::add_file_entry(Table& table, int capacity, char (Entry::*owner_member)[kNameSize],
                            const char* file_name, const char* owner, DdlError error_when_full) {
  if (table.count >= capacity) return fail_action(error_when_full);
  Entry& entry = table.entries[table.count];
  copy_text(entry.file_name, file_name);
  copy_text(entry.*owner_member, owner);
  entry.line = lexer_.line_number;
  ++table.count;
  return true;
}

// The dimension's text as its token gives it: a number in decimal.
void Parser::store_dimension(FieldEntry& field, int token) {
  if (token == TOK_IDENT) return copy_buffer(field.dimension, lexer_.token_value.text);
  char* end =
      std::to_chars(field.dimension, field.dimension + kNameSize - 1, lexer_.token_value.number)
          .ptr;
  *end = '\0';
}

// The field's action at its ";": the field joins the record when the record
// has room, the type has the form the field uses and the field's names mean
// nothing else yet.
bool Parser::add_field(const FieldEntry& field, bool user_type) {
  FieldTable& fields = tables_.fields;
  if (fields.count >= kMaxFields) return fail_action(DdlError::too_many_fields);
  const PredefinedType* predefined = find_predefined_type(field.type_name);
  if (!user_type && predefined == nullptr) return fail_action(DdlError::undefined_data_type);
  if (user_type && predefined != nullptr) return fail_action(DdlError::predefined_data_type);
  FieldEntry& entry = fields.entries[fields.count];
  entry = field;
  entry.predefined = predefined;
  char (&macro)[kMacroNameSize] = record_names_.field_macros[fields.count];
  make_field_macro(macro, entry.name);
  if (NameClash clash = names_.add_field(fields.entries, fields.count, macro))
    return fail_action(clash.error, clash.name);
  ++fields.count;
  return true;
}

// The record's action at its final ";": once its own names are found to
// mean nothing else yet, both sections are written before anything behind
// the record is read, and the field table starts afresh.
bool Parser::write_record(const char* name) {
  FieldTable& fields = tables_.fields;
  make_record_names(record_names_, name, fields.entries[0].name, tables_.data_files);
  if (NameClash clash = names_.add_record(record_names_, fields.count))
    return fail_action(clash.error, clash.name);
  generator_.write_record(name, record_names_, fields.count, fields.entries);
  fields.count = 0;
  return true;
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

bool Parser::expect(int token) {
  if (peek() != token) return reject(peek());
  shift();
  return true;
}

// Shifts a TOK_IDENT, keeping its text.
bool Parser::expect_ident(char (&text)[kNameSize]) {
  if (peek() != TOK_IDENT) return reject(peek());
  copy_buffer(text, lexer_.token_value.text);
  shift();
  return true;
}

// A token that cannot continue the input. A negative one is an error the
// analyser has already reported.
bool Parser::reject(int token) {
  if (token >= 0) ddl_error(reporter_, lexer_.line_number, DdlError::syntax_error);
  status_ = kSyntaxError;
  return false;
}

bool Parser::fail_action(DdlError error, const char* name) {
  ddl_error(reporter_, lexer_.line_number, error, name);
  status_ = kActionFailed;
  return false;
}

}  // namespace ddl
