// The whole DDL processor in memory on arbitrary bytes: the bytes are the ddl
// file, both outputs and the error stream are in-memory streams. Every run
// must end with a result that its outputs and messages bear out.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "ddl/driver.h"
#include "ddl/tables.h"

namespace {

constexpr std::string_view kHClosing = "#endif\t/* #ifndef FUZZ_H */\n";
constexpr std::string_view kIClosing = "#endif\t/* #ifndef FUZZ_I */\n";
constexpr std::string_view kHOpening = "#ifndef FUZZ_H\t/* prevent multiple includes */\n";
constexpr std::string_view kIOpening = "#ifndef FUZZ_I\t/* prevent multiple includes */\n";
// Each record section of either output holds this line once; no text of the
// ddl file can make a whole line of its own.
constexpr std::string_view kSectionLine = "\n/* field definition list */\n";

void check(bool condition) {
  if (!condition) std::abort();
}

// An in-memory output stream and the text written to it.
struct Output {
  char* text = nullptr;
  std::size_t length = 0;
  std::FILE* stream = open_memstream(&text, &length);

  ~Output() { std::free(text); }
  std::string_view close() {
    check(std::fclose(stream) == 0);
    return {text, length};
  }
};

std::size_t count(std::string_view text, std::string_view line) {
  std::size_t found = 0;
  for (std::size_t at = text.find(line); at != text.npos; at = text.find(line, at + 1)) ++found;
  return found;
}

bool ends_with(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t length) {
  std::FILE* ddl_stream = fmemopen(const_cast<std::uint8_t*>(data), length, "r");
  check(ddl_stream != nullptr);
  Output h, i, err;
  check(h.stream != nullptr && i.stream != nullptr && err.stream != nullptr);

  ddl::Reporter reporter{};
  std::strcpy(reporter.program_name, "skemac");
  reporter.err = err.stream;
  ddl::Tables tables{};
  check(ddl::allocate_tables(tables) == 0);
  char h_name[] = "fuzz.h", i_name[] = "fuzz.i";
  const ddl::Outputs outputs = {
      {{".h", h_name, h.stream, nullptr}, {".i", i_name, i.stream, nullptr}}};
  int result = ddl::translate_ddl(ddl_stream, outputs, "FUZZ", tables, reporter);
  ddl::release_tables(tables);
  std::fclose(ddl_stream);

  std::string_view h_text = h.close(), i_text = i.close(), messages = err.close();
  check(h_text.substr(0, kHOpening.size()) == kHOpening);
  check(i_text.substr(0, kIOpening.size()) == kIOpening);
  if (result == 0) {
    check(ends_with(h_text, kHClosing) && count(h_text, kHClosing) == 1);
    check(ends_with(i_text, kIClosing) && count(i_text, kIClosing) == 1);
    check(count(h_text, kSectionLine) == count(i_text, kSectionLine));
  } else {
    check(result == 1);
    check(!messages.empty() && messages.back() == '\n');
    check(count(h_text, kHClosing) == 0 && count(i_text, kIClosing) == 0);
  }
  return 0;
}
