/*
 * Generates synthetic schemas, the list of names they lead to, and filler text, all from seeded
 * pseudo-random draws. Each record has a generator of its own, seeded from its number, and
 * make_field draws from it for field 0, 1, 2 and so on. write_ddl and write_names repeat the same
 * draws, which is why their names agree; changing the number or order of draws in one field
 * changes the fields after it. Blanks and comments come from a separate generator, so layout has
 * no influence on names.
 */
#include "bench/schema.h"

#include <cstdlib>
#include <cstring>

#include "ddl/limits.h"
#include "ddl/names.h"

namespace bench {

namespace {

// The array length is deduced at compile time, so a list can grow without a count to update,
// though that changes what the draws select.
template <typename T, std::size_t N>
constexpr std::uint32_t count_of(const T (&)[N]) {
  return N;
}

constexpr const char* kRecordStems[] = {"customer", "orders", "invoice", "product", "supplier",
                                        "employee", "account",  "shipment", "payment", "stock"};
constexpr const char* kKeyStems[] = {"cu", "ord", "inv", "prod", "sup",
                                     "emp", "acc", "ship", "pay", "stk"};
constexpr const char* kKeySuffixes[] = {"id", "no", "code", "ref"};
constexpr const char* kFieldWords[] = {"name",   "amount", "qty",     "due_date", "address",
                                       "city",   "phone",  "balance", "remark",   "price",
                                       "status", "descr",  "created", "discount", "tax_rate"};
// Predefined types of fields that are no arrays.
constexpr const char* kScalarTypes[] = {"t_char",    "t_uchar",  "t_short",   "t_ushort",
                                        "t_int",     "t_uint",   "t_long",    "t_ulong",
                                        "t_float",   "t_double", "t_ldouble", "t_pointer",
                                        "t_shortv",  "t_intv",   "t_longv",   "t_doublev"};
// Predefined types that usually come as arrays.
constexpr const char* kArrayTypes[] = {"t_string", "t_cistring", "t_binary", "t_charv",
                                       "t_ucharv"};
constexpr const char* kDimensionNames[] = {"NAMELEN", "ADDRLEN", "CODELEN", "MAXLINES"};
struct UserType {
  const char* type_name;
  const char* c_type;
};
constexpr UserType kUserTypes[] = {{"money", "money_t"}, {"date", "date_t"}, {"point", "point_t"}};
constexpr const char* kTextWords[] = {
    "the",     "quick",  "brown",   "fox",      "jumps",  "over",     "lazy",   "dog",
    "ledger",  "entry",  "balance", "carried",  "forward", "account", "total",  "of",
    "and",     "a",      "printer", "margin",   "page",   "line",     "report", "monthly",
    "invoice", "number", "due",     "payment",  "received", "with",   "thanks", "to"};

// The record prefix: the first characters of the first field, before its "_".
constexpr int kPrefixLength = ddl::kPrefixSize - 1;

// Place 0 belongs to the prefix field and is not counted: 20 fields give 19 / 5 = 3 keys, at
// places 5, 10 and 15.
int keys_of_a_record(int fields) { return (fields - 1) / kKeySpacing; }

// The record's prefix: four letters that count the records, so that every
// record up to 26^4 has a prefix of its own, and with it names of its own.
void record_prefix(int record, char (&prefix)[ddl::kPrefixSize]) {
  constexpr int kLetters = 26;
  int place = 1;
  // Writes the record number in base 26, last letter first. Record 27 is 1 * 26 + 1 and becomes
  // "aabb".
  for (int k = kPrefixLength - 1; k >= 0; --k, place *= kLetters)
    prefix[k] = char('a' + record / place % kLetters);
  prefix[kPrefixLength] = '\0';
}

template <std::size_t N>
void copy_text(char (&destination)[N], const char* source) {
  // strncpy leaves no terminator when the source fills the whole count, hence the explicit NUL
  // below.
  std::strncpy(destination, source, N - 1);
  destination[N - 1] = '\0';
}

template <typename T, std::size_t N>
const T& pick(Random& random, const T (&choices)[N]) {
  return choices[random.below(count_of(choices))];
}

void make_key_field(Random& random, int record, int key, bool first, ddl::FieldEntry& entry) {
  key_field_name(record, key, entry.name);
  entry.flags = first ? ddl::kKeyFlag | ddl::kUniqueFlag : ddl::kKeyFlag;
  // The first key is settled without a draw. Later keys use one draw to choose between t_int and a
  // t_string of CODELEN.
  if (first || random.below(2) == 0) {
    copy_text(entry.type_name, first ? "t_long" : "t_int");
  } else {
    copy_text(entry.type_name, "t_string");
    copy_text(entry.dimension, "CODELEN");
  }
}

// The first field gives the record's prefix.
void make_first_field(int record, ddl::FieldEntry& entry) {
  char prefix[ddl::kPrefixSize];
  record_prefix(record, prefix);
  // Takes no draw from the record's generator; record 1 gets "aaab_no".
  std::snprintf(entry.name, sizeof entry.name, "%s_no", prefix);
  copy_text(entry.type_name, "t_long");
}

void make_dimension(Random& random, char (&dimension)[ddl::kNameSize]) {
  if (random.below(3) == 0) {
    copy_text(dimension, pick(random, kDimensionNames));
  } else {
    // One in three dimensions is a symbolic name; the others are numbers from 2 to 80.
    std::snprintf(dimension, sizeof dimension, "%u", 2 + random.below(79));
  }
}

// A word, the field's place and the record's prefix: a name of its own.
void make_plain_field(Random& random, int record, int field, ddl::FieldEntry& entry) {
  char prefix[ddl::kPrefixSize];
  record_prefix(record, prefix);
  // The word is drawn before the kind below. Field 7 of record 1 with the word "city" becomes
  // "city7_aaab"; the place keeps a word that is drawn twice in one record from giving the same
  // name twice.
  std::snprintf(entry.name, sizeof entry.name, "%s%d_%s", pick(random, kFieldWords), field,
                prefix);
  // Of ten kinds, 0 to 5 are scalars, 6 and 7 predefined arrays, 8 a single user type and 9 an
  // array of one.
  std::uint32_t kind = random.below(10);
  if (kind < 6) {
    copy_text(entry.type_name, pick(random, kScalarTypes));
  } else if (kind < 8) {
    copy_text(entry.type_name, pick(random, kArrayTypes));
    make_dimension(random, entry.dimension);
  } else {
    const UserType& type = pick(random, kUserTypes);
    copy_text(entry.type_name, type.type_name);
    copy_text(entry.c_type, type.c_type);
    if (kind == 9) make_dimension(random, entry.dimension);
  }
}

const char* key_attribute(std::int16_t flags) {
  // The unique flag is tested first because a unique key carries kKeyFlag as well.
  if (flags & ddl::kUniqueFlag) return "unique key ";
  if (flags & ddl::kKeyFlag) return "key ";
  return "";
}

// One field line; `layout` decides the blanks, tabs and comments that the
// analyser has to normalise away.
void write_field_line(std::FILE* out, Random& layout, const ddl::FieldEntry& entry) {
  // A line takes exactly two draws from layout, this one and the one for the trailing comment,
  // whatever the field looks like.
  const char* gap = layout.below(4) == 0 ? "\t" : " ";
  std::fprintf(out, "\t%s%s", key_attribute(entry.flags), entry.type_name);
  if (entry.c_type[0] != '\0') std::fprintf(out, " : %s", entry.c_type);
  std::fprintf(out, "%s%s", gap, entry.name);
  if (entry.dimension[0] != '\0') std::fprintf(out, "[%s]", entry.dimension);
  std::fputs(";", out);
  if (layout.below(8) == 0) std::fprintf(out, "\t/* %s */", entry.name);
  std::fputs("\n", out);
}

}  // namespace

std::uint32_t Random::below(std::uint32_t bound) {
  // Unsigned arithmetic wraps modulo 2^32, which makes the sequence the same everywhere.
  state_ = state_ * 1664525u + 1013904223u;
  // The low bits of such a generator repeat after short periods, so the lowest eight are dropped.
  // bound must not be 0, and only 24 bits remain to choose from.
  return (state_ >> 8) % bound;
}

void record_name(int record, char (&name)[ddl::kNameSize]) {
  // The stems repeat every ten records, so the number is what makes the name unique: record 12 is
  // "invoice12".
  std::snprintf(name, sizeof name, "%s%d",
                kRecordStems[std::uint32_t(record) % count_of(kRecordStems)], record);
}

void key_field_name(int record, int key, char (&name)[ddl::kNameSize]) {
  char prefix[ddl::kPrefixSize];
  record_prefix(record, prefix);
  // Key 1 of record 0 takes stem 1 and suffix 1 and becomes "ord01_no_aaaa".
  std::snprintf(name, sizeof name, "%s%02d_%s_%s",
                kKeyStems[std::uint32_t(key) % count_of(kKeyStems)], key,
                kKeySuffixes[std::uint32_t(key) % count_of(kKeySuffixes)], prefix);
}

Random record_random(int record) {
  // The multiplier is odd, so different record numbers give different seeds.
  return Random(0x2545F491u ^ (std::uint32_t(record) * 2654435761u));
}

bool has_keys(int record, int fields) {
  // Counts the keys of all records up to and including this one. With 20 fields, record 9 needs
  // room for 10 * 3 = 30 index files.
  return (record + 1) * keys_of_a_record(fields) <= ddl::kMaxIndexFiles;
}

void make_field(Random& random, int record, int field, bool keys, ddl::FieldEntry& entry) {
  // Callers reuse their entries from record to record; without the reset an old dimension, flag or
  // c_type would carry over.
  entry = ddl::FieldEntry{};
  if (field == 0) {
    make_first_field(record, entry);
  } else if (keys && field % kKeySpacing == 0) {
    make_key_field(random, record, field / kKeySpacing, field == kKeySpacing, entry);
  } else {
    make_plain_field(random, record, field, entry);
  }
  // User types are told apart by their c_type and are not looked up.
  if (entry.c_type[0] == '\0') entry.predefined = ddl::find_predefined_type(entry.type_name);
}

void write_ddl(std::FILE* out, int records, int fields) {
  ddl::FieldEntry entries[ddl::kMaxFields];
  char name[ddl::kNameSize];
  Random layout(0x5EED);
  std::fprintf(out, "/* benchmark schema: %d records of %d fields */\n\n", records, fields);
  for (int record = 0; record < records; ++record) {
    Random random = record_random(record);
    const bool keys = has_keys(record, fields);
    // All fields are made before anything is printed, because the index file statements precede
    // the record and need its key names.
    for (int field = 0; field < fields; ++field)
      make_field(random, record, field, keys, entries[field]);
    record_name(record, name);
    if (record < ddl::kMaxDataFiles)
      std::fprintf(out, "data file \"%s.dat\" contains %s;\n", name, name);
    // The keys flag is part of the loop condition, since without it the fields at these places are
    // plain ones.
    for (int key = 1; keys && key <= keys_of_a_record(fields); ++key) {
      const char* key_name = entries[key * kKeySpacing].name;
      std::fprintf(out, "index file \"%s.ndx\" contains %s;\n", key_name, key_name);
    }
    std::fprintf(out, "\n/* %s, record %d */\nrecord %s {\n", name, record, name);
    for (int field = 0; field < fields; ++field) write_field_line(out, layout, entries[field]);
    std::fputs("};\n\n", out);
  }
}

void write_names(std::FILE* out, int records, int fields) {
  ddl::DataFileTable no_data_files{};
  ddl::FieldEntry entries[ddl::kMaxFields];
  char name[ddl::kNameSize];
  static ddl::RecordNames names;
  for (int record = 0; record < records; ++record) {
    Random random = record_random(record);
    // Must be the same decision as in write_ddl: it changes both the names at the key places and
    // the number of draws taken.
    const bool keys = has_keys(record, fields);
    for (int field = 0; field < fields; ++field) {
      make_field(random, record, field, keys, entries[field]);
      ddl::make_field_macro(names.field_macros[field], entries[field].name);
      std::fprintf(out, "%s\n", names.field_macros[field]);
    }
    record_name(record, name);
    // Runs after the loop because it needs the finished name of the first field, the one that
    // gives the prefix.
    ddl::make_record_names(names, name, entries[0].name, no_data_files);
    std::fprintf(out, "%s\n%s\n%s\n%s\n", names.data_file_macro, names.type, names.count_macro,
                 names.list);
  }
}

std::string ddl_text(int records, int fields) {
  char* buffer = nullptr;
  std::size_t size = 0;
  std::FILE* out = open_memstream(&buffer, &size);
  if (out == nullptr) return {};
  write_ddl(out, records, fields);
  // An open_memstream buffer and its size are valid only after a flush or close, so the stream is
  // closed before the copy. The buffer then belongs to the caller and is freed here.
  std::fclose(out);
  std::string text(buffer, size);
  std::free(buffer);
  return text;
}

void write_text(std::FILE* out, long bytes) {
  Random random(0x7E47);
  char line[128];
  long written = 0;
  while (written < bytes) {
    // Between 40 and 80 characters. Words are added until the target is reached, so a line can end
    // up to 8 characters past it, well within the 128 bytes.
    std::size_t target = 40 + random.below(41);
    std::size_t length = 0;
    while (length < target) {
      int n = std::snprintf(line + length, sizeof line - length, "%s%s", length ? " " : "",
                            pick(random, kTextWords));
      length += std::size_t(n);
    }
    // The newline replaces the terminating NUL, which is why the line is written by length. Only
    // whole lines are written, so the total may exceed bytes.
    line[length++] = '\n';
    std::fwrite(line, 1, length, out);
    written += long(length);
  }
}

}  // namespace bench
