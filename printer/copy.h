// The print job itself: the file copied behind the margin, then the form feed.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace margo {

// The first error of each stream during a copy, as errno values (0: none).
struct CopyResult {
  int read_error = 0;
  int write_error = 0;
};

// Copies files to a printer, each piece behind a margin. Its working storage,
// a block of the file and the printed text made of it, is taken from the heap
// once, so that margo needs little stack.
class MarginCopy {
 public:
  explicit MarginCopy(std::string_view margin);

  // False when there was no memory for the working storage; nothing can be
  // copied then.
  bool has_storage() const { return storage_ != nullptr; }

  // Copies fp1 to printer in pieces of at most kLineSize - 1 bytes, each up
  // to and including its line end, each behind the margin and written byte
  // for byte; then writes one form feed. The copy ends at the end of fp1, at
  // a read error (the piece being read is dropped) or at the first failed
  // write (no more is read or written).
  CopyResult copy(std::FILE* fp1, std::FILE* printer);

 private:
  struct Free {
    void operator()(char* bytes) const { std::free(bytes); }
  };

  std::string_view margin_;
  std::unique_ptr<char[], Free> storage_;
};

}  // namespace margo
