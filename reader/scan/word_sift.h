// The tables the block scans sift texts with for whether they may begin one of
// a set of words (Words), built from the set: most texts are told by a few of
// their first bytes, and the rest by their first 16 bytes at once.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "textio/words.h"

namespace gamrec {

// A set of ASCII bytes as two tables of 16, for testing many bytes at once: a
// byte b is in the set when low[b % 16] and high[b / 16] share a bit.
struct NibbleSet {
  alignas(16) unsigned char low[16] = {};
  alignas(16) unsigned char high[16] = {};
  void add(unsigned char b) {
    if (b >= 0x80) return;
    low[b & 15] |= static_cast<unsigned char>(1u << (b >> 4));
    high[b >> 4] = static_cast<unsigned char>(1u << (b >> 4));
  }
};

class WordSift {
 public:
  explicit WordSift(const Words& words);

  bool mayStartWith(unsigned char c) const { return words_.mayStartWith(c); }
  size_t longest() const { return words_.longest(); }
  // As Words::mayBegin, and quicker on a text of 16 bytes or more.
  bool mayBegin(std::string_view text, bool whole) const {
    if (text.empty()) return !whole && !words_.empty();
    const auto first = static_cast<unsigned char>(text[0]);
    if (first != 0 && !mayStartWith(first)) return false;  // most texts
    return mayBeginWithFirst(text, whole);
  }

  // Whether the text at `text`, of which at least 16 bytes can be read, may
  // begin one of the words as far as its first 16 bytes tell: a quick look for
  // the scans, which take care that no byte of code 0 stands among them and
  // check a `true` further. The words that begin with the text's first byte
  // are compared at once.
  bool mayBeginAt(const char* text) const {
    const PrefixGroup& group = groups_[groupOf_[static_cast<unsigned char>(text[0])]];
    if (group.crowded) return mayBeginByEach(text);
    uint64_t front, back;
    std::memcpy(&front, text, 8);
    std::memcpy(&back, text + 8, 8);
    bool may = false;
    for (size_t k = 0; k < kGroupSize; ++k) {
      may |= ((((front | group.fold[k][0]) ^ group.value[k][0]) & group.mask[k][0]) |
              (((back | group.fold[k][1]) ^ group.value[k][1]) & group.mask[k][1])) == 0;
    }
    return may;
  }
  // The bytes that begin a word.
  const NibbleSet& firstBytes() const { return firstBytes_; }
  // The first 16 bytes of the words that begin with one byte, four side by
  // side, as a WordPrefix holds 8; a slot left over matches nothing.
  static constexpr size_t kGroupSize = 4;
  struct alignas(64) PrefixGroup {
    uint64_t value[kGroupSize][2] = {}, mask[kGroupSize][2] = {}, fold[kGroupSize][2] = {};
    bool crowded = false;  // more words than slots: compared one by one
    bool whole = true;     // every word of the group lies whole in its 16 bytes
  };
  const PrefixGroup& groupOf(unsigned char first) const { return groups_[groupOf_[first]]; }
  // Whether `text` (8 bytes can be read) may begin a word by its first 8 bytes,
  // a word at a time.
  bool mayBeginByEach(const char* text) const {
    for (const Words::Candidate& word : words_.withFirst(static_cast<unsigned char>(text[0])))
      if (word.prefix.begins(text)) return true;
    return false;
  }
  // For each of a few of a word's first bytes, the groups of words (one bit
  // each, at most 8, by their first byte) that may have each byte there. The
  // bytes of a text looked at: its first three tell most words from most text,
  // and its fifth and sixth most near misses ("Press from", "Drawing").
  static constexpr std::array<size_t, 5> kLookedAt = {0, 1, 2, 4, 5};
  static constexpr size_t kLooked = kLookedAt.size();
  // By a byte's low 7 bits: the groups for it and for the byte 0x80 above it.
  const uint8_t* lookedTable(size_t k) const { return looked_[k].data(); }

  // The first two bytes of the words, in each form they are matched in (any
  // second byte for a word of one byte), for a scan that looks for the words
  // anywhere in a text by them; worth it while they are few.
  struct BytePair {
    char first, second;
    bool anySecond;
    bool operator==(const BytePair&) const = default;
  };
  const std::vector<BytePair>& pairs() const { return pairList_; }
  bool fewPairs() const { return pairList_.size() <= 8; }

 private:
  bool mayBeginWithFirst(std::string_view text, bool whole) const;
  void addFirstBytes();
  void groupPrefixes();
  void tableBytes();

  Words words_;
  std::vector<PrefixGroup> groups_{1};   // the first matches nothing
  std::array<uint16_t, 256> groupOf_{};  // the group of each first byte
  NibbleSet firstBytes_;
  std::vector<BytePair> pairList_;
  std::array<std::array<uint8_t, 128>, kLooked> looked_{};
};

}  // namespace gamrec
