// What differs between the systems skemac runs on: path separators, telling
// files apart, opening files, the standard descriptors found closed.
#pragma once

#include <cstddef>
#include <cstdio>

namespace ddl {

// True when *p, a character of path, ends a directory or drive part.
bool is_separator(const char* path, const char* p);

// True when an existing file of this name is the file open on `stream`.
bool same_file(const char* name, std::FILE* stream);

// fopen, refusing a directory; on failure nullptr, with `error` set to the
// reason, EISDIR for a directory on every system.
std::FILE* open_file(const char* path, const char* mode, int& error);

// Reads up to `size` bytes of `stream` into `buffer`: those that have
// arrived, waiting only while none have (a whole block of a regular file,
// what a pipe or a terminal holds). Returns their count, 0 at the end; a
// failed read sets `error` to its reason, behind the bytes it still brought.
std::size_t read_arrived(std::FILE* stream, char* buffer, std::size_t size, int& error);

// A write beyond the file-size limit then fails as a full disk does, rather
// than ending the program (where the system has such a limit).
void ignore_file_size_limit_signal();

// Gives each standard stream that the program finds closed a stream that
// reads nothing or discards what it is given, so that no file the program
// opens takes its place and receives its messages. False when that cannot
// be done.
bool open_closed_standard_streams();

}  // namespace ddl
