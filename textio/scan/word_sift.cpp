#include "textio/scan/word_sift.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace gamrec {

namespace {
char folded(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Each byte of a word in the forms it is matched in.
std::vector<char> forms(char c, bool anyCase) {
  const char upper = folded(c);
  if (anyCase && upper >= 'A' && upper <= 'Z') return {upper, static_cast<char>(upper - 'A' + 'a')};
  return {c};
}
}  // namespace

WordSift::WordSift(const Words& words) : words_(words) {
  addPrefixes();
  groupPrefixes();
  tableBytes();
}

const WordSift& WordSift::of(const Words& words) {
  // The sets roughly in the order last used, the latest last: one used lately
  // is left where it is, so that the few sets of one scan cost no moves.
  static std::vector<std::unique_ptr<WordSift>> kept;
  constexpr size_t kMostKept = 32, kLately = 4;
  for (size_t i = kept.size(); i-- > 0;) {
    if (kept[i]->words_.id() != words.id()) continue;
    if (i + kLately >= kept.size()) return *kept[i];
    const auto at = kept.begin() + static_cast<std::ptrdiff_t>(i);
    std::rotate(at, at + 1, kept.end());
    return *kept.back();
  }
  if (kept.size() == kMostKept) kept.erase(kept.begin());
  kept.push_back(std::make_unique<WordSift>(words));
  return *kept.back();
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

void WordSift::addPrefixes() {
  std::vector<Prefix> prefixes;
  const std::vector<std::string_view> list = words_.list();
  for (size_t index = 0; index < list.size(); ++index) {
    const std::string_view word = list[index];
    const bool anyCase = words_.inAnyCase(index);
    for (char first : forms(word[0], anyCase)) {
      const auto b0 = static_cast<unsigned char>(first);
      firstBytes_.add(b0);
      const auto markPair = [this, b0](unsigned char b1) {
        const unsigned pair = unsigned{b0} << 8 | b1;
        pairs_[pair >> 6] |= uint64_t{1} << (pair & 63);
      };
      if (word.size() == 1) {
        for (unsigned b1 = 0; b1 < 256; ++b1) markPair(static_cast<unsigned char>(b1));
      } else {
        for (char second : forms(word[1], anyCase)) markPair(static_cast<unsigned char>(second));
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
    prefixes.push_back(prefix);
  }
  for (unsigned b = 0; b < 256; ++b) {
    prefixStart_[b] = static_cast<uint16_t>(prefixesByFirst_.size());
    for (uint8_t i : words_.withFirst(static_cast<unsigned char>(b)))
      prefixesByFirst_.push_back(prefixes[i]);
  }
  prefixStart_[256] = static_cast<uint16_t>(prefixesByFirst_.size());
}

void WordSift::groupPrefixes() {
  // A slot that matches nothing: its first byte is never the group's.
  const auto empty = [](PrefixGroup& group, size_t k, unsigned char first) {
    group.value[k][0] = static_cast<unsigned char>(first ^ 1);
    group.mask[k][0] = 0xff;
  };
  groups_.assign(1, PrefixGroup{});
  for (size_t k = 0; k < kGroupSize; ++k) empty(groups_[0], k, 0);
  groupOf_.fill(0);
  for (unsigned b = 0; b < 256; ++b) {
    if (words_.withFirst(static_cast<unsigned char>(b)).empty()) continue;
    PrefixGroup group;
    size_t used = 0;
    for (uint8_t i : words_.withFirst(static_cast<unsigned char>(b))) {
      const std::string_view text = words_.word(i);
      const bool anyCase = words_.inAnyCase(i);
      group.whole = group.whole && text.size() <= 16;
      unsigned char value[16] = {}, mask[16] = {}, fold[16] = {};
      for (size_t j = 0; j < 16 && j < text.size(); ++j) {
        const char upper = folded(text[j]);
        fold[j] = anyCase && upper >= 'A' && upper <= 'Z' ? 0x20 : 0;
        value[j] = static_cast<unsigned char>(text[j]) | fold[j];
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

void WordSift::tableBytes() {
  looked_ = {};
  // The first bytes, those of the shortest words first, go to the 8 groups in
  // runs: past its end a word takes any byte, so a short word's group tells
  // little there, and the first bytes of long words are best kept apart from it.
  std::vector<std::pair<size_t, unsigned>> firsts;  // (shortest word, byte)
  for (unsigned b = 0; b < 256; ++b) {
    size_t shortest = SIZE_MAX;
    for (uint8_t i : words_.withFirst(static_cast<unsigned char>(b)))
      shortest = std::min(shortest, words_.word(i).size());
    if (shortest != SIZE_MAX) firsts.emplace_back(shortest, b);
  }
  std::sort(firsts.begin(), firsts.end());
  for (size_t n = 0; n < firsts.size(); ++n) {
    const unsigned b = firsts[n].second;
    const auto group = static_cast<uint8_t>(1u << (n * 8 / firsts.size()));
    const auto mark = [&](size_t k, unsigned char c) { looked_[k][c & 0x7f] |= group; };
    for (uint8_t i : words_.withFirst(static_cast<unsigned char>(b))) {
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
        const char c = text[at];
        mark(k, static_cast<unsigned char>(c));
        const char upper = folded(c);
        if (anyCase && upper >= 'A' && upper <= 'Z') {
          mark(k, static_cast<unsigned char>(upper));
          mark(k, static_cast<unsigned char>(upper - 'A' + 'a'));
        }
      }
    }
  }
}

}  // namespace gamrec
