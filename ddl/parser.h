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
  Lexer& lexer_;
  Tables& tables_;
  Generator& generator_;
  std::FILE* h_stream_;
  std::FILE* i_stream_;
  const Reporter& reporter_;
};

}  // namespace ddl
