// Every generated name means one thing, and what skemac accepts compiles in a
// program that uses the C library, shown on seeded random schemas full of
// chances for two names to meet: shared prefixes, names that differ only in
// case, keywords of C89 to C23, the include guards' and the library's names,
// the names of the C library's headers in every role, a field named like a
// macro or a type, dimensions of 0, keywords and the program's own macros.
// skemac runs on each. The outputs of every accepted schema are compiled as a
// program compiles them, in two translation units: one includes every
// standard header of the language mode before the outputs, the other after
// them. gcc compiles them in each C mode and its default mode, clang as C17
// and g++ as C++17, warnings as errors. Every refused schema must name the
// line of a field's or a record's ";" with one of the messages of the checks.
//
// SKEMAC_NAMES_SEED and SKEMAC_NAMES_COUNT set another seed and number of
// schemas.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t kDefaultSeed = 19;
constexpr int kDefaultCount = 100;
// The translation units one compiler run takes: enough to spread its start
// over many, few enough to keep every core busy.
constexpr std::size_t kUnitsPerRun = 6;

// The C library's headers a schema's names may need, by the first standard
// that has them (89 for C89, 99, 11); a schema that needs one of C99 or C11
// is compiled from that standard on.
enum Level { c89 = 89, c99 = 99, c11 = 111 };

// Names drawn from small pools, so that they meet often.
const std::vector<std::string> kBaseNames = {"schema", "p", "cust", "cu", "item"};
const std::vector<std::string> kRecordNames = {
    "customer", "cust_note", "cust", "Cust",    "CUST",    "item",  "Item", "p_h", "cu_h",
    "cust_h",   "item_i",    "size", "vlfield", "ptrdiff", "wchar", "note", "cu",  "a",
    "ident",    "order",     "new",  "class",   "int",     "money", "date", "log"};
// Record names whose type or data file macro is a name of the C library (id
// gives id_t), or a dimension of the program.
const std::vector<std::string> kRecordSpecials = {"time", "mode", "div",   "File",
                                                  "eof",  "id",   "cmplx", "namelen"};
const std::vector<std::string> kFieldStarts = {"cu", "cust", "id", "it", "p", "a", "note", "x"};
const std::vector<std::string> kFieldEnds = {"_id", "_no", "_name", "id", "no",   "",
                                             "_h",  "_i",  "_t",    "fldv", "FLDC", "fldc"};
const std::vector<std::string> kFieldSpecials = {
    "ID",      "Id",       "NAME",     "name",     "null",    "NULL",      "int",          "long",
    "auto",    "double",   "vl_fkey",  "vl_funiq", "ac_hdrs", "new",       "class",        "this",
    "bool",    "customer", "CUSTOMER", "item",     "money",   "money_t",   "size_t",       "cufldv",
    "CUFLDC",  "x",        "X",        "If",       "cust_h",  "p_i",       "eof",          "errno",
    "stdin",   "unix",     "linux",    "log",      "exp",     "round",     "cmplx",        "time_t",
    "i",       "true",     "nullptr",  "alignas",  "typeof",  "constexpr", "thread_local", "t_long",
    "sizeofm", "namelen",  "r_len",    "bufsiz"};
const std::vector<std::string> kSharedPrefixes = {"cu_id", "cu_no", "cu_name", "cu"};
const std::vector<std::string> kTypeNames = {"money", "t_money", "date",  "MONEY",
                                             "cu_id", "note",    "Money", "id"};
// Type names that are keywords, types of the C library or the library's own
// or the C library's macros.
const std::vector<std::string> kTypeNameSpecials = {"int",    "struct", "bool",  "t_long",
                                                    "size_t", "FILE",   "assert"};
const std::vector<std::string> kCTypes = {"money_t", "date_t", "customer_t", "cu_t",  "MONEY_T",
                                          "money",   "note_t", "item_t",     "cust_t"};
// The library's type codes, which are no types.
const std::vector<std::string> kTypeCodes = {"t_long", "t_binary"};
const std::vector<std::string> kPredefinedTypes = {"t_long", "t_int",     "t_string", "t_char",
                                                   "t_double", "t_pointer", "t_binary"};

