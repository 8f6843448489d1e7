// Every generated name means one thing, shown on seeded random schemas full
// of chances for two names to meet: shared prefixes, names that differ only
// in case, keywords, the include guards' and the library's names, a field
// named like a macro or a type. skemac runs on each; the outputs of every
// accepted schema must compile with gcc and clang as C89 and C99 and with g++
// as C++, warnings as errors, and every refused schema must name the line of
// a field's or a record's ";" with one of the messages of the name checks.
//
// SKEMAC_NAMES_SEED and SKEMAC_NAMES_COUNT set another seed and number of
// schemas.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t kDefaultSeed = 19;
constexpr int kDefaultCount = 300;

// Names drawn from small pools, so that they meet often.
const std::vector<std::string> kBaseNames = {"schema", "p", "cust", "cu", "item"};
const std::vector<std::string> kRecordNames = {
    "customer", "cust_note", "cust", "Cust", "CUST", "item",  "Item",   "p_h", "cu_h",
    "cust_h",   "item_i",    "size", "vlfield", "ptrdiff", "wchar", "note", "cu",  "a",
    "id",       "order",     "new",  "class",  "int",     "money", "date"};
const std::vector<std::string> kFieldStarts = {"cu", "cust", "id", "it", "p", "a", "note", "x"};
const std::vector<std::string> kFieldEnds = {"_id", "_no", "_name", "id", "no",   "",
                                             "_h",  "_i",  "_t",    "fldv", "FLDC", "fldc"};
const std::vector<std::string> kFieldSpecials = {
    "ID",    "Id",       "NAME",     "name",    "null",     "NULL",  "int",    "long",
    "auto",  "double",    "vl_fkey",  "vl_funiq", "ac_hdrs", "new",   "class",  "this",
    "bool",  "customer", "CUSTOMER", "item",    "money",    "money_t", "size_t", "cufldv",
    "CUFLDC", "x",       "X",        "If",    "cust_h",   "p_i"};
const std::vector<std::string> kSharedPrefixes = {"cu_id", "cu_no", "cu_name", "cu"};
const std::vector<std::string> kTypeNames = {"money", "t_money", "date", "MONEY",
                                             "cu_id", "note",    "Money", "id"};
const std::vector<std::string> kCTypes = {"money_t", "date_t", "long",   "int",   "customer_t",
                                          "cu_t",    "MONEY_T", "money", "note_t", "item_t",
                                          "cust_t"};
const std::vector<std::string> kPredefinedTypes = {"t_long", "t_int",     "t_string", "t_char",
                                                   "t_double", "t_pointer", "t_binary"};
// C types that need no declaration of their own.
const std::set<std::string> kBuiltinCTypes = {"long", "int"};
// The dimension macro the schemas use: no pool above can make its name.
const char kDimension[] = "QDIM";
const std::set<std::string> kCxxKeywords = {"new", "class", "this", "bool", "delete",
                                            "template", "and", "or", "not"};

bool is_name(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  }
  return true;
}

// Whether `text` is `before`, a name, then `after`.
bool is_message(std::string_view text, std::string_view before, std::string_view after) {
  return text.size() > before.size() + after.size() && text.substr(0, before.size()) == before &&
         text.substr(text.size() - after.size()) == after &&
         is_name(text.substr(before.size(), text.size() - before.size() - after.size()));
}

bool is_missing_name(std::string_view line) {
  return is_message(line, "Data file name for record ", " missing.") ||
         is_message(line, "Index file name for key ", " missing.");
}

// The line a refusal names: the error stream must hold, behind the missing
// names, one message of the name checks and "fatal syntax error"; 0 when it
// does not.
int refused_line(const std::string& err) {
  std::vector<std::string> lines;
  std::istringstream in(err);
  for (std::string line; std::getline(in, line);) {
    if (!is_missing_name(line)) lines.push_back(line);
  }
  if (lines.size() != 2 || lines[1] != "fatal syntax error") return 0;
  const std::string_view report = lines[0];
  const std::size_t message_at = report.find("skemac: ");
  const std::size_t line_at = report.rfind(" near line ");
  if (message_at == std::string_view::npos || line_at == std::string_view::npos ||
      report.back() != '.')
    return 0;
  const std::string_view message = report.substr(message_at + 8, line_at - message_at - 8);
  if (!is_message(message, "Field name ", " is a C keyword") &&
      !is_message(message, "Field name ", " used twice in record") &&
      !is_message(message, "Name ", " already defined") &&
      !is_message(message, "Name ", " already defined by the C library") &&
      !is_message(message, "C type ", " is a C keyword") &&
      !is_message(message, "Type name ", " is a C keyword") &&
      !is_message(message, "Dimension of field ", " is 0") &&
      !is_message(message, "Dimension ", " is a C keyword"))
    return 0;
  return std::atoi(std::string(report.substr(line_at + 11)).c_str());
}

