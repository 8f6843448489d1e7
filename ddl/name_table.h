// Tables of names: a growing one that maps each name to a meaning of the
// caller's type, and constant ones made when the program is compiled.
// Neither knows what the names mean.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <string_view>
#include <type_traits>
#include <vector>

namespace ddl {

// FNV-1a over the name's bytes.
constexpr std::uint32_t name_hash(std::string_view name) {
  std::uint32_t hash = 2166136261u;
  for (char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return hash;
}

// A name with its hash, made once for all the tables it is looked up in.
struct HashedName {
  constexpr explicit HashedName(std::string_view name) : text(name), hash(name_hash(name)) {}
  std::string_view text;
  std::uint32_t hash;
};

// Items appended in blocks of kBlockItems that never move: growing copies
// nothing and touches only the memory the new items take. A run of items
// appended together stands in one block.
template <typename Item, std::size_t kBlockItems>
class BlockList {
  static_assert(std::is_trivially_copyable_v<Item> && std::is_trivially_destructible_v<Item>);

 public:
  Item& operator[](std::size_t number) {
    return blocks_[number / kBlockItems].get()[number % kBlockItems];
  }

  // The numbers handed out so far; a run that did not fit in the rest of a
  // block left that rest unused.
  std::size_t size() const { return size_; }

  // Appends `count` items, at most kBlockItems, and returns the number of
  // the first, which lies in a block even when count is 0.
  std::size_t append(const Item* items, std::size_t count) {
    const std::size_t capacity = blocks_.size() * kBlockItems;
    if (size_ == capacity || size_ + count > capacity) {
      std::unique_ptr<Item, FreeBlock> block(std::allocator<Item>().allocate(kBlockItems));
      blocks_.push_back(std::move(block));
      size_ = (blocks_.size() - 1) * kBlockItems;
    }
    std::memcpy(&(*this)[size_], items, count * sizeof(Item));
    size_ += count;
    return size_ - count;
  }

 private:
  struct FreeBlock {
    void operator()(Item* block) const { std::allocator<Item>().deallocate(block, kBlockItems); }
  };
  std::vector<std::unique_ptr<Item, FreeBlock>> blocks_;
  std::size_t size_ = 0;
};

// The names in the order they were inserted, each entry holding the place of
// its name's bytes in a growing store and its meaning; an index of entry
// numbers, found from the name's hash by linear probing, leads to them.
// Entries and bytes stand in blocks that never move: growing rebuilds only
// the index.
template <typename Meaning>
class NameTable {
 public:
  // A name's bytes stand together in one block of the byte store.
  static constexpr std::size_t kMaxNameLength = 65536;

  NameTable() : index_(kFirstSlots, kFree) {}

  // The meaning of `name`, nullptr when the table does not hold it.
  Meaning* find(const HashedName& name) {
    const std::size_t mask = index_.size() - 1;
    for (std::size_t slot = name.hash & mask;; slot = (slot + 1) & mask) {
      if (index_[slot] == kFree) return nullptr;
      Entry& entry = entries_[index_[slot]];
      if (entry.hash == name.hash && entry.length == name.text.size() &&
          std::memcmp(&bytes_[entry.bytes], name.text.data(), name.text.size()) == 0)
        return &entry.meaning;
    }
  }

  // Adds `name`, which the table does not hold yet, with its meaning.
  Meaning& insert(const HashedName& name, const Meaning& meaning) {
    if (entries_.size() >= kMaxEntries || name.text.size() > kMaxNameLength ||
        bytes_.size() > kMaxBytes - kMaxNameLength - name.text.size())
      throw std::bad_alloc();
    if (2 * (entries_.size() + 1) > index_.size()) grow_index();
    const Entry entry = {
        name.hash, static_cast<std::uint32_t>(bytes_.append(name.text.data(), name.text.size())),
        static_cast<std::uint32_t>(name.text.size()), meaning};
    const std::size_t number = entries_.append(&entry, 1);
    index_[free_slot(name.hash)] = static_cast<std::uint32_t>(number);
    return entries_[number].meaning;
  }

  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    std::uint32_t hash;
    std::uint32_t bytes;  // where the name starts in bytes_
    std::uint32_t length;
    Meaning meaning;
  };

  // An index slot that leads to no entry.
  static constexpr std::uint32_t kFree = std::numeric_limits<std::uint32_t>::max();
  // Entry numbers and the places of bytes are kept in 32 bits; a table of
  // more than that is as full as one that finds no more storage.
  static constexpr std::size_t kMaxEntries = kFree - 1;
  static constexpr std::size_t kMaxBytes = std::numeric_limits<std::uint32_t>::max();
  // A power of two: room for a small schema's names before the first growth.
  static constexpr std::size_t kFirstSlots = 256;

  std::size_t free_slot(std::uint32_t hash) const {
    const std::size_t mask = index_.size() - 1;
    std::size_t slot = hash & mask;
    while (index_[slot] != kFree) slot = (slot + 1) & mask;
    return slot;
  }

  // Twice the slots, so that at most half of them lead to entries and a
  // search soon meets its name or a free slot; each entry keeps its hash, so
  // no name is read again.
  void grow_index() {
    index_.assign(index_.size() * 2, kFree);
    for (std::size_t number = 0; number < entries_.size(); ++number)
      index_[free_slot(entries_[number].hash)] = static_cast<std::uint32_t>(number);
  }

  BlockList<Entry, 4096> entries_;
  BlockList<char, kMaxNameLength> bytes_;  // the names one after another, unterminated
  std::vector<std::uint32_t> index_;
};

// The name of a row of a constant table: the row itself when it is a name
// alone, else its member `name`.
constexpr std::string_view name_of_row(std::string_view row) { return row; }
template <typename Row>
constexpr std::string_view name_of_row(const Row& row) {
  return row.name;
}

// A constant table of rows, each a name or with a `name`, and an index of their
// numbers found by hash as in NameTable, both made when the program is
// compiled: a lookup costs a probe or two, and a run makes nothing at start.
template <typename Row, std::size_t N>
class FixedNameTable {
 public:
  // Rows of one name make the constant's definition fail to compile.
  consteval explicit FixedNameTable(const Row (&rows)[N]) : rows_(rows) { make_index(); }
  consteval explicit FixedNameTable(const std::array<Row, N>& rows) : rows_(rows.data()) {
    make_index();
  }

  // The row of `name`, nullptr when none.
  const Row* find(const HashedName& name) const {
    for (std::size_t slot = name.hash & (kSlots - 1);; slot = (slot + 1) & (kSlots - 1)) {
      if (index_[slot] == kFree) return nullptr;
      const Row& row = rows_[index_[slot]];
      if (name_of_row(row) == name.text) return &row;
    }
  }

 private:
  static constexpr std::uint16_t kFree = std::numeric_limits<std::uint16_t>::max();
  static_assert(N < kFree);
  // At least twice the rows, a power of two.
  static constexpr std::size_t kSlots = std::bit_ceil(2 * N);

  consteval void make_index() {
    index_.fill(kFree);
    for (std::size_t number = 0; number < N; ++number) {
      const HashedName name(name_of_row(rows_[number]));
      std::size_t slot = name.hash & (kSlots - 1);
      for (; index_[slot] != kFree; slot = (slot + 1) & (kSlots - 1)) {
        if (name_of_row(rows_[index_[slot]]) == name.text) throw "a name stands in two rows";
      }
      index_[slot] = static_cast<std::uint16_t>(number);
    }
  }

  const Row* rows_;
  std::array<std::uint16_t, kSlots> index_{};
};

}  // namespace ddl
