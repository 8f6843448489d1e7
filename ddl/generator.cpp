#include "ddl/generator.h"

namespace ddl {

Generator::Generator(const Tables& tables, std::FILE* err) : tables_(tables), err_(err) {}

int Generator::write_record_header(std::FILE*, const char*, const char*, std::int16_t,
                                   const FieldEntry*) {
  return 0;
}
int Generator::write_field_list(std::FILE*, const char*, std::int16_t, const FieldEntry*) {
  return 0;
}
int Generator::write_data_file_name(std::FILE*, const char*) { return 0; }
int Generator::write_index_file_name(std::FILE*, const char*) { return 0; }
const char* Generator::field_macro_name(const char*) { return field_macro_; }

}  // namespace ddl