class Random {
 public:
  explicit Random(std::uint32_t seed) : state_(seed * 2654435761u + 1) {}
  std::uint32_t below(std::uint32_t bound) {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_ % bound;
  }
  bool chance(std::uint32_t percent) { return below(100) < percent; }
  const std::string& pick(const std::vector<std::string>& pool) {
    return pool[below(std::uint32_t(pool.size()))];
  }

 private:
  std::uint32_t state_;
};

// One random schema and what compiling its outputs needs.
struct Schema {
  std::string base;
  std::string text;
  int lines = 0;
  std::set<int> semicolon_lines;  // the lines of the fields and of the "};"
  std::set<std::string> c_types;
  std::set<std::string> type_names;
  std::set<std::string> record_types;
  bool cxx = true;  // whether it is C++ too
};

std::string field_name(Random& random) {
  std::string name = random.chance(8) ? random.pick(kFieldSpecials)
                                       : random.pick(kFieldStarts) + random.pick(kFieldEnds);
  std::uint32_t spelling = random.below(25);
  if (spelling == 0) {
    for (char& c : name) c = char(std::toupper(static_cast<unsigned char>(c)));
  } else if (spelling == 1) {
    name[0] = char(std::toupper(static_cast<unsigned char>(name[0])));
  }
  return name;
}

Schema make_schema(Random& random) {
  Schema schema;
  schema.base = random.pick(kBaseNames);
  auto line = [&](const std::string& text) {
    schema.text += text + "\n";
    ++schema.lines;
  };
  const int records = 1 + int(random.below(3));
  for (int r = 0; r < records; ++r) {
    const std::string record = random.pick(kRecordNames);
    if (random.chance(70)) {
      const std::string file = random.chance(50) ? "a.dat" : "b.dat";
      line("data file \"" + file + "\" contains " + record + ";");
    }
    if (kCxxKeywords.count(record) != 0) schema.cxx = false;
    schema.record_types.insert(record + "_t");
    line("record " + record + " {");
    std::set<std::string> members, own_c_types;
    const int fields = 1 + int(random.below(random.chance(50) ? 2 : 4));
    for (int f = 0; f < fields; ++f) {
      std::string text = random.chance(20) ? "key " : random.chance(10) ? "unique key " : "";
      // First fields that share a prefix, in records of one size as often as not.
      const std::string name =
          f == 0 && random.chance(40) ? random.pick(kSharedPrefixes) : field_name(random);
      if (random.chance(30)) {
        const std::string& type_name = random.pick(kTypeNames);
        const std::string& c_type = random.pick(kCTypes);
        text += type_name + " : " + c_type;
        schema.type_names.insert(type_name);
        schema.c_types.insert(c_type);
        own_c_types.insert(c_type);
        if (kCxxKeywords.count(type_name) != 0 || kCxxKeywords.count(c_type) != 0)
          schema.cxx = false;
      } else {
        text += random.pick(kPredefinedTypes);
      }
      text += " " + name;
      if (random.chance(20)) {
        text += '[';
        text += random.chance(50) ? std::string(kDimension) : std::to_string(1 + random.below(40));
        text += ']';
      }
      line(text + ";");
      schema.semicolon_lines.insert(schema.lines);
      members.insert(name);
      if (kCxxKeywords.count(name) != 0) schema.cxx = false;
    }
    for (const std::string& c_type : own_c_types) {
      if (members.count(c_type) != 0) schema.cxx = false;
    }
    line("};");
    schema.semicolon_lines.insert(schema.lines);
  }
  return schema;
}

// What the check program includes before the outputs: the dimension, each C
// type that neither C nor the schema declares, and each user type name.
std::string prelude(const Schema& schema) {
  std::string text = "#define " + std::string(kDimension) + " 4\n";
  for (const std::string& c_type : schema.c_types) {
    if (kBuiltinCTypes.count(c_type) == 0 && schema.record_types.count(c_type) == 0)
      text += "typedef struct { int value; } " + c_type + ";\n";
  }
  int code = 100;
  for (const std::string& type_name : schema.type_names)
    text += "enum { " + type_name + " = " + std::to_string(++code) + " };\n";
  return text;
}

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void write_file(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

std::string quoted(const std::string& text) { return "'" + text + "'"; }

int run(const std::string& command) { return std::system(command.c_str()); }

std::uint32_t setting(const char* name, std::uint32_t fallback) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return fallback;
  return std::uint32_t(std::strtoul(value, nullptr, 10));
}

struct Mode {
  const char* compiler;
  const char* flags;
  bool cxx;
};
const Mode kModes[] = {
    {"gcc", "-std=c89", false},   {"gcc", "-std=c99", false},   {"clang", "-std=c89", false},
    {"clang", "-std=c99", false}, {"g++", "-x c++ -std=c++17", true},
};