// C types that are keywords: those that name a type alone, with the first
// standard that has them and whether C++ has them too, and those that do not.
struct KeywordType {
  const char* name;
  Level level;
  bool cxx;
};
const KeywordType kKeywordTypes[] = {
    {"char", c89, true},  {"short", c89, true},  {"int", c89, true},    {"long", c89, true},
    {"float", c89, true}, {"double", c89, true}, {"signed", c89, true}, {"unsigned", c89, true}};
const std::vector<std::string> kKeywordsNoType = {
    "struct",   "union",        "enum",    "void",          "const",   "volatile",
    "static",   "typedef",      "extern",  "register",      "auto",    "inline",
    "restrict", "sizeof",       "typeof",  "constexpr",     "nullptr", "true",
    "false",    "thread_local", "alignas", "static_assert", "if",      "return"};

// Types of the C library that a program may give its fields, each with its
// header, the first standard that has it and whether C++ has it (g++ takes
// no offsetof of a structure with a va_list member).
struct LibraryType {
  const char* name;
  const char* header;
  Level level;
  bool cxx;
};
const LibraryType kLibraryTypes[] = {{"time_t", "time.h", c89, true},
                                     {"clock_t", "time.h", c89, true},
                                     {"FILE", "stdio.h", c89, true},
                                     {"fpos_t", "stdio.h", c89, true},
                                     {"size_t", "stddef.h", c89, true},
                                     {"ptrdiff_t", "stddef.h", c89, true},
                                     {"wchar_t", "stddef.h", c89, true},
                                     {"div_t", "stdlib.h", c89, true},
                                     {"ldiv_t", "stdlib.h", c89, true},
                                     {"jmp_buf", "setjmp.h", c89, true},
                                     {"sig_atomic_t", "signal.h", c89, true},
                                     {"va_list", "stdarg.h", c89, false},
                                     {"pid_t", "sys/types.h", c89, true},
                                     {"off_t", "sys/types.h", c89, true},
                                     {"ssize_t", "sys/types.h", c89, true},
                                     {"mode_t", "sys/types.h", c89, true},
                                     {"bool", "stdbool.h", c99, true},
                                     {"uint32_t", "stdint.h", c99, true},
                                     {"int8_t", "stdint.h", c99, true},
                                     {"intmax_t", "stdint.h", c99, true},
                                     {"uintptr_t", "stdint.h", c99, true},
                                     {"imaxdiv_t", "inttypes.h", c99, true},
                                     {"mbstate_t", "wchar.h", c99, true},
                                     {"wint_t", "wchar.h", c99, true},
                                     {"wctype_t", "wctype.h", c99, true},
                                     {"fenv_t", "fenv.h", c99, true},
                                     {"double_t", "math.h", c99, true},
                                     {"max_align_t", "stddef.h", c11, false},
                                     {"char16_t", "uchar.h", c11, false},
                                     {"thrd_t", "threads.h", c11, false},
                                     {"mtx_t", "threads.h", c11, false},
                                     {"atomic_int", "stdatomic.h", c11, false},
                                     {"memory_order", "stdatomic.h", c11, false}};

// Macros of the C library that are positive integer constants: dimensions
// a program may use as they are.
struct LibraryDimension {
  const char* name;
  const char* header;
};
const LibraryDimension kLibraryDimensions[] = {
    {"BUFSIZ", "stdio.h"},   {"FILENAME_MAX", "stdio.h"}, {"FOPEN_MAX", "stdio.h"},
    {"L_tmpnam", "stdio.h"}, {"CHAR_BIT", "limits.h"},    {"MB_LEN_MAX", "limits.h"}};

// Dimensions that are the program's own macros; it defines them before the
// outputs.
const std::vector<std::string> kOwnDimensions = {"QDIM", "NAMELEN", "R_LEN",
                                                 "NOTE", "CU_NAME", "IDFLDC"};
const std::vector<std::string> kKeywordDimensions = {"int",    "struct", "bool",   "true",
                                                     "sizeof", "typeof", "alignof"};

const std::set<std::string> kCxxKeywords = {"new",      "class",    "this",   "bool", "delete",
                                            "template", "and",      "or",     "not",  "wchar_t",
                                            "char16_t", "char32_t", "char8_t"};

