// The print job itself: the file copied behind the margin, then the form feed.
#pragma once

#include <cstdio>

namespace margo {

// The first error of each stream during a copy, as errno values (0: none).
struct CopyResult {
  int read_error = 0;
  int write_error = 0;
};

// Copies fp1 to printer in pieces of at most kLineSize - 1 bytes, each up to
// and including its line end, each behind ten blanks and written byte for
// byte; then writes one form feed. The copy ends at the end of fp1, at a read
// error (the piece being read is dropped) or at the first failed write (no
// more is read or written).
CopyResult copy_with_margin(std::FILE* fp1, std::FILE* printer);

}  // namespace margo
