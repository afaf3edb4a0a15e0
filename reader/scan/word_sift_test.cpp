#include "reader/scan/word_sift.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gamrec {
namespace {

using namespace std::string_literals;

Words wordsOf(std::vector<std::string> plain, std::vector<std::string> anyCase = {}) {
  Words words;
  for (const std::string& word : plain) words.add(word);
  for (const std::string& word : anyCase) words.add(word, true);
  return words;
}

// Sets of words of every shape the tables take: one and two bytes long,
// longer than the 16 bytes compared at once, more words of one first byte than
// a group holds, and words matched in any case.
const std::vector<Words> kWordSets = {
    wordsOf({"Historical", "Press:"}),
    wordsOf({"Summary of game", "The game was won by ", "Game '", "The game was ",
             "Draw:", "Win:", "BNC:", "BN:", "Miller"},
            {"GAME WON:", "DRAW DECLARED:", "game started:"}),
    wordsOf({"Draw:", "Dr", "Drawn", "Dx", "Dz", "D-day"}, {"DRAW DECLARED:"}),
    wordsOf({"The game was declared a draw between", "W", "Wi"}),
    wordsOf({}, {"game won:", "press:"}),
};

// The texts to sift: each word, longer and cut short, in other cases, with
// each of its bytes changed (to a near byte and to one of 0x80 or more that
// shares its table entry), and with code 0 among its bytes.
std::vector<std::string> textsFor(const Words& words) {
  std::vector<std::string> texts = {"", "x", "zzzzzzzzzzzzzzzzzzzzzzzzzzz", "\0Win:"s, " Win:"};
  // Every byte first, before the words and before other text: most begin no word.
  for (unsigned b = 1; b < 256; ++b) {
    texts.push_back(std::string(1, static_cast<char>(b)) + "Win: and more to come");
    texts.push_back(std::string(1, static_cast<char>(b)) + "zzzzzzzzzzzzzzzzzzz");
  }
  for (std::string_view word : words.list()) {
    const std::string w(word);
    for (const std::string& tail : {""s, " and more to come"s, "\r\n"s}) {
      texts.push_back(w + tail);
      for (size_t i = 0; i < w.size(); ++i) {
        for (const char other : {char(w[i] ^ 0x20), char(w[i] + 1), char(w[i] | 0x80)}) {
          std::string changed = w + tail;
          changed[i] = other;
          texts.push_back(changed);
        }
        texts.push_back(w.substr(0, i) + tail);
        texts.push_back(w.substr(0, i) + '\0' + w.substr(i) + tail);
      }
    }
  }
  return texts;
}

// Reads at least 16 bytes at `text` the way the scans do, the text padded.
std::string padded(const std::string& text) { return text + std::string(32, '~'); }

TEST(WordSift, TellsWhatTheWordsTell) {
  for (const Words& words : kWordSets) {
    const WordSift sift(words);
    const std::string first(words.list().front());
    for (const std::string& text : textsFor(words)) {
      for (const bool whole : {false, true}) {
        EXPECT_EQ(sift.mayBegin(text, whole), words.mayBegin(text, whole))
            << first << ": '" << text << "' " << whole;
      }
      // A quick look at 16 bytes never misses a word, and tells as much as
      // the words do where the text's first byte begins no more words than
      // a group holds.
      const std::string bytes = padded(text);
      const std::string sixteen = bytes.substr(0, 16);
      if (sixteen.find('\0') != std::string::npos) continue;
      const bool may = words.mayBegin(sixteen, false);
      const bool crowded = sift.groupOf(static_cast<unsigned char>(bytes[0])).crowded;
      if (may || !crowded) {
        EXPECT_EQ(sift.mayBeginAt(bytes.data()), may) << first << ": '" << text << "'";
      }
      // The tables of first bytes let through every text that begins a word.
      if (!words.begin(bytes)) continue;
      const NibbleSet& firsts = sift.firstBytes();
      const auto b = static_cast<unsigned char>(bytes[0]);
      EXPECT_NE(firsts.low[b & 15] & firsts.high[b >> 4], 0) << first << ": '" << text << "'";
      unsigned groups = 0xff;
      for (size_t k = 0; k < WordSift::kLooked; ++k)
        groups &= sift.lookedTable(k)[bytes[WordSift::kLookedAt[k]] & 0x7f];
      EXPECT_NE(groups, 0u) << first << ": '" << text << "'";
      bool paired = false;
      for (const WordSift::BytePair& pair : sift.pairs())
        paired = paired || (pair.first == bytes[0] && (pair.anySecond || pair.second == bytes[1]));
      EXPECT_TRUE(paired) << first << ": '" << text << "'";
    }
    // Only the bytes that begin a word are in the table of first bytes.
    for (unsigned b = 0; b < 256; ++b) {
      const NibbleSet& firsts = sift.firstBytes();
      const bool inSet = b < 0x80 && (firsts.low[b & 15] & firsts.high[b >> 4]) != 0;
      EXPECT_EQ(inSet, words.mayStartWith(static_cast<unsigned char>(b))) << first << ": " << b;
    }
  }
}

}  // namespace
}  // namespace gamrec
