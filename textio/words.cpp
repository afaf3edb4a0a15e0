#include "textio/words.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace gamrec {

namespace {
char folded(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
}  // namespace

void Words::add(std::string_view word, bool anyCase) {
  // A word added again changes nothing.
  for (const Word& known : words_)
    if (known.text == word && known.anyCase == anyCase) return;
  words_.push_back({std::string(word), anyCase});
  longest_ = std::max(longest_, word.size());
  const auto index = static_cast<uint8_t>(words_.size() - 1);
  const auto mark = [this, index](char c) {
    const auto b = static_cast<unsigned char>(c);
    if (mayStartWith(b)) {
      std::vector<uint8_t>& list = byFirst_[b];
      if (!list.empty() && list.back() == index) return;
    }
    firsts_[b >> 6] |= uint64_t{1} << (b & 63);
    firstBytes_.add(b);
    byFirst_[b].push_back(index);
  };
  // Each byte in the forms it is matched in.
  const auto forms = [anyCase](char c) {
    std::vector<char> all{c};
    const char upper = folded(c);
    if (anyCase && upper >= 'A' && upper <= 'Z') {
      all = {upper, static_cast<char>(upper - 'A' + 'a')};
    }
    return all;
  };
  for (char first : forms(word[0])) {
    mark(first);
    const auto b0 = static_cast<unsigned char>(first);
    const auto markPair = [this, b0](unsigned char b1) {
      const unsigned pair = unsigned{b0} << 8 | b1;
      pairs_[pair >> 6] |= uint64_t{1} << (pair & 63);
    };
    if (word.size() == 1) {
      for (unsigned b1 = 0; b1 < 256; ++b1) markPair(static_cast<unsigned char>(b1));
    } else {
      for (char second : forms(word[1])) markPair(static_cast<unsigned char>(second));
    }
  }
  Prefix prefix{0, 0, 0};
  const size_t n = std::min<size_t>(word.size(), 8);
  unsigned char value[8] = {}, mask[8] = {}, fold[8] = {};
  for (size_t i = 0; i < n; ++i) {
    const char upper = folded(word[i]);
    fold[i] = anyCase && upper >= 'A' && upper <= 'Z' ? 0x20 : 0;
    value[i] = static_cast<unsigned char>(word[i]) | fold[i];
    mask[i] = 0xff;
  }
  std::memcpy(&prefix.value, value, 8);
  std::memcpy(&prefix.mask, mask, 8);
  std::memcpy(&prefix.fold, fold, 8);
  prefixes_.push_back(prefix);
  prefixesByFirst_.clear();
  for (unsigned b = 0; b < 256; ++b) {
    prefixStart_[b] = static_cast<uint16_t>(prefixesByFirst_.size());
    for (uint8_t i : byFirst_[b]) prefixesByFirst_.push_back(prefixes_[i]);
  }
  prefixStart_[256] = static_cast<uint16_t>(prefixesByFirst_.size());
  groupPrefixes();
  tableBytes();
  static uint64_t lastId = 0;
  id_ = ++lastId;
}

void Words::groupPrefixes() {
  // A slot that matches nothing: its first byte is never the group's.
  const auto empty = [](PrefixGroup& group, size_t k, unsigned char first) {
    group.value[k][0] = static_cast<unsigned char>(first ^ 1);
    group.mask[k][0] = 0xff;
  };
  groups_.assign(1, PrefixGroup{});
  for (size_t k = 0; k < kGroupSize; ++k) empty(groups_[0], k, 0);
  groupOf_.fill(0);
  for (unsigned b = 0; b < 256; ++b) {
    if (byFirst_[b].empty()) continue;
    PrefixGroup group;
    size_t used = 0;
    for (uint8_t i : byFirst_[b]) {
      const Word& word = words_[i];
      group.whole = group.whole && word.text.size() <= 16;
      unsigned char value[16] = {}, mask[16] = {}, fold[16] = {};
      for (size_t j = 0; j < std::min<size_t>(word.text.size(), 16); ++j) {
        const char upper = folded(word.text[j]);
        fold[j] = word.anyCase && upper >= 'A' && upper <= 'Z' ? 0x20 : 0;
        value[j] = static_cast<unsigned char>(word.text[j]) | fold[j];
        mask[j] = 0xff;
      }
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
    for (; used < kGroupSize; ++used) empty(group, used, static_cast<unsigned char>(b));
    groupOf_[b] = static_cast<uint16_t>(groups_.size());
    groups_.push_back(group);
  }
}

void Words::tableBytes() {
  looked_ = Looked{};
  // The first bytes, those of the shortest words first, go to the 8 groups in
  // runs: past its end a word takes any byte, so a short word's group tells
  // little there, and the first bytes of long words are best kept apart from it.
  std::vector<std::pair<size_t, unsigned>> firsts;  // (shortest word, byte)
  for (unsigned b = 0; b < 256; ++b) {
    size_t shortest = SIZE_MAX;
    for (uint8_t i : byFirst_[b]) shortest = std::min(shortest, words_[i].text.size());
    if (shortest != SIZE_MAX) firsts.emplace_back(shortest, b);
  }
  std::sort(firsts.begin(), firsts.end());
  for (size_t n = 0; n < firsts.size(); ++n) {
    const unsigned b = firsts[n].second;
    const auto group = static_cast<uint8_t>(1u << (n * 8 / firsts.size()));
    const auto mark = [&](size_t k, unsigned char c) { looked_.table[k][c & 0x7f] |= group; };
    for (uint8_t i : byFirst_[b]) {
      const Word& word = words_[i];
      mark(0, static_cast<unsigned char>(b));
      for (size_t k = 1; k < kLooked; ++k) {
        const size_t at = kLookedAt[k];
        if (at >= word.text.size()) {
          // Past a short word any byte will do.
          for (unsigned c = 0; c < 128; ++c) looked_.table[k][c] |= group;
          continue;
        }
        const char c = word.text[at];
        mark(k, static_cast<unsigned char>(c));
        const char upper = folded(c);
        if (word.anyCase && upper >= 'A' && upper <= 'Z') {
          mark(k, static_cast<unsigned char>(upper));
          mark(k, static_cast<unsigned char>(upper - 'A' + 'a'));
        }
      }
    }
  }
}

size_t Words::Word::firstDifference(std::string_view t) const {
  const size_t n = std::min(t.size(), text.size());
  size_t i = 0;
  if (anyCase) {
    while (i < n && folded(t[i]) == folded(text[i])) ++i;
  } else {
    while (i < n && t[i] == text[i]) ++i;
  }
  return i;
}

bool Words::Word::begins(std::string_view t) const {
  return t.size() >= text.size() && firstDifference(t) == text.size();
}

bool Words::mayBeginWithFirst(std::string_view text, bool whole) const {
  // A byte of code 0 among the bytes compared may hide a word.
  if (std::memchr(text.data(), 0, std::min(text.size(), longest_ + 1)) != nullptr) return true;
  // Most texts differ from every word within 16 bytes, and the words are
  // short: told at once.
  if (text.size() >= 16) {
    const bool may = mayBeginAt(text.data());
    const PrefixGroup& group = groupOf(static_cast<unsigned char>(text[0]));
    if (!may || (!group.crowded && group.whole)) return may;
  }
  for (uint8_t i : byFirst_[static_cast<unsigned char>(text[0])]) {
    const Word& word = words_[i];
    const size_t differs = word.firstDifference(text);
    if (differs == word.text.size() || (differs == text.size() && !whole)) return true;
  }
  return false;
}

std::vector<std::string_view> Words::list() const {
  std::vector<std::string_view> list;
  for (const Word& word : words_) list.push_back(word.text);
  return list;
}

bool Words::operator==(const Words& other) const { return words_ == other.words_; }

}  // namespace gamrec
