// What a line reader hands out, written as the tests' tables write it.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "ddl/line_reader.h"

// A line as its bytes in brackets, a NUL as \0 and a CR as \r; "end",
// "too long", "no storage" or "failed: <reason>" for the other results.
inline std::string describe_line(ddl::LineReader::Result result, const ddl::LineReader& reader) {
  using Result = ddl::LineReader::Result;
  switch (result) {
    case Result::kLine:
      break;
    case Result::kEndOfFile:
      return "end";
    case Result::kTooLong:
      return "too long";
    case Result::kReadFailed:
      return std::string("failed: ") + std::strerror(reader.error());
    case Result::kNoStorage:
      return "no storage";
  }
  std::string text = "[";
  for (std::size_t k = 0; k < reader.length(); ++k) {
    char c = reader.line()[k];
    text += c == '\0' ? "\\0" : c == '\r' ? "\\r" : std::string(1, c);
  }
  if (reader.line()[reader.length()] != '\0') text += "(unterminated)";
  return text + "]";
}

// Every result up to and including the first that is no line, and the
// result of one more call.
inline std::vector<std::string> read_lines(ddl::LineReader& reader) {
  std::vector<std::string> results;
  for (;;) {
    ddl::LineReader::Result result = reader.next_line();
    results.push_back(describe_line(result, reader));
    if (result != ddl::LineReader::Result::kLine) break;
  }
  results.push_back(describe_line(reader.next_line(), reader));
  return results;
}
