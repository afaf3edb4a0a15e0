/*
 * Builds a set of words and tests whether a text begins with one of them. Adding a word updates
 * the word list, a bit set of first bytes and a candidate table grouped by first byte, which must
 * stay in step because the lookups go from first byte to candidate to word. An exact test compares
 * 8 bytes at a time where the text is long enough. The test on raw bytes is cautious instead: it
 * answers yes whenever it cannot rule a word out.
 */
#include "textio/words.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace gamrec {

std::vector<char> formsOf(char c, bool anyCase) {
  if (anyCase && isAsciiLetter(c)) return {asciiUpper(c), asciiLower(c)};
  return {c};
}

WordPrefix::WordPrefix(std::string_view word, bool anyCase) {
  unsigned char bytes[8] = {}, bits[8] = {}, caseBits[8] = {};
  prefixBytes(word, anyCase, bytes, bits, caseBits);
  // The bytes are copied in memory order, just as begins loads the text, so the comparison does
  // not depend on the machine's byte order. A word shorter than 8 leaves zeros in the mask: for
  // "Draw:" the last three bytes of the text are ignored.
  std::memcpy(&value, bytes, 8);
  std::memcpy(&mask, bits, 8);
  std::memcpy(&fold, caseBits, 8);
}

size_t Words::add(std::string_view word, bool anyCase) {
  for (size_t i = 0; i < words_.size(); ++i)
    if (words_[i].text == word && words_[i].anyCase == anyCase) return i;
  words_.emplace_back(word, anyCase);
  longest_ = std::max(longest_, word.size());
  // The index is kept in one byte, hence the limit of 256 words.
  const auto index = static_cast<uint8_t>(words_.size() - 1);
  const auto mark = [this, index](char c) {
    const auto b = static_cast<unsigned char>(c);
    firsts_[b >> 6] |= uint64_t{1} << (b & 63);
    // from_[b + 1] is the end of the run for byte b, so the new word lands behind the earlier ones
    // of that byte and the order added is kept. Every later run then starts one place further on,
    // which the loop below records.
    candidates_.insert(candidates_.begin() + from_[b + 1], {words_.back().prefix, index});
    for (size_t after = b + 1; after < from_.size(); ++after) ++from_[after];
  };
  for (char first : formsOf(word[0], anyCase)) mark(first);
  return index;
}

size_t Words::Word::firstDifference(std::string_view t) const {
  const size_t n = std::min(t.size(), text.size());
  size_t i = 0;
  if (anyCase) {
    while (i < n && asciiUpper(t[i]) == asciiUpper(text[i])) ++i;
  } else {
    while (i < n && t[i] == text[i]) ++i;
  }
  return i;
}

Words::Word::Word(std::string_view word, bool inAnyCase)
    : text(word), anyCase(inAnyCase), prefix(word, inAnyCase) {
  if (!inAnyCase) return;
  for (size_t at = 8; at < word.size(); at += 8) rest.emplace_back(word.substr(at), inAnyCase);
}

bool Words::Word::begins(std::string_view t) const {
  if (t.size() < text.size()) return false;
  // Most texts that share a word's first byte differ within its first 8.
  if (t.size() >= 8 && !prefix.begins(t.data())) return false;
  if (!anyCase) return t.substr(0, text.size()) == text;
  // A word matched in any case is compared 8 bytes at a time too, where the
  // text holds them.
  if (t.size() < 8 * (rest.size() + 1)) return firstDifference(t) == text.size();
  // Each piece loads 8 whole bytes, even past the word's end: an 11-byte word has one piece here
  // and needs a text of 16 bytes, so shorter texts were compared byte by byte above. The first 8
  // bytes have already matched.
  for (size_t k = 0; k < rest.size(); ++k)
    if (!rest[k].begins(t.data() + 8 * (k + 1))) return false;
  return true;
}

bool Words::mayBeginWithFirst(std::string_view text, bool whole) const {
  // A byte of code 0 among the bytes compared may hide a word.
  if (std::memchr(text.data(), 0, std::min(text.size(), longest_ + 1)) != nullptr) return true;
  for (const Candidate& candidate : withFirst(static_cast<unsigned char>(text[0]))) {
    const Word& word = words_[candidate.index];
    const size_t differs = word.firstDifference(text);
    // The second case is a text that ran out while still agreeing: "Pre" against "Press:" differs
    // at 3, its own length, which counts only when more text may follow.
    if (differs == word.text.size() || (differs == text.size() && !whole)) return true;
  }
  return false;
}

std::vector<std::string_view> Words::list() const {
  // The views point into words_, so adding a word may invalidate them.
  std::vector<std::string_view> list;
  for (const Word& word : words_) list.push_back(word.text);
  return list;
}

// The tables follow from the words and their order, so comparing words_ is enough; the same words
// added in another order are not equal.
bool Words::operator==(const Words& other) const { return words_ == other.words_; }

}  // namespace gamrec
