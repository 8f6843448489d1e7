// The record output generator: one record's section of the .h and .i outputs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "ddl/limits.h"
#include "ddl/tables.h"

namespace ddl {

// A format string of the generator, taken apart while the program is
// compiled: where in the literal the pieces between its conversions start
// and end. %s stands for a text argument (terminated, or a string_view whose
// length is known already) and %d for an int, in the order of the
// arguments, and the compiler rejects a format that does not match them;
// nothing else in a format is special.
template <typename... Arguments>
class Format {
 public:
  static constexpr std::size_t kConversions = sizeof...(Arguments);
  static constexpr std::size_t kMaxPieceOffset = 255;

  consteval Format(const char* format) : literal(format) {
    constexpr char expected[] = {conversion_of<Arguments>()..., '\0'};
    std::size_t length = 0;  // of the literal text, the conversions left out
    std::size_t conversion = 0;
    std::size_t at = 0;
    for (; format[at] != '\0'; ++at) {
      if (at + 2 > kMaxPieceOffset) throw "the format is too long";
      if (format[at] == '%' && (format[at + 1] == 's' || format[at + 1] == 'd')) {
        if (conversion == kConversions || expected[conversion] != format[at + 1])
          throw "the format does not match its arguments";
        piece_end[conversion++] = std::uint8_t(at);
        ++at;
        piece_start[conversion] = std::uint8_t(at + 1);
      } else {
        if (length == std::size_t(kMaxFormatLength)) throw "the format is too long";
        ++length;
      }
    }
    if (conversion != kConversions) throw "the format does not match its arguments";
    piece_end[kConversions] = std::uint8_t(at);
  }

  const char* literal;
  std::uint8_t piece_start[kConversions + 1] = {};
  std::uint8_t piece_end[kConversions + 1] = {};

 private:
  template <typename Argument>
  static consteval char conversion_of() {
    if constexpr (std::is_same_v<Argument, int>) return 'd';
    else if constexpr (std::is_convertible_v<Argument, const char*> ||
                       std::is_same_v<Argument, std::string_view>)
      return 's';
    else return '?';
  }
};

// The text of one section, collected and written to its stream in one go.
// Each call of emit appends one format string's text with each conversion
// replaced by its argument, unchanged; no argument is ever read as a format.
class SectionText {
 public:
  void begin(std::FILE* stream);
  template <typename... Arguments>
  void emit(const std::type_identity_t<Format<Arguments...>>& format, Arguments... arguments) {
    if (sizeof text_ - length_ < std::size_t(kMaxFormatLength)) write_out();
    // Kept local: every store into text_ could otherwise change length_.
    std::size_t length = length_;
    std::size_t piece = 0;
    auto append_piece = [&] {
      std::size_t start = format.piece_start[piece];
      std::size_t end = format.piece_end[piece++];
      std::memcpy(text_ + length, format.literal + start, end - start);
      length += end - start;
    };
    ((append_piece(), length = append(length, arguments)), ...);
    append_piece();
    length_ = length;
  }
  void end();

 private:
  // Each appends behind the first `length` bytes and returns the new length.
  std::size_t append(std::size_t length, const char* text);
  std::size_t append(std::size_t length, std::string_view text) {
    return append_bytes(length, text.data(), text.size());
  }
  std::size_t append(std::size_t length, int number);
  std::size_t append_bytes(std::size_t length, const char* bytes, std::size_t count);
  void write_out();

  std::FILE* stream_ = nullptr;
  std::size_t length_ = 0;
  char text_[kSectionBufferSize];
};

class Generator {
 public:
  // Missing data file and index file names are reported on `err`.
  Generator(const Tables& tables, std::FILE* err);

  // The .h section. -1 with errno EINVAL and nothing written when an argument
  // is absent or field_count is below 1.
  int write_record_header(std::FILE* stream, const char* record_name,
                          const char* record_name_upper, std::int16_t field_count,
                          const FieldEntry* fields);
  // The .i section; uses the prefix the last write_record_header computed.
  int write_field_list(std::FILE* stream, const char* record_name, std::int16_t field_count,
                       const FieldEntry* fields);

  int write_data_file_name(std::FILE* stream, const char* record_name);
  int write_index_file_name(std::FILE* stream, const char* field_name);
  // The upper-case field name, valid until the next call.
  const char* field_macro_name(const char* field_name);

  char record_prefix[kPrefixSize] = {};
  char record_prefix_upper[kPrefixSize] = {};

 private:
  const char* data_file_name(const char* record_name);
  const char* index_file_name(const char* field_name);
  void compute_prefix(const char* first_field_name);
  void write_member(const FieldEntry& field);
  void write_field_number(const char* field_name, int number);
  void write_field_definition(std::string_view record_name, const FieldEntry& field);

  const Tables& tables_;
  std::FILE* err_;
  char field_macro_[kMacroNameSize] = {};
  SectionText section_;
};

}  // namespace ddl
