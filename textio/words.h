// A few words that a reader looks for at the start of a field or a line. A
// text is first sorted by its first byte, so that most texts cost one look in a
// table, and then compared with the words of that byte whole.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "textio/byte_scan.h"

namespace gamrec {

class Words {
 public:
  Words() = default;
  Words(std::initializer_list<std::string_view> words) {
    for (std::string_view word : words) add(word);
  }

  // Adds a word (not empty, holding no control code and no double quote; at
  // most 256 words);
  // `anyCase` matches its letters a-z in either case.
  void add(std::string_view word, bool anyCase = false);

  // Whether `text` begins with one of the words.
  bool begin(std::string_view text) const {
    if (text.empty() || !mayStartWith(static_cast<unsigned char>(text[0]))) return false;
    for (uint8_t i : byFirst_[static_cast<unsigned char>(text[0])])
      if (words_[i].begins(text)) return true;
    return false;
  }
  // Whether the text that a reader makes of the raw bytes `text` may begin with
  // one of the words: false only when it surely does not. The reader drops
  // bytes of code 0, so a word may hide behind one. `whole` says that the text
  // ends where `text` does; otherwise a text that ends while it still agrees
  // with a word may begin it.
  bool mayBegin(std::string_view text, bool whole) const {
    if (text.empty()) return !whole && !words_.empty();
    const auto first = static_cast<unsigned char>(text[0]);
    if (first != 0 && !mayStartWith(first)) return false;  // most texts
    return mayBeginWithFirst(text, whole);
  }

  // Adds every word of `other`.
  void addAll(const Words& other) {
    for (const Word& word : other.words_) add(word.text, word.anyCase);
  }
  // Tells these words from every other set, and from this set before a change.
  uint64_t id() const { return id_; }

  // Whether some word is matched in any case.
  bool anyCase() const {
    for (const Word& word : words_)
      if (word.anyCase) return true;
    return false;
  }

  // The words as added.
  std::vector<std::string_view> list() const;
  bool operator==(const Words& other) const;

  // The same for the text at `text`, of which at least 8 bytes can be read, as
  // far as its first 8 bytes tell: a quick look for the scans, which take care
  // that no byte of code 0 stands among them and check a `true` further.
  bool mayBeginAt(const char* text) const {
    if (pairMayBegin(text) == 0) return false;
    const auto b0 = static_cast<unsigned char>(text[0]);
    uint64_t t;
    std::memcpy(&t, text, 8);
    for (size_t k = prefixStart_[b0]; k < prefixStart_[b0 + 1]; ++k) {
      const Prefix& p = prefixesByFirst_[k];
      if ((((t | p.fold) ^ p.value) & p.mask) == 0) return true;
    }
    return false;
  }

  // Whether the two bytes at `text` may begin a word, as 1 or 0: the quickest
  // look, for scans that join many such looks without a branch.
  uint64_t pairMayBegin(const char* text) const {
    const unsigned pair =
        unsigned{static_cast<unsigned char>(text[0])} << 8 | static_cast<unsigned char>(text[1]);
    return (pairs_[pair >> 6] >> (pair & 63)) & 1;
  }

  // The bytes that begin a word, as a set for the vector scans.
  const NibbleSet& firstBytes() const { return firstBytes_; }

  // Whether a text beginning with the byte `c` may begin a word.
  bool mayStartWith(unsigned char c) const { return firsts_[c >> 6] >> (c & 63) & 1; }
  size_t longest() const { return longest_; }
  bool empty() const { return words_.empty(); }

 private:
  struct Word {
    std::string text;
    bool anyCase;
    bool operator==(const Word&) const = default;
    bool begins(std::string_view t) const;
    // The place of the first byte of `t` that differs from the word, or the
    // word's length when `t` begins with it.
    size_t firstDifference(std::string_view t) const;
  };
  bool mayBeginWithFirst(std::string_view text, bool whole) const;
  // A word's first 8 bytes (or fewer), for comparing 8 bytes at once: those
  // that matter, and the case bit of the letters matched in any case.
  struct Prefix {
    uint64_t value, mask, fold;
  };
  std::vector<Word> words_;
  std::vector<Prefix> prefixes_;
  std::vector<Prefix> prefixesByFirst_;      // the prefixes in the order of their first byte
  std::array<uint16_t, 257> prefixStart_{};  // where those of each first byte begin
  uint64_t id_ = 0;
  NibbleSet firstBytes_;
  std::array<uint64_t, 1024> pairs_{};             // one bit per pair of bytes that begins a word
  std::array<uint64_t, 4> firsts_{};               // one bit per byte that begins a word
  std::array<std::vector<uint8_t>, 256> byFirst_;  // the words that each byte begins
  size_t longest_ = 0;
};

}  // namespace gamrec
