// The parser: recognises the ddl language in the analyser's tokens and runs
// each statement's action as soon as its final ";" has been read.
#pragma once

#include <cstdio>

#include "ddl/driver.h"
#include "ddl/generator.h"
#include "ddl/lexer.h"
#include "ddl/limits.h"
#include "ddl/tables.h"

namespace ddl {

class Parser {
 public:
  Parser(Lexer& lexer, Tables& tables, Generator& generator, std::FILE* h_stream,
         std::FILE* i_stream, const Reporter& reporter);

  // 0 when the whole input is accepted; 1 after a syntax error or an error
  // of the analyser; -1 after a failed action. Every nonzero result comes
  // after a reported message.
  int parse_ddl();

  char record_name[kNameSize] = {};
  char record_name_upper[kNameSize] = {};

 private:
  // The texts of a field, copied from the analyser as its tokens are shifted.
  struct FieldText {
    char type_name[kNameSize];
    char c_type[kNameSize];  // empty for a predefined type
    char name[kNameSize];
    bool user_type;
    bool is_array;
  };

  int statement();
  int file_statement(char (&file_name)[kNameSize], char (&owner)[kNameSize]);
  int data_file_statement();
  int index_file_statement();
  int record_statement();
  int field_list();
  int field();
  int field_type(FieldText& text);
  int array_part(bool& is_array);
  int dimension();
  int key_attribute();

  int add_field(const FieldText& text);
  void write_record(const char* name);
  FieldEntry* pending_field();

  int peek();
  void shift();
  int expect(int token);
  int expect_ident(char (&text)[kNameSize]);
  int reject(int token);
  int fail_action(const char* message);

  bool have_lookahead_ = false;
  int lookahead_ = 0;

  Lexer& lexer_;
  Tables& tables_;
  Generator& generator_;
  std::FILE* h_stream_;
  std::FILE* i_stream_;
  const Reporter& reporter_;
};

}  // namespace ddl
