// The record output generator: one record's section of the .h output and
// one of the .i output.
#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "ddl/limits.h"
#include "ddl/names.h"
#include "ddl/reporter.h"
#include "ddl/tables.h"

namespace ddl {

// The text of one section, collected in memory and handed to its stream in
// large blocks. Each call of line() appends one line of output, written as
// its literal text and its values in the order they stand in it; a value is
// a text, inserted unchanged, or an int, in decimal.
class SectionText {
 public:
  void begin(std::FILE* stream) {
    stream_ = stream;
    length_ = 0;
  }
  template <typename... Pieces>
  void line(const Pieces&... pieces) {
    (put(pieces), ...);
  }
  void end() { write_out(); }

 private:
  void put(std::string_view text) {
    if (text.size() > sizeof text_ - length_) {
      write_out();
      if (text.size() > sizeof text_) {
        std::fwrite(text.data(), 1, text.size(), stream_);
        return;
      }
    }
    std::memcpy(text_ + length_, text.data(), text.size());
    length_ += text.size();
  }
  void put(const char* text) { put(std::string_view(text)); }
  void put(int number) {
    char digits[16];
    std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, number);
    put(std::string_view(digits, std::size_t(end.ptr - digits)));
  }
  void write_out() {
    if (length_ != 0) std::fwrite(text_, 1, length_, stream_);
    length_ = 0;
  }

  std::FILE* stream_ = nullptr;
  std::size_t length_ = 0;
  char text_[kSectionBufferSize];
};

class Generator {
 public:
  // The .h text goes to h_stream, the .i text to i_stream; missing data file
  // and index file names are reported through the reporter.
  Generator(const Tables& tables, std::FILE* h_stream, std::FILE* i_stream,
            const Reporter& reporter);

  // The lines that open both outputs: the include guards, the library
  // headers, and in the .i output the include line of the .h output.
  void write_opening_lines(const char* guard_name, const char* h_include_name);

  // Both sections of a record, whose generated names are `names`: the .h
  // section, then the .i section.
  void write_record(const char* record_name, const RecordNames& names, std::int16_t field_count,
                    const FieldEntry* fields);

  // The lines that close both include guards.
  void write_closing_lines(const char* guard_name);

 private:
  void write_record_header(const char* record_name, const RecordNames& names,
                           std::int16_t field_count, const FieldEntry* fields);
  void write_field_list(const RecordNames& names, std::int16_t field_count,
                        const FieldEntry* fields);

  // The file name of the record's data file statement (the first for it, at
  // `data_file` in its table), or of the first index file statement for the
  // key field; nullptr, after reporting it, when there is none.
  const char* data_file_name(const char* record_name, int data_file);
  const char* index_file_name(const char* field_name);
  void write_member(const FieldEntry& field);
  void write_field_number(const FieldEntry& field, const char* field_macro, int number);
  void write_field_definition(std::string_view record_type, const FieldEntry& field);

  const Tables& tables_;
  std::FILE* h_stream_;
  std::FILE* i_stream_;
  const Reporter& reporter_;
  SectionText section_;
};

}  // namespace ddl
