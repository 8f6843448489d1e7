// Deterministic benchmark inputs: ddl schemas of any size and a plain text
// file. The same seed always gives the same bytes.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "ddl/tables.h"

namespace bench {

// The most records a schema may have: every record's prefix is four letters
// of its own.
inline constexpr int kMaxRecords = 26 * 26 * 26 * 26;
// Key fields stand at every kKeySpacing-th place of a record, behind the first.
inline constexpr int kKeySpacing = 5;

// A small linear congruential generator: the same numbers on every platform.
class Random {
 public:
  explicit Random(std::uint32_t seed) : state_(seed) {}
  // A number from 0 to bound - 1.
  std::uint32_t below(std::uint32_t bound);

 private:
  std::uint32_t state_;
};

// The names a schema uses. Every record brings names of its own: its name,
// and field names that carry its prefix, keys included, so that each of its
// fields and its four own names (data file macro, type, count macro, list)
// are new to the outputs. The first records, as many as the data file table
// holds, find their data files.
void record_name(int record, char (&name)[ddl::kNameSize]);
// Key `key` of record `record`: the field at place key * kKeySpacing.
void key_field_name(int record, int key, char (&name)[ddl::kNameSize]);

// Whether the fields at every kKeySpacing-th place of record `record` are
// keys: in the first records only, as many as the index file table serves
// with all their keys, so that every key finds its index file.
bool has_keys(int record, int fields);

// Field `field` of record `record`: a first field that gives the record a
// prefix of its own, then a mix of predefined and user types and arrays,
// and with `keys` a key at every kKeySpacing-th place, the first key
// unique. `random` starts from the record's own seed (record_random) and
// serves its fields in order.
Random record_random(int record);
void make_field(Random& random, int record, int field, bool keys, ddl::FieldEntry& entry);

// A ddl file of `records` record statements of `fields` fields each. A data
// file statement comes right before the first record of its name, an index
// file statement right before the first record with its key field.
void write_ddl(std::FILE* out, int records, int fields);
std::string ddl_text(int records, int fields);
// Every name the outputs of that schema define for its records, one a line:
// each field macro, then the record's data file macro, type, count macro
// and list.
void write_names(std::FILE* out, int records, int fields);

// Lines of words, about 60 characters each, up to at least `bytes` bytes.
void write_text(std::FILE* out, long bytes);

}  // namespace bench
