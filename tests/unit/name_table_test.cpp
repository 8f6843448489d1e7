#include "ddl/name_table.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace ddl {
namespace {

std::string name_of(int n) {
  char name[16];
  std::snprintf(name, sizeof name, n % 3 == 0 ? "f%d_id" : "f%d", n);
  return name;
}

TEST(NameTable, EveryNameInsertedIsFoundWithItsMeaningThroughTheGrowing) {
  constexpr int kNames = 100000;
  NameTable<int> table;
  for (int n = 0; n < kNames; ++n) {
    ASSERT_EQ(table.find(name_of(n)), nullptr) << n;
    table.insert(name_of(n), n);
    ASSERT_NE(table.find(name_of(n)), nullptr) << n;
  }
  EXPECT_EQ(table.size(), std::size_t(kNames));
  for (int n = 0; n < kNames; ++n) {
    SCOPED_TRACE(name_of(n));
    const int* meaning = table.find(name_of(n));
    ASSERT_NE(meaning, nullptr);
    EXPECT_EQ(*meaning, n);
  }
}

TEST(NameTable, ALookupOfAnAbsentNameCreatesNothing) {
  NameTable<int> table;
  table.insert("cu_id", 1);
  table.insert("CU_ID", 2);
  for (const char* absent : {"", "c", "cu", "cu_i", "cu_id ", "cu_idx", "Cu_id", "cu_Id"}) {
    SCOPED_TRACE(absent);
    EXPECT_EQ(table.find(absent), nullptr);
  }
  EXPECT_EQ(table.size(), 2u);
  EXPECT_EQ(*table.find("cu_id"), 1);
  EXPECT_EQ(*table.find("CU_ID"), 2);
}

TEST(NameTable, AMeaningFoundCanBeChanged) {
  NameTable<int> table;
  table.insert("x", 1);
  *table.find("x") = 7;
  EXPECT_EQ(*table.find("x"), 7);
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
constexpr Row kRows[] = {{"NULL", 1}, {"a", 2}, {"ab", 3}, {"b", 4}};
static_assert(sorted_by_name(kRows));
constexpr Row kUnsorted[] = {{"a", 1}, {"NULL", 2}};
static_assert(!sorted_by_name(kUnsorted));
constexpr Row kTwice[] = {{"a", 1}, {"a", 2}};
static_assert(!sorted_by_name(kTwice));

TEST(SortedRows, EachNameFindsItsRowAndOthersNone) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(std::string(row.name));
    const Row* found = find_row(kRows, row.name);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->value, row.value);
  }
  for (const char* absent : {"", "A", "NUL", "NULLS", "aa", "abc", "c"}) {
    SCOPED_TRACE(absent);
    EXPECT_EQ(find_row(kRows, absent), nullptr);
  }
}

}  // namespace
}  // namespace ddl
