// Deterministic benchmark inputs: ddl schemas of any size and a plain text
// file. The same seed always gives the same bytes.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "ddl/tables.h"

namespace bench {

// A small linear congruential generator: the same numbers on every platform.
class Random {
 public:
  explicit Random(std::uint32_t seed) : state_(seed) {}
  // A number from 0 to bound - 1.
  std::uint32_t below(std::uint32_t bound);

 private:
  std::uint32_t state_;
};

// The names a schema uses. Every record has a name of its own, as every
// generated name means one thing: the first records, as many as the data
// file table holds, find their data files. Key fields cycle through as many
// names as the index file table holds, so that every key finds its index.
void record_name(int record, char (&name)[ddl::kNameSize]);
void key_field_name(int key, char (&name)[ddl::kNameSize]);

// Field `field` of record `record` in a schema of `fields` fields per record:
// a first field that gives the record a prefix of its own, then a mix of
// predefined and user types, arrays and keys, the first key unique. `random` starts from
// the record's own seed (record_random) and serves its fields in order.
Random record_random(int record);
void make_field(Random& random, int record, int field, int fields, ddl::FieldEntry& entry);

// A ddl file of `records` record statements of `fields` fields each. A data
// file statement comes right before the first record of its name, an index
// file statement right before the first record with its key field.
void write_ddl(std::FILE* out, int records, int fields);
std::string ddl_text(int records, int fields);

// Lines of words, about 60 characters each, up to at least `bytes` bytes.
void write_text(std::FILE* out, long bytes);

}  // namespace bench
