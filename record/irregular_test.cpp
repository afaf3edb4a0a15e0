/*
 * Checks the conversion between irregularity letters and record flags in both directions, and the
 * wording of the descriptions. The LettersToFlags tests read the flags back as one string through
 * flagsToLetters, so they rest on it. The test of flagsToLetters sets its flags through withFlags
 * instead, and so does not depend on lettersToFlags.
 */
#include "record/irregular.h"

#include <gtest/gtest.h>

#include <string>

#include "record/game_record.h"

namespace gamrec {
namespace {

// Sets the flags one at a time with setFlag, which does not change case: a small letter here would
// set nothing.
GameRecord withFlags(std::string_view letters) {
  GameRecord r;
  for (char c : letters) r.setFlag(c, 1);
  return r;
}

TEST(LettersToFlags, SetsTheFlagOfEveryLetter) {
  // Separators, case, order and repeats must not show in the result: "HB" comes back as "BH" and
  // "AAA" as "A".
  const struct {
    const char* text;
    const char* flags;  // flagsToLetters afterwards
  } cases[] = {
      {"BH", "BH"},
      {"B H", "BH"},
      {"B,H", "BH"},
      {"bh", "BH"},
      {"HB", "BH"},
      {"AAA", "A"},
      {"", ""},
      {"   ", ""},
      {" z ", "Z"},
      {"Y", "Y"},
      // Neighbours of the letters in the character set set nothing.
      {"@[`{", ""},
      {"1-9.!", ""},
      {"\xe9\xc9", ""},
      {"abcdefghijklmnopqrstuvwxyz", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
  };
  for (const auto& c : cases) {
    // A new record for each row, as flags are only ever added and would carry over into the next
    // one.
    GameRecord r;
    lettersToFlags(r, c.text);
    EXPECT_EQ(flagsToLetters(r), c.flags) << '"' << c.text << '"';
  }
}

// The first pass calls it after every field: it only ever adds flags.
TEST(LettersToFlags, NeverClearsAFlag) {
  GameRecord r;
  lettersToFlags(r, "BH");
  lettersToFlags(r, "C");
  // An empty text, and small letters whose flags are already set, leave B, C and H as they are.
  lettersToFlags(r, "");
  lettersToFlags(r, "bh");
  EXPECT_EQ(flagsToLetters(r), "BCH");
}

TEST(FlagsToLetters, ListsSetFlagsInAlphabeticalOrder) {
  const struct {
    const char* set;
    const char* letters;
  } cases[] = {
      {"", ""},
      {"HCA", "ACH"},
      {"Y", "Y"},
      {"ZA", "AZ"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
  };
  for (const auto& c : cases) EXPECT_EQ(flagsToLetters(withFlags(c.set)), c.letters) << c.set;
}

// The descriptions are shown and filed word for word.
const char* const kDescriptions[] = {
    "A NMR (not significant)",
    "B NMR (significant)",
    "C Abandoned game",
    "D Same-Site",
    "E Any-Site",
    "F Any-Site, but many players from Same-Site",
    "G Reduced victory condition",
    "H Variant not worth rating (in my opinion)",
    "I Player returned to game as a second power, after being eliminated",
    "J Player returned to game as a second power, without being eliminated",
    "K Player returned to game as a second power, without being eliminated (mercy position)",
    "L Player played two (or more) powers simultaneously",
    "M Player played two (or more) powers simultaneously (mercy position)",
    "N GM played in game he GMed",
    "O Judge-keeper played in game on his own judge",
    "P Players appear to have communicated in a gunboat game",
    "Q Computer program played a power",
    "R Increased victory condition",
    "S Player returned to game as GM after being eliminated",
    "T GM imposed win or draw",
    "U Two family members played in same game (no effect on game)",
    "V Two family members played in same game (effected game)",
    "W GM played in game he GMed (mercy position)",
    "X Real Time Game",
    "Z Other problem that made game irregular",
};

TEST(IrregularDescription, WordForWord) {
  for (const std::string description : kDescriptions) {
    // Each description begins with its own letter and a blank.
    EXPECT_EQ(description.substr(1, 1), " ") << description;
    // The first character of the expected text is the code to look up, so the list needs no
    // separate column of codes.
    EXPECT_EQ(irregularDescription(description[0]), description);
  }
  // There are 25 texts for 26 letters, as Y has none and is checked by itself below. Without this
  // count, a text dropped from the list would go unnoticed.
  EXPECT_EQ(std::size(kDescriptions), 25u);
  EXPECT_EQ(irregularDescription('Y'), "");
  // The lookup does not fold case as lettersToFlags does, so a small letter finds no description.
  EXPECT_EQ(irregularDescription('a'), "");
}

}  // namespace
}  // namespace gamrec
