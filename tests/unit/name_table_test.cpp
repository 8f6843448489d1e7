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

TEST(NameTable, AMeaningFoundCanBeChanged) {
  NameTable<int> table;
  table.insert(Name("x"), 1);
  *table.find(Name("x")) = 7;
  EXPECT_EQ(*table.find(Name("x")), 7);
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
