/*
 * Checks the conversions between a text of letters and a record's irregular flags, the lines shown
 * for set flags, and the text made of the four press settings. Most tests run a table of cases in
 * a loop and build a new record for each case, so no flag carries over from one to the next. The
 * expected texts are written out here rather than taken from the code under test, so a changed
 * word in a description makes a test fail.
 */
#include "varparm/irregular.h"

#include <gtest/gtest.h>

#include <string>

#include "driver/game_record.h"
#include "platform/fakes.h"

namespace gamrec {
namespace {

// Sets the flags directly, not through lettersToFlags, so the tests of the output side do not
// depend on the parsing.
GameRecord withFlags(std::string_view letters) {
  GameRecord r;
  for (char c : letters) r.irregularFlag(c) = 1;
  return r;
}

// The text comes back as the captured screen holds it, with the line breaks that the screen's
// width adds.
std::string descriptionLines(const GameRecord& r) {
  CapturedScreen captured;
  showDescriptionLines(r, captured.screen());
  return captured.text();
}

TEST(LettersToFlags, SetsTheFlagOfEveryLetter) {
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
  // Each text goes to flags and back, which loses order and repeats: "HB" returns as "BH" and
  // "AAA" as "A".
  for (const auto& c : cases) {
    GameRecord r;
    lettersToFlags(r, c.text);
    EXPECT_EQ(flagsToLetters(r), c.flags) << '"' << c.text << '"';
    // A flag must be exactly 0 or 1: "AAA" may not count up to 3, which the letters compared above
    // need not reveal.
    for (int flag : r.irregularFlags) EXPECT_TRUE(flag == 0 || flag == 1) << c.text;
  }
}

// The first pass calls it after every field: it only ever adds flags.
TEST(LettersToFlags, NeverClearsAFlag) {
  // One record takes all four calls. B and H must outlast the "C" and the empty text, and naming
  // them again as "bh" must not switch them off.
  GameRecord r;
  lettersToFlags(r, "BH");
  lettersToFlags(r, "C");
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

TEST(DescriptionLines, OneLinePerSetCodeAndNoneForY) {
  EXPECT_EQ(descriptionLines(withFlags("HCA")),
            "A NMR (not significant)\n"
            "C Abandoned game\n"
            "H Variant not worth rating (in my opinion)\n");
  // Y alone shows the same as no flag at all, and before Z it leaves no empty line.
  EXPECT_EQ(descriptionLines(withFlags("Y")), "");
  EXPECT_EQ(descriptionLines(withFlags("")), "");
  EXPECT_EQ(descriptionLines(withFlags("YZ")), "Z Other problem that made game irregular\n");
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

TEST(DescriptionLines, AllCodesSetShowTheWholeTableInOrder) {
  std::string expected;
  // Builds the expected screen while checking each description by itself, so a failure tells a
  // wrong text from a wrong layout. K's 86 characters split after 80, which leaves "ition)" for
  // the second row.
  for (const std::string description : kDescriptions) {
    // Each description begins with its own letter and a blank.
    EXPECT_EQ(description.substr(1, 1), " ") << description;
    EXPECT_EQ(irregularDescription(description[0]), description);
    // The screen is 80 columns wide: K's description runs on to a second row.
    expected += description.size() > 80
                    ? description.substr(0, 80) + "\n" + description.substr(80) + "\n"
                    : description + "\n";
  }
  // The 26 letters less Y, which has no description.
  EXPECT_EQ(std::size(kDescriptions), 25u);
  EXPECT_EQ(irregularDescription('Y'), "");
  EXPECT_EQ(descriptionLines(withFlags("ABCDEFGHIJKLMNOPQRSTUVWXYZ")), expected);
}

// Each press has a fixed place in the order white, grey, partial, fake, and a dash holds the place
// of one not allowed: grey alone gives "-G--".
TEST(PressFlags, OneLetterPerAllowedPress) {
  const struct {
    int white, grey, partial, fake;
    const char* flags;
  } cases[] = {
      {0, 0, 0, 0, "----"},
      {1, 1, 1, 1, "WGPF"},
      {0, 1, 0, 0, "-G--"},
      {1, 0, 1, 0, "W-P-"},
      {0, 0, 0, 1, "---F"},
      // Any value other than 0 counts as set.
      {-1, 0, 2, 0, "W-P-"},
  };
  for (const auto& c : cases) {
    GameRecord r;
    r.whitePress = c.white;
    r.greyPress = c.grey;
    r.partialPress = c.partial;
    r.fakePartial = c.fake;
    EXPECT_EQ(pressFlagsText(r), c.flags)
        << c.white << " " << c.grey << " " << c.partial << " " << c.fake;
  }
}

}  // namespace
}  // namespace gamrec
