// A few words that a reader looks for at the start of a field or a line. A
// text is first sorted by its first byte, so that most texts cost one look in a
// table, and then compared with the words of that byte whole. The scans sift
// texts for them with tables of their own (reader/scan/word_sift.h).
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "record/ascii.h"

namespace gamrec {

// The forms a word's byte `c` is matched in: for a letter of a word matched in
// any case its capital and small form, otherwise `c` alone.
std::vector<char> formsOf(char c, bool anyCase);

// The case bit of a word's byte `c`: the bit that tells a letter's capital
// from its small form, for a letter of a word matched in any case, so that a
// text byte with that bit set compares equal in either case; 0 for any other
// byte.
inline unsigned char caseBitOf(char c, bool anyCase) {
  return anyCase ? static_cast<unsigned char>(asciiUpper(c) ^ asciiLower(c)) : 0;
}

// A word's first `N` bytes (or fewer) as they are compared with a text's: the
// byte with its case bit set, the bits that must match and that case bit.
template <size_t N>
void prefixBytes(std::string_view word, bool anyCase, unsigned char (&value)[N],
                 unsigned char (&mask)[N], unsigned char (&fold)[N]) {
  for (size_t i = 0; i < N && i < word.size(); ++i) {
    fold[i] = caseBitOf(word[i], anyCase);
    value[i] = static_cast<unsigned char>(word[i]) | fold[i];
    mask[i] = 0xff;
  }
}

// A word's first 8 bytes (or fewer), for comparing 8 bytes of a text at once:
// the bits that must match, and the case bit of the letters matched in any case.
struct WordPrefix {
  uint64_t value = 0, mask = 0, fold = 0;
  WordPrefix(std::string_view word, bool anyCase);
  // Whether the text at `text`, of which 8 bytes can be read, begins with the
  // prefix.
  bool begins(const char* text) const {
    uint64_t t;
    std::memcpy(&t, text, 8);
    return (((t | fold) ^ value) & mask) == 0;
  }
  bool operator==(const WordPrefix&) const = default;
};

class Words {
 public:
  Words() = default;
  Words(std::initializer_list<std::string_view> words) {
    for (std::string_view word : words) add(word);
  }

  // Adds a word (not empty, holding no control code and no double quote; at
  // most 256 words); `anyCase` matches its letters a-z in either case. Gives
  // the word's index in list(); a word added again changes nothing and gives
  // the index it has.
  size_t add(std::string_view word, bool anyCase = false);

  // Whether `text` begins with one of the words.
  bool begin(std::string_view text) const {
    bool begun = false;
    forEachBegun(text, [&](size_t) { begun = true; });
    return begun;
  }
  // Calls `each` with the index in list() of every word that `text` begins
  // with, in the order added. The first 8 bytes of the words of the text's
  // first byte, kept together, tell most texts from them.
  template <typename Each>
  void forEachBegun(std::string_view text, Each each) const {
    if (text.empty()) return;
    for (const Candidate& word : withFirst(static_cast<unsigned char>(text[0])))
      if ((text.size() < 8 || word.prefix.begins(text.data())) && words_[word.index].begins(text))
        each(size_t{word.index});
  }
  // Whether `text` begins with the word at `index` of list().
  bool begins(size_t index, std::string_view text) const { return words_[index].begins(text); }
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
  // The words as added.
  std::vector<std::string_view> list() const;
  // Whether the word at `index` of list() is matched in any case.
  bool inAnyCase(size_t index) const { return words_[index].anyCase; }
  // Whether any of the words is.
  bool anyCase() const {
    return std::any_of(words_.begin(), words_.end(), [](const Word& w) { return w.anyCase; });
  }
  bool operator==(const Words& other) const;

  // The word at `index` of list(), and those that a text beginning with the
  // byte `first` may begin with, in the order added, each by its index and
  // with its first 8 bytes.
  std::string_view word(size_t index) const { return words_[index].text; }
  struct Candidate {
    WordPrefix prefix;
    uint8_t index;
    bool operator==(const Candidate&) const = default;
  };
  std::span<const Candidate> withFirst(unsigned char first) const {
    return {candidates_.data() + from_[first], size_t{from_[first + 1]} - from_[first]};
  }

  // Whether a text beginning with the byte `c` may begin a word.
  bool mayStartWith(unsigned char c) const { return firsts_[c >> 6] >> (c & 63) & 1; }
  size_t longest() const { return longest_; }
  bool empty() const { return words_.empty(); }

 private:
  struct Word {
    Word(std::string_view word, bool inAnyCase);
    std::string text;
    bool anyCase;
    WordPrefix prefix;
    std::vector<WordPrefix> rest;  // its bytes after the first 8, 8 at a time
    bool operator==(const Word& other) const {
      return text == other.text && anyCase == other.anyCase;
    }
    bool begins(std::string_view t) const;
    // The place of the first byte of `t` that differs from the word, or the
    // word's length when `t` begins with it.
    size_t firstDifference(std::string_view t) const;
  };
  bool mayBeginWithFirst(std::string_view text, bool whole) const;
  std::vector<Word> words_;
  std::array<uint64_t, 4> firsts_{};  // one bit per byte that begins a word
  // The words that each byte begins, those of one byte together and in the
  // order added, and where those of each byte begin.
  std::vector<Candidate> candidates_;
  std::array<uint16_t, 257> from_{};
  size_t longest_ = 0;
};

}  // namespace gamrec
