#include "reader/scan/word_sift.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace gamrec {

WordSift::WordSift(const Words& words) : words_(words) {
  addFirstBytes();
  groupPrefixes();
  tableBytes();
}

bool WordSift::mayBeginWithFirst(std::string_view text, bool whole) const {
  // Most texts differ from every word within 16 bytes, and the words are
  // short: told at once, when no byte of code 0 stands among the bytes the
  // words are compared with (it may hide one).
  if (text.size() >= 16 && text[0] != 0 &&
      std::memchr(text.data(), 0, std::min(text.size(), longest() + 1)) == nullptr) {
    const bool may = mayBeginAt(text.data());
    const PrefixGroup& group = groupOf(static_cast<unsigned char>(text[0]));
    if (!may || (!group.crowded && group.whole)) return may;
  }
  return words_.mayBegin(text, whole);
}

void WordSift::addFirstBytes() {
  const std::vector<std::string_view> list = words_.list();
  for (size_t index = 0; index < list.size(); ++index) {
    const std::string_view word = list[index];
    const bool anyCase = words_.inAnyCase(index);
    for (char first : formsOf(word[0], anyCase)) {
      firstBytes_.add(static_cast<unsigned char>(first));
      const auto listPair = [this](BytePair pair) {
        if (std::find(pairList_.begin(), pairList_.end(), pair) == pairList_.end())
          pairList_.push_back(pair);
      };
      if (word.size() == 1) {
        listPair({first, 0, true});
      } else {
        for (char second : formsOf(word[1], anyCase)) listPair({first, second, false});
      }
    }
  }
}

void WordSift::groupPrefixes() {
  // A slot that matches nothing: a bit of its first byte that the case bits
  // set in every text and its value wants clear. The first group, of every
  // byte that begins no word, holds such slots alone.
  const auto empty = [](PrefixGroup& group, size_t k) {
    group.value[k][0] = 0;
    group.fold[k][0] = 1;
    group.mask[k][0] = 1;
  };
  groups_.assign(1, PrefixGroup{});
  for (size_t k = 0; k < kGroupSize; ++k) empty(groups_[0], k);
  groupOf_.fill(0);
  for (unsigned b = 0; b < 256; ++b) {
    if (words_.withFirst(static_cast<unsigned char>(b)).empty()) continue;
    PrefixGroup group;
    size_t used = 0;
    for (const Words::Candidate& candidate : words_.withFirst(static_cast<unsigned char>(b))) {
      const uint8_t i = candidate.index;
      const std::string_view text = words_.word(i);
      const bool anyCase = words_.inAnyCase(i);
      group.whole = group.whole && text.size() <= 16;
      unsigned char value[16] = {}, mask[16] = {}, fold[16] = {};
      prefixBytes(text, anyCase, value, mask, fold);
      bool again = false;  // the same prefix as a word before
      for (size_t k = 0; k < used; ++k)
        again = again || (std::memcmp(group.value[k], value, 16) == 0 &&
                          std::memcmp(group.mask[k], mask, 16) == 0 &&
                          std::memcmp(group.fold[k], fold, 16) == 0);
      if (again) continue;
      if (used == kGroupSize) {
        group.crowded = true;
        break;
      }
      std::memcpy(group.value[used], value, 16);
      std::memcpy(group.mask[used], mask, 16);
      std::memcpy(group.fold[used], fold, 16);
      ++used;
    }
    for (; used < kGroupSize; ++used) empty(group, used);
    groupOf_[b] = static_cast<uint16_t>(groups_.size());
    groups_.push_back(group);
  }
}

void WordSift::tableBytes() {
  looked_ = {};
  // The first bytes, those of the shortest words first, go to the 8 groups in
  // runs: past its end a word takes any byte, so a short word's group tells
  // little there, and the first bytes of long words are best kept apart from it.
  std::vector<std::pair<size_t, unsigned>> firsts;  // (shortest word, byte)
  for (unsigned b = 0; b < 256; ++b) {
    size_t shortest = SIZE_MAX;
    for (const Words::Candidate& candidate : words_.withFirst(static_cast<unsigned char>(b)))
      shortest = std::min(shortest, words_.word(candidate.index).size());
    if (shortest != SIZE_MAX) firsts.emplace_back(shortest, b);
  }
  std::sort(firsts.begin(), firsts.end());
  for (size_t n = 0; n < firsts.size(); ++n) {
    const unsigned b = firsts[n].second;
    const auto group = static_cast<uint8_t>(1u << (n * 8 / firsts.size()));
    const auto mark = [&](size_t k, unsigned char c) { looked_[k][c & 0x7f] |= group; };
    for (const Words::Candidate& candidate : words_.withFirst(static_cast<unsigned char>(b))) {
      const uint8_t i = candidate.index;
      const std::string_view text = words_.word(i);
      const bool anyCase = words_.inAnyCase(i);
      mark(0, static_cast<unsigned char>(b));
      for (size_t k = 1; k < kLooked; ++k) {
        const size_t at = kLookedAt[k];
        if (at >= text.size()) {
          // Past a short word any byte will do.
          for (unsigned c = 0; c < 128; ++c) looked_[k][c] |= group;
          continue;
        }
        for (char form : formsOf(text[at], anyCase)) mark(k, static_cast<unsigned char>(form));
      }
    }
  }
}

}  // namespace gamrec
