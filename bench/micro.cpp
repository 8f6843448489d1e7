// Micro-benchmarks of the DDL processor's inner loops: the string conversion
// the analyser runs on every line and token, the analyser over a large ddl
// file, and the generator on a record of the most fields a record may have.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bench/schema.h"
#include "ddl/convert.h"
#include "ddl/generator.h"
#include "ddl/lexer.h"
#include "ddl/limits.h"
#include "ddl/reporter.h"
#include "ddl/tables.h"

namespace {

// A field line as the analyser reads it, before normalisation.
constexpr char kFieldLine[] = "\tunique key t_long\tcu07_id;\t/* customer  key */\n";

// The record the generator benchmark writes: the last of the data file
// table's names, so its lookup walks the whole table.
constexpr int kGeneratedRecord = ddl::kMaxDataFiles - 1;
constexpr int kLexerRecords = 2000;
constexpr int kLexerFields = 20;

std::FILE* open_null_stream() {
  std::FILE* stream = std::fopen("/dev/null", "w");
  if (stream == nullptr) std::perror("/dev/null");
  return stream;
}

// kFieldLine repeated up to `length` characters.
void fill_line(char (&line)[ddl::kLineSize], std::size_t length) {
  const std::size_t pattern = sizeof kFieldLine - 1;
  for (std::size_t i = 0; i < length; ++i) line[i] = kFieldLine[i % pattern];
  line[length] = '\0';
}

// The analyser's normalising of a line just read (0x9C), the upper-casing of
// names (SC_UPPER), a trim alone (SC_LTRIM) and the bounded copy (no flag).
// Each with a short line and a full one.
void BM_convert_string(benchmark::State& state) {
  const auto flags = static_cast<std::uint16_t>(state.range(0));
  const auto length = static_cast<std::size_t>(state.range(1));
  char source[ddl::kLineSize];
  char destination[ddl::kLineSize];
  fill_line(source, length);
  for (auto _ : state) {
    ddl::convert_string(destination, source, flags, ddl::kLineSize);
    benchmark::DoNotOptimize(destination);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * std::int64_t(length));
}
BENCHMARK(BM_convert_string)
    ->ArgNames({"flags", "length"})
    ->ArgsProduct({{ddl::SC_NOCTRL | ddl::SC_LTRIM | ddl::SC_SQUEEZE | ddl::SC_RTRIM, ddl::SC_UPPER,
                    ddl::SC_LTRIM, 0},
                   {sizeof kFieldLine - 1, ddl::kLineSize - 1}});

// Every token of a ddl file of 2,000 records of 20 fields, read from memory.
void BM_next_token(benchmark::State& state) {
  std::string text = bench::ddl_text(kLexerRecords, kLexerFields);
  std::FILE* err = open_null_stream();
  if (err == nullptr) {
    state.SkipWithError("cannot open /dev/null");
    return;
  }
  ddl::Reporter reporter{"micro", err, nullptr};
  std::int64_t tokens = 0;
  for (auto _ : state) {
    ddl::Lexer lexer(ddl::ByteSource(text), reporter);
    int token;
    while ((token = lexer.next_token()) > 0) ++tokens;
    if (token < 0) {
      state.SkipWithError("the analyser stopped on an error");
      break;
    }
  }
  std::fclose(err);
  state.SetBytesProcessed(state.iterations() * std::int64_t(text.size()));
  state.counters["tokens"] = benchmark::Counter(double(tokens), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_next_token)->Unit(benchmark::kMillisecond);

// Fills a data file or index file table to its capacity: entry i names the
// file "<name i><extension>" for the owner <name i>.
template <typename Table, typename Entry>
void fill_file_table(Table& table, int capacity, char (Entry::*owner)[ddl::kNameSize],
                     void (*make_name)(int, char (&)[ddl::kNameSize]), const char* extension) {
  char name[ddl::kNameSize];
  for (int slot = 0; slot < capacity; ++slot) {
    Entry& entry = table.entries[slot];
    make_name(slot, name);
    std::snprintf(entry.file_name, sizeof entry.file_name, "%s%s", name, extension);
    std::snprintf(entry.*owner, ddl::kNameSize, "%s", name);
  }
  table.count = std::int16_t(capacity);
}

// The keys of a 60-field record, and the record whose keys end the index
// file table: the generated record's keys stand at its end, so that their
// lookups walk most of the table.
constexpr int kKeysPerRecord = (ddl::kMaxFields - 1) / bench::kKeySpacing;
constexpr int kFirstKeyedRecord = kGeneratedRecord + 1 - ddl::kMaxIndexFiles / kKeysPerRecord;

void index_key_name(int slot, char (&name)[ddl::kNameSize]) {
  bench::key_field_name(kFirstKeyedRecord + slot / kKeysPerRecord, 1 + slot % kKeysPerRecord, name);
}

// The tables as they stand when the last record of a 60-field schema ends:
// the data file and index file tables full, the record's fields entered.
void fill_tables(ddl::Tables& tables, int fields) {
  fill_file_table(tables.data_files, ddl::kMaxDataFiles, &ddl::DataFileEntry::record,
                  bench::record_name, ".dat");
  fill_file_table(tables.index_files, ddl::kMaxIndexFiles, &ddl::IndexFileEntry::key_field,
                  index_key_name, ".ndx");
  bench::Random random = bench::record_random(kGeneratedRecord);
  for (int field = 0; field < fields; ++field)
    bench::make_field(random, kGeneratedRecord, field, true, tables.fields.entries[field]);
  tables.fields.count = std::int16_t(fields);
}

// Both sections of one record, written to `stream` through stdio.
void write_record(std::FILE* stream, ddl::Tables& tables, const ddl::Reporter& reporter,
                  const char* name, const ddl::RecordNames& names) {
  char h_name[] = "bench.h", i_name[] = "bench.i";
  const ddl::Outputs outputs = {{{".h", h_name, stream, nullptr}, {".i", i_name, stream, nullptr}}};
  ddl::Generator generator(tables, outputs, reporter);
  generator.write_record(name, names, tables.fields.count, tables.fields.entries);
}

void BM_generator(benchmark::State& state) {
  ddl::Tables tables;
  std::FILE* out = open_null_stream();
  if (out == nullptr || ddl::allocate_tables(tables) != 0) {
    state.SkipWithError("cannot set up the tables or /dev/null");
    return;
  }
  fill_tables(tables, ddl::kMaxFields);
  char name[ddl::kNameSize];
  bench::record_name(kGeneratedRecord, name);
  static ddl::RecordNames names;
  for (int field = 0; field < tables.fields.count; ++field)
    ddl::make_field_macro(names.field_macros[field], tables.fields.entries[field].name);
  ddl::make_record_names(names, name, tables.fields.entries[0].name, tables.data_files);
  ddl::Reporter reporter{"micro", out, nullptr};

  // The size of one record's output, for the byte rate.
  char* measured = nullptr;
  std::size_t record_bytes = 0;
  std::FILE* sizing = open_memstream(&measured, &record_bytes);
  write_record(sizing, tables, reporter, name, names);
  std::fclose(sizing);
  std::free(measured);

  for (auto _ : state) write_record(out, tables, reporter, name, names);
  state.SetBytesProcessed(state.iterations() * std::int64_t(record_bytes));
  ddl::release_tables(tables);
  std::fclose(out);
}
BENCHMARK(BM_generator);

}  // namespace

BENCHMARK_MAIN();