// The compiler's command for some translation units, its output to `log`.
std::string compile_command(const Mode& mode, const std::vector<fs::path>& units,
                            const fs::path& log) {
  std::string command = mode.compiler;
  command += ' ';
  command += mode.flags;
  command += " -fsyntax-only -pedantic -Wall -Wextra -Werror -I ";
  command += quoted(COMPILE_INCLUDE_DIR);
  for (const fs::path& unit : units) {
    command += ' ';
    command += quoted(unit.string());
  }
  command += " >";
  command += quoted(log.string());
  command += " 2>&1";
  return command;
}

TEST(NameProperty, AcceptedSchemasCompileAndRefusedOnesNameTheirLine) {
  const std::uint32_t seed = setting("SKEMAC_NAMES_SEED", kDefaultSeed);
  const int count = int(setting("SKEMAC_NAMES_COUNT", kDefaultCount));
  char scratch_template[] = "/tmp/names_property.XXXXXX";
  ASSERT_NE(mkdtemp(scratch_template), nullptr);
  const fs::path scratch = scratch_template;

  Random random(seed);
  std::vector<Schema> schemas;
  std::vector<fs::path> accepted_units[2];  // C, C++
  int refused = 0;
  for (int k = 0; k < count; ++k) {
    schemas.push_back(make_schema(random));
    const Schema& schema = schemas.back();
    SCOPED_TRACE("schema " + std::to_string(k) + ", " + schema.base + ".ddl:\n" + schema.text);
    const fs::path dir = scratch / std::to_string(k);
    fs::create_directory(dir);
    write_file(dir / (schema.base + ".ddl"), schema.text);
    const int status = run("cd " + quoted(dir.string()) + " && " + quoted(SKEMAC_PROGRAM) + " " +
                           schema.base + ".ddl 2>err");
    const std::string err = read_file(dir / "err");
    if (status == 0) {
      write_file(dir / "check.c", prelude(schema) + "#include \"" + schema.base + ".i\"\n");
      accepted_units[0].push_back(dir / "check.c");
      if (schema.cxx) accepted_units[1].push_back(dir / "check.c");
      std::istringstream in(err);
      for (std::string line; std::getline(in, line);) EXPECT_TRUE(is_missing_name(line)) << err;
      continue;
    }
    ++refused;
    EXPECT_EQ(schema.semicolon_lines.count(refused_line(err)), 1u) << err;
    EXPECT_EQ(read_file(dir / (schema.base + ".h")).find("#endif\t/* #ifndef"), std::string::npos);
    EXPECT_EQ(read_file(dir / (schema.base + ".i")).find("#endif\t/* #ifndef"), std::string::npos);
  }
  const int accepted = int(accepted_units[0].size());
  std::printf("seed %u: %d schemas, %d accepted (%zu of them C++ too), %d refused\n", seed, count,
              accepted, accepted_units[1].size(), refused);
  // Both outcomes are common, so that neither half of the property is empty.
  EXPECT_GE(accepted * 5, count);
  EXPECT_GE(refused * 5, count);

  // One compiler run per mode over all accepted schemas, the modes side by
  // side; a failing run is repeated schema by schema to name the culprits.
  std::vector<std::thread> runs;
  int results[std::size(kModes)] = {};
  for (std::size_t m = 0; m < std::size(kModes); ++m) {
    runs.emplace_back([&, m] {
      const Mode& mode = kModes[m];
      if (run("command -v " + std::string(mode.compiler) + " >/dev/null 2>&1") != 0) {
        const char* ci = std::getenv("CI");
        results[m] = ci != nullptr && std::string(ci) == "true" ? 1 : 0;
        std::printf("%s: not found on this machine\n", mode.compiler);
        return;
      }
      const fs::path log = scratch / ("mode" + std::to_string(m));
      results[m] = run(compile_command(mode, accepted_units[mode.cxx], log));
    });
  }
  for (std::thread& thread : runs) thread.join();
  for (std::size_t m = 0; m < std::size(kModes); ++m) {
    const Mode& mode = kModes[m];
    SCOPED_TRACE(std::string(mode.compiler) + " " + mode.flags);
    if (results[m] == 0) continue;
    ADD_FAILURE() << read_file(scratch / ("mode" + std::to_string(m))).substr(0, 4000);
    for (const fs::path& unit : accepted_units[mode.cxx]) {
      if (run(compile_command(mode, {unit}, "/dev/null")) == 0) continue;
      const Schema& schema = schemas[std::stoul(unit.parent_path().filename().string())];
      ADD_FAILURE() << schema.base << ".ddl:\n" << schema.text << unit << ":\n" << read_file(unit);
    }
  }
  fs::remove_all(scratch);
}

}  // namespace
