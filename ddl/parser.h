// The parser: recognises the ddl language in the analyser's tokens and runs
// each statement's action as soon as its final ";" has been read.
#pragma once

#include <cstdint>

#include "ddl/generator.h"
#include "ddl/lexer.h"
#include "ddl/limits.h"
#include "ddl/names.h"
#include "ddl/reporter.h"
#include "ddl/tables.h"

namespace ddl {

class Parser {
 public:
  Parser(Lexer& lexer, Tables& tables, NameSet& names, Generator& generator,
         const Reporter& reporter);

  // 0 when the whole input is accepted; 1 after a syntax error or an error
  // of the analyser; -1 after a failed action. Every nonzero result comes
  // after a reported message.
  int parse_ddl();

 private:
  // Each parse function and each action that can fail returns false once the
  // parse has failed (see parser.cpp).
  bool statement();
  bool file_statement(int keyword, char (&file_name)[kNameSize], char (&owner)[kNameSize]);
  bool data_file_statement();
  bool index_file_statement();
  bool record_statement();
  bool field_list();
  bool field();
  bool key_attribute(FieldEntry& field);
  bool field_type(FieldEntry& field, bool& user_type);
  bool array_part(FieldEntry& field);
  bool dimension(FieldEntry& field);

  // The actions.
  template <typename Table, typename Entry>
  bool add_file_entry(Table& table, int capacity, char (Entry::*owner_member)[kNameSize],
                      const char* file_name, const char* owner, DdlError error_when_full);
  void store_dimension(FieldEntry& field, int token);
  bool add_field(const FieldEntry& field, bool user_type);
  bool write_record(const char* name);

  int peek();
  void shift();
  bool expect(int token);
  bool expect_ident(char (&text)[kNameSize]);
  bool reject(int token);
  bool fail_action(DdlError error, const char* name = nullptr);

  int status_ = 0;  // the result so far: accepted until an error sets it for good
  bool have_lookahead_ = false;
  int lookahead_ = 0;

  Lexer& lexer_;
  Tables& tables_;
  NameSet& names_;
  // The generated names of the record being parsed.
  RecordNames record_names_ = {};
  Generator& generator_;
  const Reporter& reporter_;
};

}  // namespace ddl
