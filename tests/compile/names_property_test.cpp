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

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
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

const std::regex kRefusal(
    "[^\n]*skemac: (Field name [A-Za-z0-9_]+ is a C keyword|Field name [A-Za-z0-9_]+ used twice in "
    "record|Name [A-Za-z0-9_]+ already defined) near line ([0-9]+)\\.\nfatal syntax error\n");
const std::regex kMissingName(
    "(Data file name for record|Index file name for key) [A-Za-z0-9_]+ missing\\.\n");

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
    if (random.chance(70))
      line("data file \"" + std::string(random.chance(50) ? "a" : "b") + ".dat\" contains " + record + ";");
    if (kCxxKeywords.count(record) != 0) schema.cxx = false;
    schema.record_types.insert(record + "_t");
    line("record " + record + " {");
    std::set<std::string> members, own_c_types;
    const int fields = 1 + int(random.below(4));
    for (int f = 0; f < fields; ++f) {
      std::string text = random.chance(20) ? "key " : random.chance(10) ? "unique key " : "";
      const std::string name = field_name(random);
      if (random.chance(30)) {
        const std::string& type_name = random.pick(kTypeNames);
        const std::string& c_type = random.pick(kCTypes);
        text += type_name + " : " + c_type;
        schema.type_names.insert(type_name);
        schema.c_types.insert(c_type);
        own_c_types.insert(c_type);
        if (kCxxKeywords.count(type_name) != 0 || kCxxKeywords.count(c_type) != 0) schema.cxx = false;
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
  return value != nullptr && *value != '\0' ? std::uint32_t(std::strtoul(value, nullptr, 10)) : fallback;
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
      EXPECT_TRUE(std::regex_replace(err, kMissingName, "").empty()) << err;
      continue;
    }
    ++refused;
    std::smatch refusal;
    const std::string reported = std::regex_replace(err, kMissingName, "");
    ASSERT_TRUE(std::regex_match(reported, refusal, kRefusal)) << err;
    EXPECT_EQ(schema.semicolon_lines.count(std::stoi(refusal[2].str())), 1u) << err;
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
      results[m] = run(compile_command(mode, accepted_units[mode.cxx], scratch / ("mode" + std::to_string(m))));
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
