// Sizes of margo's fixed buffers and its exit statuses.
// A size counts the terminating NUL: a buffer of n bytes holds n - 1
// characters.
#pragma once

namespace margo {

// The file name typed at the prompt: the longest path the system opens,
// 4,095 characters, and the terminator.
inline constexpr int kFileNameSize = 4096;
// One piece of the file: 99 characters and the terminator.
inline constexpr int kLineSize = 100;
// The file is read, and the printed text written, in blocks of this size.
inline constexpr int kBlockSize = 65536;

// Exit status after "Filename not found, program aborted": the message's
// length.
inline constexpr int kNotFoundStatus = 36;
// Exit status when the printer cannot be opened or names no print command,
// the file cannot be read, or the help or version cannot be written.
inline constexpr int kFailureStatus = 1;
// Exit status after a write error on the printer, as from a failing close.
inline constexpr int kPrinterErrorStatus = 255;

}  // namespace margo
