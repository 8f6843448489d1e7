// Sizes of the DDL processor's fixed buffers and the capacities of its tables.
// A size counts the terminating NUL: a buffer of n bytes holds n - 1 characters.
#pragma once

namespace ddl {

// Names and type texts: record, field, type and C type names, string bodies.
inline constexpr int kNameSize = 61;
// File names in the tables, and the program's invocation name.
inline constexpr int kFileNameSize = 133;
// An ordinary long line of a ddl file, 257 characters, and its terminator.
inline constexpr int kLineSize = 258;
// The longest line of a ddl file, its line end not counted: the largest text
// convert_string's 16-bit size holds with its terminator, so that a whole
// line is normalised by one call.
inline constexpr int kMaxLineLength = 32766;
// An identifier or a number has at most 44 characters; longer is an error.
inline constexpr int kMaxWordLength = 44;
// The body of a quoted string has at most 60 characters.
inline constexpr int kMaxStringLength = kNameSize - 1;
// Record prefix of the generated identifiers (cu, cust, ...).
inline constexpr int kPrefixSize = 5;
// Upper-case field macro name.
inline constexpr int kMacroNameSize = 81;

// One section of generated text is collected in this many bytes before it
// goes to its stream; a longer section goes in several writes.
inline constexpr int kSectionBufferSize = 16384;
// The ddl file is read, and both outputs are written, in blocks of this size.
inline constexpr int kStreamBufferSize = 65536;

inline constexpr int kMaxDataFiles = 50;
inline constexpr int kMaxIndexFiles = 100;
inline constexpr int kMaxFields = 60;

}  // namespace ddl
