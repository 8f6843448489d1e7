#include "ddl/lexer.h"

namespace ddl {

Lexer::Lexer(std::FILE* ddl_stream, const Reporter& reporter)
    : ddl_stream_(ddl_stream), reporter_(reporter) {}

int Lexer::next_token() { return 0; }

}  // namespace ddl
