#include "ddl/parser.h"

namespace ddl {

Parser::Parser(Lexer& lexer, Tables& tables, Generator& generator, std::FILE* h_stream,
               std::FILE* i_stream, const Reporter& reporter)
    : lexer_(lexer), tables_(tables), generator_(generator), h_stream_(h_stream),
      i_stream_(i_stream), reporter_(reporter) {}

int Parser::parse_ddl() { return 0; }

}  // namespace ddl
