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
  void statement();
  void file_statement(int keyword, char (&file_name)[kNameSize], char (&owner)[kNameSize]);
  void data_file_statement();
  void index_file_statement();
  void record_statement();
  void field_list();
  void field();
  void key_attribute(FieldEntry& entry);
  void field_type(FieldEntry& entry, bool& user_type);
  void array_part(FieldEntry& entry, bool& is_array);
  void dimension(FieldEntry& entry);

  // The actions; each does nothing once the parse has failed.
  template <typename Table, typename Entry>
  void add_file_entry(Table& table, int capacity, char (Entry::*owner_member)[kNameSize],
                      const char* file_name, const char* owner, DdlError error_when_full);
  void store_key_flags(FieldEntry& entry, std::int16_t flags);
  void store_dimension(FieldEntry& entry, int token);
  void add_field(FieldEntry& entry, bool user_type, bool is_array);
  void write_record(const char* name);
  FieldEntry& pending_field();

  bool failed() const;
  int peek();
  void shift();
  void expect(int token);
  void expect_ident(char (&text)[kNameSize]);
  void reject(int token);
  void fail_action(DdlError error, const char* name = nullptr);

  int status_ = 0;  // the result so far: accepted until an error sets it for good
  bool have_lookahead_ = false;
  int lookahead_ = 0;
  // Takes the texts of a field that finds its record full; its action fails.
  FieldEntry spare_field_ = {};

  Lexer& lexer_;
  Tables& tables_;
  NameSet& names_;
  // The generated names of the record being parsed.
  RecordNames record_names_ = {};
  Generator& generator_;
  const Reporter& reporter_;
};

}  // namespace ddl