// The C library's names, from skemac's own table of them: each row the
// name in quotes and its kind, an object-like macro, a function-like macro
// or a type.
struct LibraryNames {
  std::map<std::string, std::string> kind;  // "object", "function" or "type"
  std::vector<std::string> names;
  std::vector<std::string> macros;  // the objects and functions
};

LibraryNames read_library_names() {
  static const std::pair<const char*, const char*> kinds[] = {
      {"NameKind::object_macro", "object"},
      {"NameKind::function_macro", "function"},
      {"NameKind::type", "type"}};
  LibraryNames library;
  std::ifstream in(C_LIBRARY_NAMES);
  // The C library's rows come first, up to the end of their array.
  for (std::string line; std::getline(in, line) && line != "};";) {
    const std::size_t open = line.find("{\"");
    const std::size_t close = line.find("\", ", open + 2);
    if (open == std::string::npos || close == std::string::npos) continue;
    const std::string name = line.substr(open + 2, close - open - 2);
    for (const auto& [kind, word] : kinds) {
      if (line.find(kind, close) == std::string::npos) continue;
      library.kind[name] = word;
      library.names.push_back(name);
      if (library.kind[name] != "type") library.macros.push_back(name);
    }
  }
  return library;
}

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

// The messages of the checks at a field's or a record's ";", each as the
// text before and after its name.
const std::pair<const char*, const char*> kRefusals[] = {
    {"Field name ", " is a C keyword"}, {"Field name ", " used twice in record"},
    {"Name ", " already defined"},      {"Name ", " already defined by the C library"},
    {"C type ", " is a C keyword"},     {"Type name ", " is a C keyword"},
    {"Dimension of field ", " is 0"},   {"Dimension ", " is a C keyword"},
};

// The kind of a refusal's message, as a short text for the figures: its
// words without the name; "" when it is none of them.
std::string refusal_kind(std::string_view message) {
  if (message == "Predefined data type") return std::string(message);
  std::string kind;
  for (const auto& [before, after] : kRefusals) {
    if (is_message(message, before, after)) kind = std::string(before) + "..." + after;
  }
  return kind;
}

// The line a refusal names: the error stream must hold, behind the missing
// names, one message of the checks and "fatal syntax error"; 0 when it does
// not. `kind` is set to the message's kind.
int refused_line(const std::string& err, std::string& kind) {
  std::vector<std::string> lines;
  std::istringstream in(err);
  for (std::string line; std::getline(in, line);) {
    if (!is_missing_name(line)) lines.push_back(line);
  }
  if (lines.size() != 2 || lines[1] != "fatal syntax error") return 0;
  const std::string_view report = lines[0];
  // The program's name is its path, as the test runs it.
  const std::string_view program = "skemac: ";
  const std::size_t message_at = report.find(program);
  const std::size_t line_at = report.rfind(" near line ");
  if (message_at == std::string_view::npos || line_at == std::string_view::npos ||
      report.back() != '.')
    return 0;
  const std::size_t from = message_at + program.size();
  kind = refusal_kind(report.substr(from, line_at - from));
  if (kind.empty()) return 0;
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
  template <typename T>
  const T& pick(const std::vector<T>& pool) {
    return pool[below(std::uint32_t(pool.size()))];
  }
  template <typename T, std::size_t N>
  const T& pick(const T (&pool)[N]) {
    return pool[below(std::uint32_t(N))];
  }

 private:
  std::uint32_t state_;
};

