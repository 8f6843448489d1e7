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
  // The .h sections go to h_stream, the .i sections to i_stream; missing data
  // file and index file names are reported on err.
  Generator(const Tables& tables, std::FILE* h_stream, std::FILE* i_stream, std::FILE* err);

  // Both sections of a record, whose generated names are `names`: the .h
  // section, then the .i section.
  void write_record(const char* record_name, const RecordNames& names, std::int16_t field_count,
                    const FieldEntry* fields);

  // The .h section. -1 with errno EINVAL and nothing written when an argument
  // is absent or field_count is below 1.
  int write_record_header(std::FILE* stream, const char* record_name, const RecordNames& names,
                          std::int16_t field_count, const FieldEntry* fields);
  // The .i section.
  int write_field_list(std::FILE* stream, const char* record_name, const RecordNames& names,
                       std::int16_t field_count, const FieldEntry* fields);

  // The file name of the first data file statement for the record, or of the
  // first index file statement for the key field; nullptr, after reporting
  // it, when there is none.
  const char* data_file_name(const char* record_name);
  const char* index_file_name(const char* field_name);

 private:
  void write_member(const FieldEntry& field);
  void write_field_number(const FieldEntry& field, const char* macro, int number);
  void write_field_definition(std::string_view record_type, const FieldEntry& field);

  const Tables& tables_;
  std::FILE* h_stream_;
  std::FILE* i_stream_;
  std::FILE* err_;
  SectionText section_;
};

}  // namespace ddl
