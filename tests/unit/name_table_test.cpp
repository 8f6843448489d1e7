#include "ddl/name_table.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace ddl {
namespace {

// Keeps the name's text alive while the hashed name points into it.
struct Name {
  explicit Name(std::string name) : text(std::move(name)), hashed(text) {}
  std::string text;
  HashedName hashed;
  operator const HashedName&() const { return hashed; }
};

std::string name_of(int n) {
  char name[16];
  std::snprintf(name, sizeof name, n % 3 == 0 ? "f%d_id" : "f%d", n);
  return name;
}

TEST(NameTable, EveryNameInsertedIsFoundWithItsMeaningThroughTheGrowing) {
  constexpr int kNames = 100000;
  NameTable<int> table;
  for (int n = 0; n < kNames; ++n) {
    ASSERT_EQ(table.find(Name(name_of(n))), nullptr) << n;
    table.insert(Name(name_of(n)), n);
    ASSERT_NE(table.find(Name(name_of(n))), nullptr) << n;
  }
  EXPECT_EQ(table.size(), std::size_t(kNames));
  for (int n = 0; n < kNames; ++n) {
    SCOPED_TRACE(name_of(n));
    const int* meaning = table.find(Name(name_of(n)));
    ASSERT_NE(meaning, nullptr);
    EXPECT_EQ(*meaning, n);
  }
}

TEST(NameTable, ALookupOfAnAbsentNameCreatesNothing) {
  NameTable<int> table;
  EXPECT_EQ(table.find(Name("")), nullptr);
  EXPECT_EQ(table.size(), 0u);
  table.insert(Name("cu_id"), 1);
  table.insert(Name("CU_ID"), 2);
  for (const char* absent : {"", "c", "cu", "cu_i", "cu_id ", "cu_idx", "Cu_id", "cu_Id"}) {
    SCOPED_TRACE(absent);
    EXPECT_EQ(table.find(Name(absent)), nullptr);
  }
  EXPECT_EQ(table.size(), 2u);
  EXPECT_EQ(*table.find(Name("cu_id")), 1);
  EXPECT_EQ(*table.find(Name("CU_ID")), 2);
}

// A name's bytes stand in one block of the store: a name as long as a
// block fills one, one that does not fit in the rest of a block goes to the
// next, the empty name has a place before any block and after a full one,
// and a longer name is refused as if no storage were left.
TEST(NameTable, NamesOfEveryLengthUpToABlockAreKept) {
  constexpr std::size_t kLongest = NameTable<int>::kMaxNameLength;
  const std::string longest(kLongest, 'x');
  const std::string almost(kLongest - 1, 'y');
  const std::vector<std::vector<std::string>> orders = {
      {"", longest, "z"}, {longest, "", "z"}, {almost, longest, "w", almost + "w", ""}};
  for (const std::vector<std::string>& names : orders) {
    SCOPED_TRACE(names.size());
    NameTable<int> table;
    for (std::size_t n = 0; n < names.size(); ++n) table.insert(Name(names[n]), int(n));
    for (std::size_t n = 0; n < names.size(); ++n) {
      SCOPED_TRACE(names[n].size());
      const int* found = table.find(Name(names[n]));
      ASSERT_NE(found, nullptr);
      EXPECT_EQ(*found, int(n));
    }
    EXPECT_THROW(table.insert(Name(longest + "x"), -1), std::bad_alloc);
    EXPECT_EQ(table.find(Name(longest + "x")), nullptr);
    EXPECT_EQ(table.size(), names.size());
  }
}

TEST(NameTable, AMeaningFoundCanBeChanged) {
  NameTable<int> table;
  table.insert(Name("x"), 1);
  *table.find(Name("x")) = 7;
  EXPECT_EQ(*table.find(Name("x")), 7);
}

// Pairs of names with one hash: two of one length, and a name and a longer
// one that begins with it. Each is told from the other by its bytes.
TEST(NameTable, NamesOfOneHashAreToldApart) {
  static_assert(name_hash("lsexqzd") == name_hash("ztxtxde"));
  static_assert(name_hash("q") == name_hash("qd7oynf9"));
  const char* const pairs[][2] = {
      {"lsexqzd", "ztxtxde"}, {"ztxtxde", "lsexqzd"}, {"q", "qd7oynf9"}, {"qd7oynf9", "q"}};
  for (const auto& pair : pairs) {
    SCOPED_TRACE(std::string(pair[0]) + " then " + pair[1]);
    NameTable<int> table;
    table.insert(Name(pair[0]), 1);
    EXPECT_EQ(table.find(Name(pair[1])), nullptr);
    table.insert(Name(pair[1]), 2);
    EXPECT_EQ(*table.find(Name(pair[0])), 1);
    EXPECT_EQ(*table.find(Name(pair[1])), 2);
  }
}

// Names that differ in a character or two spread over the index: the low
// bits of their hashes, which pick their slots, are nearly all different.
TEST(NameTable, SimilarNamesSpreadOverTheSlots) {
  constexpr int kNames = 4096;
  constexpr std::uint32_t kSlots = 1u << 16;
  std::set<std::uint32_t> slots;
  for (int n = 0; n < kNames; ++n) slots.insert(name_hash(name_of(n)) & (kSlots - 1));
  // Random slots would give about 3,970 distinct ones.
  EXPECT_GT(slots.size(), 3900u);
}

struct Row {
  std::string_view name;
  int value;
};
constexpr Row kRows[] = {{"NULL", 1}, {"a", 2}, {"ab", 3}, {"b", 4}, {"", 5}};
constexpr FixedNameTable kRowTable(kRows);

TEST(FixedNameTable, EachNameFindsItsRowAndOthersNone) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(std::string(row.name));
    const Row* found = kRowTable.find(HashedName(row.name));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->value, row.value);
  }
  for (const char* absent : {"A", "NUL", "NULLS", "aa", "abc", "c", "null"}) {
    SCOPED_TRACE(absent);
    EXPECT_EQ(kRowTable.find(HashedName(absent)), nullptr);
  }
}

}  // namespace
}  // namespace ddl