std::string upper(std::string text) {
  for (char& c : text) c = char(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

std::string lower(std::string text) {
  for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// One random schema and what compiling its outputs needs.
struct Schema {
  std::string base;
  std::string text;
  int lines = 0;
  std::set<int> semicolon_lines;  // the lines of the fields and of the "};"
  std::set<std::string> c_types;  // the program's own
  std::set<std::string> type_names;
  std::set<std::string> record_types;
  std::set<std::string> headers;     // those of its library C types and dimensions
  std::set<std::string> dimensions;  // the program's own macros
  Level level = c89;                 // the first standard with all its C types
  bool cxx = true;                   // whether it is C++ too
};

// The generator: a schema's names, and those of the outputs so far that a
// dimension may meet.
class Generator {
 public:
  Generator(Random& random, const LibraryNames& library) : random_(random), library_(library) {}

  Schema make_schema() {
    schema_ = Schema{};
    macros_so_far_.clear();
    own_dimensions_.clear();
    schema_.base = random_.pick(kBaseNames);
    macros_so_far_.push_back(upper(schema_.base) + "_H");
    macros_so_far_.push_back(upper(schema_.base) + "_I");
    const int records = 1 + int(random_.below(3));
    for (int r = 0; r < records; ++r) add_record();
    return schema_;
  }

 private:
  void line(const std::string& text) {
    schema_.text += text + "\n";
    ++schema_.lines;
  }

  // A record name: of the pool, or made of a name of the C library so that
  // its type (time gives time_t) or its data file macro (File gives FILE)
  // is that name.
  std::string record_name() {
    if (random_.chance(5)) return random_.pick(kRecordSpecials);
    if (!random_.chance(5)) return random_.pick(kRecordNames);
    const std::string& name = random_.pick(library_.names);
    if (name.size() > 2 && name.compare(name.size() - 2, 2, "_t") == 0 && random_.chance(50))
      return not_a_ddl_keyword(name.substr(0, name.size() - 2));
    return not_a_ddl_keyword(random_.chance(50) ? lower(name) : name);
  }

  // A name of the C library lower-cased may be a word of the ddl language
  // (FILE gives file): a name of the pool in its place.
  std::string not_a_ddl_keyword(const std::string& name) {
    static const std::set<std::string> ddl_keywords = {"compound", "contains", "data",   "file",
                                                       "index",    "key",      "record", "unique"};
    return ddl_keywords.count(name) == 0 ? name : random_.pick(kRecordNames);
  }

  std::string field_name() {
    std::string name;
    if (random_.chance(3)) {
      name = random_.pick(library_.names);
      return not_a_ddl_keyword(random_.chance(50) ? lower(name) : name);
    }
    if (!own_dimensions_.empty() && random_.chance(10)) {
      name = random_.pick(own_dimensions_);
      return random_.chance(70) ? lower(name) : name;
    }
    name = random_.chance(6) ? random_.pick(kFieldSpecials)
                             : random_.pick(kFieldStarts) + random_.pick(kFieldEnds);
    const std::uint32_t spelling = random_.below(25);
    if (spelling == 0) {
      name = upper(name);
    } else if (spelling == 1) {
      name[0] = char(std::toupper(static_cast<unsigned char>(name[0])));
    }
    return name;
  }

  // A user type's C type: the program's own, a keyword, a type of the C
  // library, or a macro of the C library.
  std::string c_type() {
    const std::uint32_t choice = random_.below(100);
    if (choice < 45) {
      const std::string& name = random_.pick(kCTypes);
      schema_.c_types.insert(name);
      return name;
    }
    if (choice < 65) {
      const KeywordType& type = random_.pick(kKeywordTypes);
      need(type.level, type.cxx);
      return type.name;
    }
    if (choice < 67) return random_.pick(kKeywordsNoType);
    if (choice < 69) return random_.pick(kTypeCodes);
    if (choice < 96) {
      const LibraryType& type = random_.pick(kLibraryTypes);
      need(type.level, type.cxx);
      schema_.headers.insert(type.header);
      return type.name;
    }
    return random_.pick(library_.macros);
  }

  std::string type_name() {
    const std::uint32_t choice = random_.below(100);
    if (choice < 3) return random_.pick(library_.names);
    if (choice < 5) return random_.pick(kKeywordsNoType);
    if (choice < 8) return random_.pick(kTypeNameSpecials);
    return random_.pick(kTypeNames);
  }

  std::string dimension(const std::string& field) {
    const std::uint32_t choice = random_.below(100);
    if (choice < 40) return std::to_string(1 + random_.below(40));
    if (choice < 43) return random_.chance(50) ? "0" : "00";
    if (choice < 46) return random_.pick(kKeywordDimensions);
    if (choice < 60) {
      const LibraryDimension& macro = random_.pick(kLibraryDimensions);
      schema_.headers.insert(macro.header);
      return macro.name;
    }
    if (choice < 66) return random_.chance(20) ? upper(field) : random_.pick(macros_so_far_);
    const std::string& name = random_.pick(kOwnDimensions);
    schema_.dimensions.insert(name);
    own_dimensions_.push_back(name);
    return name;
  }

  void need(Level level, bool cxx) {
    schema_.level = std::max(schema_.level, level);
    if (!cxx) schema_.cxx = false;
  }

  void add_record() {
    const std::string record = record_name();
    if (random_.chance(70)) {
      const std::string file = random_.chance(50) ? "a.dat" : "b.dat";
      line("data file \"" + file + "\" contains " + record + ";");
    }
    if (kCxxKeywords.count(record) != 0) schema_.cxx = false;
    schema_.record_types.insert(record + "_t");
    line("record " + record + " {");
    std::set<std::string> members, own_c_types;
    std::string first_field;
    const int fields = 1 + int(random_.below(random_.chance(50) ? 2 : 4));
    for (int f = 0; f < fields; ++f) {
      std::string text = random_.chance(20) ? "key " : random_.chance(10) ? "unique key " : "";
      // First fields that share a prefix, in records of one size as often as not.
      const std::string name =
          f == 0 && random_.chance(40) ? random_.pick(kSharedPrefixes) : field_name();
      if (f == 0) first_field = name;
      if (random_.chance(35)) {
        const std::string type = type_name();
        const std::string c = c_type();
        text += type + " : " + c;
        schema_.type_names.insert(type);
        own_c_types.insert(c);
        if (kCxxKeywords.count(type) != 0) schema_.cxx = false;
      } else {
        text += random_.pick(kPredefinedTypes);
      }
      text += " " + name;
      if (random_.chance(25)) {
        text += '[';
        text += dimension(name);
        text += ']';
      }
      line(text + ";");
      schema_.semicolon_lines.insert(schema_.lines);
      members.insert(name);
      macros_so_far_.push_back(upper(name));
      if (kCxxKeywords.count(name) != 0) schema_.cxx = false;
    }
    // In C++ a member may not take the name of a type its class has used.
    for (const std::string& c : own_c_types) {
      if (members.count(c) != 0) schema_.cxx = false;
    }
    line("};");
    schema_.semicolon_lines.insert(schema_.lines);
    macros_so_far_.push_back(upper(record));
    std::string prefix = first_field.substr(0, 4);
    prefix = prefix.substr(0, prefix.find('_'));
    macros_so_far_.push_back(upper(prefix) + "FLDC");
  }

  Random& random_;
  const LibraryNames& library_;
  Schema schema_;
  std::vector<std::string> macros_so_far_;
  std::vector<std::string> own_dimensions_;
};

// What the program defines before the outputs: the headers of its library
// C types and dimensions, its own dimensions, each C type that neither C
// nor the schema declares, and each user type name.
std::string prelude(const Schema& schema, const LibraryNames& library) {
  std::string text;
  for (const std::string& header : schema.headers) text += "#include <" + header + ">\n";
  for (const std::string& dimension : schema.dimensions) text += "#define " + dimension + " 4\n";
  std::set<std::string> declared;
  for (const KeywordType& type : kKeywordTypes) declared.insert(type.name);
  for (const LibraryType& type : kLibraryTypes) declared.insert(type.name);
  for (const std::string& c_type : schema.c_types) {
    if (declared.count(c_type) == 0 && schema.record_types.count(c_type) == 0 &&
        library.kind.count(c_type) == 0)
      text += "typedef struct { int value; } " + c_type + ";\n";
  }
  int code = 100;
  for (const std::string& type_name : schema.type_names)
    text += "enum { " + type_name + " = " + std::to_string(++code) + " };\n";
  return text;
}

// The standard headers of each language mode.
const std::vector<std::string> kC89Headers = {
    "assert.h", "ctype.h",  "errno.h",  "float.h", "limits.h", "locale.h", "math.h", "setjmp.h",
    "signal.h", "stdarg.h", "stddef.h", "stdio.h", "stdlib.h", "string.h", "time.h"};
const std::vector<std::string> kC99Headers = {"complex.h", "fenv.h",    "inttypes.h",
                                              "iso646.h",  "stdbool.h", "stdint.h",
                                              "tgmath.h",  "wchar.h",   "wctype.h"};
const std::vector<std::string> kC11Headers = {"stdalign.h", "stdatomic.h", "stdnoreturn.h",
                                              "threads.h", "uchar.h"};
// C++ has the C headers of C89 and C99 but these.
const std::set<std::string> kNotCxxHeaders = {"complex.h", "tgmath.h"};

struct Mode {
  const char* compiler;
  const char* flags;
  Level level;  // the headers of the standards up to this one
  bool cxx;
};
const Mode kModes[] = {
    {"gcc", "-std=c89", c89, false},   {"gcc", "-std=c99", c99, false},
    {"gcc", "-std=c11", c11, false},   {"gcc", "-std=c17", c11, false},
    {"gcc", "-std=c2x", c11, false},   {"gcc", "", c11, false},
    {"clang", "-std=c17", c11, false}, {"g++", "-x c++ -std=c++17", c99, true},
};

std::string standard_headers(const Mode& mode) {
  std::string text;
  auto add = [&](const std::vector<std::string>& headers) {
    for (const std::string& header : headers) {
      if (!mode.cxx || kNotCxxHeaders.count(header) == 0) text += "#include <" + header + ">\n";
    }
  };
  add(kC89Headers);
  if (mode.level >= c99) add(kC99Headers);
  if (mode.level >= c11) add(kC11Headers);
  return text;
}

bool compiles_in(const Schema& schema, const Mode& mode) {
  return schema.level <= mode.level && (schema.cxx || !mode.cxx);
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

bool have_compiler(const char* compiler) {
  return run("command -v " + std::string(compiler) + " >/dev/null 2>&1") == 0;
}

// A compiler run over some translation units of one mode.
struct CompileRun {
  std::size_t mode;
  std::vector<fs::path> units;
  fs::path log;
  int status = 0;
};

TEST(NameProperty, TheCLibraryListHoldsTheNamesTheGeneratorTakesFromIt) {
  const LibraryNames library = read_library_names();
  // Each name once, and all of them.
  EXPECT_EQ(library.kind.size(), library.names.size());
  EXPECT_EQ(library.names.size(), 1189u) << C_LIBRARY_NAMES;
  for (const LibraryType& type : kLibraryTypes) {
    SCOPED_TRACE(type.name);
    // bool is a macro of <stdbool.h> up to C17.
    EXPECT_EQ(library.kind.count(type.name) ? library.kind.at(type.name) : "",
              std::string(type.name) == "bool" ? "object" : "type");
  }
  for (const LibraryDimension& dimension : kLibraryDimensions) {
    SCOPED_TRACE(dimension.name);
    EXPECT_EQ(library.kind.count(dimension.name) ? library.kind.at(dimension.name) : "", "object");
  }
  // The program's own dimensions must be its own.
  for (const std::string& dimension : kOwnDimensions) {
    SCOPED_TRACE(dimension);
    EXPECT_EQ(library.kind.count(dimension), 0u);
  }
}

TEST(NameProperty, AcceptedSchemasCompileAndRefusedOnesNameTheirLine) {
  const std::uint32_t seed = setting("SKEMAC_NAMES_SEED", kDefaultSeed);
  const int count = int(setting("SKEMAC_NAMES_COUNT", kDefaultCount));
  const LibraryNames library = read_library_names();
  ASSERT_FALSE(library.names.empty()) << C_LIBRARY_NAMES;
  char scratch_template[] = "/tmp/names_property.XXXXXX";
  ASSERT_NE(mkdtemp(scratch_template), nullptr);
  const fs::path scratch = scratch_template;

  Random random(seed);
  Generator generator(random, library);
  std::vector<Schema> schemas;
  std::vector<std::size_t> accepted;
  std::map<std::string, int> refusals;
  for (int k = 0; k < count; ++k) {
    schemas.push_back(generator.make_schema());
    const Schema& schema = schemas.back();
    SCOPED_TRACE("schema " + std::to_string(k) + ", " + schema.base + ".ddl:\n" + schema.text);
    const fs::path dir = scratch / std::to_string(k);
    fs::create_directory(dir);
    write_file(dir / (schema.base + ".ddl"), schema.text);
    const int status = run("cd " + quoted(dir.string()) + " && " + quoted(SKEMAC_PROGRAM) + " " +
                           schema.base + ".ddl 2>err");
    const std::string err = read_file(dir / "err");
    if (status == 0) {
      accepted.push_back(std::size_t(k));
      std::istringstream in(err);
      for (std::string line; std::getline(in, line);) EXPECT_TRUE(is_missing_name(line)) << err;
      continue;
    }
    std::string kind;
    EXPECT_EQ(schema.semicolon_lines.count(refused_line(err, kind)), 1u) << err;
    ++refusals[kind];
    EXPECT_EQ(read_file(dir / (schema.base + ".h")).find("#endif\t/* #ifndef"), std::string::npos);
    EXPECT_EQ(read_file(dir / (schema.base + ".i")).find("#endif\t/* #ifndef"), std::string::npos);
  }
  int refused = 0;
  for (const auto& [kind, number] : refusals) refused += number;
  std::printf("seed %u: %d schemas, %zu accepted, %d refused\n", seed, count, accepted.size(),
              refused);
  for (const auto& [kind, number] : refusals) std::printf("  %6d %s\n", number, kind.c_str());
  // Both outcomes are common, so that neither half of the property is empty.
  EXPECT_GE(int(accepted.size()) * 8, count);
  EXPECT_GE(refused * 8, count);

  // Each accepted schema's two translation units, for every mode it
  // compiles in; the runs go side by side, a few units each.
  std::vector<CompileRun> runs;
  std::vector<int> units_of_mode(std::size(kModes));
  for (std::size_t m = 0; m < std::size(kModes); ++m) {
    const Mode& mode = kModes[m];
    if (!have_compiler(mode.compiler)) {
      const char* ci = std::getenv("CI");
      if (ci != nullptr && std::string(ci) == "true") ADD_FAILURE() << mode.compiler;
      std::printf("%s: not found on this machine\n", mode.compiler);
      continue;
    }
    const std::string headers = standard_headers(mode);
    std::vector<fs::path> units;
    for (std::size_t k : accepted) {
      const Schema& schema = schemas[k];
      if (!compiles_in(schema, mode)) continue;
      const fs::path dir = scratch / std::to_string(k);
      const std::string program = prelude(schema, library);
      const std::string outputs = "#include \"" + schema.base + ".i\"\n";
      const std::string name = "mode" + std::to_string(m);
      write_file(dir / (name + "_before.c"), headers + program + outputs);
      write_file(dir / (name + "_after.c"), program + outputs + headers);
      units.push_back(dir / (name + "_before.c"));
      units.push_back(dir / (name + "_after.c"));
    }
    units_of_mode[m] = int(units.size());
    for (std::size_t at = 0; at < units.size(); at += kUnitsPerRun) {
      CompileRun compile_run{m, {}, scratch / ("run" + std::to_string(runs.size()))};
      compile_run.units.assign(units.begin() + long(at),
                               units.begin() + long(std::min(units.size(), at + kUnitsPerRun)));
      runs.push_back(std::move(compile_run));
    }
  }
  std::atomic<std::size_t> next{0};
  std::vector<std::thread> workers(std::max(2u, std::thread::hardware_concurrency()));
  for (std::thread& worker : workers) {
    worker = std::thread([&] {
      for (std::size_t r; (r = next++) < runs.size();) {
        CompileRun& compile_run = runs[r];
        compile_run.status =
            run(compile_command(kModes[compile_run.mode], compile_run.units, compile_run.log));
      }
    });
  }
  for (std::thread& worker : workers) worker.join();
  for (std::size_t m = 0; m < std::size(kModes); ++m)
    std::printf("  %s %s: %d translation units\n", kModes[m].compiler, kModes[m].flags,
                units_of_mode[m]);

  // A failing run is repeated unit by unit to name the culprits.
  for (const CompileRun& compile_run : runs) {
    if (compile_run.status == 0) continue;
    const Mode& mode = kModes[compile_run.mode];
    SCOPED_TRACE(std::string(mode.compiler) + " " + mode.flags);
    for (const fs::path& unit : compile_run.units) {
      const fs::path log = unit.string() + ".log";
      if (run(compile_command(mode, {unit}, log)) == 0) continue;
      const Schema& schema = schemas[std::stoul(unit.parent_path().filename().string())];
      ADD_FAILURE() << schema.base << ".ddl:\n"
                    << schema.text << unit << ":\n"
                    << read_file(unit).substr(0, 3000) << "\n"
                    << read_file(log).substr(0, 3000);
    }
  }
  fs::remove_all(scratch);
}

}  // namespace
