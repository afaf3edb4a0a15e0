/*
 * Checks the start values, the irregularity flags, and the List and Grid containers, which count
 * from 1. The container tests write through the growing operators and read back through `at`,
 * which never grows anything. What was not written, or was written under a bad index, must read as
 * the empty value.
 */
#include "record/game_record.h"

#include <gtest/gtest.h>

namespace gamrec {
namespace {

TEST(GameRecord, StartValues) {
  GameRecord record;
  // Values left over from anything before the start are replaced.
  record.gameKind = "B";
  record.tournament = true;
  record.judgeCode = "USTR";
  record.greyPress = true;
  record.presetPoints = "1";
  record.setFlag('A', true);
  record.setFlag('Z', true);
  setStartValues(record);

  EXPECT_EQ(record.gameKind, "");
  EXPECT_FALSE(record.tournament);
  EXPECT_EQ(record.judgeCode, "");
  EXPECT_TRUE(record.whitePress);
  EXPECT_FALSE(record.greyPress);
  EXPECT_TRUE(record.partialPress);
  EXPECT_EQ(record.presetPoints, "0");
  for (char code = 'A'; code <= 'Z'; ++code) EXPECT_FALSE(record.flag(code)) << code;
}

TEST(GameRecord, FlagsAreOnePerLetter) {
  GameRecord record;
  record.setFlag('A', true);
  record.setFlag('Z', true);
  for (char code = 'A'; code <= 'Z'; ++code)
    EXPECT_EQ(record.flag(code), code == 'A' || code == 'Z') << code;
  // A character that is no code sets nothing and reads as unset.
  for (char c : {'@', '[', 'a', '\0'}) {
    // '@' and '[' stand just before 'A' and just after 'Z', so a range check that is off by one
    // would show here.
    record.setFlag(c, true);
    EXPECT_FALSE(record.flag(c)) << c;
  }
}

TEST(List, EntriesNeverWrittenReadEmpty) {
  List<std::string> texts;
  List<float> numbers;
  EXPECT_EQ(texts.at(1), "");
  EXPECT_EQ(numbers.at(1), 0);
  texts[3] = "c";
  numbers[3] = 3;
  // Writing entry 3 makes entries 1 and 2 exist, still empty.
  EXPECT_EQ(texts.at(1), "");
  EXPECT_EQ(texts.at(2), "");
  EXPECT_EQ(texts.at(3), "c");
  EXPECT_EQ(texts.at(4), "");
  EXPECT_EQ(numbers.at(2), 0);
  EXPECT_EQ(numbers.at(3), 3);
  EXPECT_EQ(numbers.at(1000), 0);
  EXPECT_EQ(texts[2], "");
  EXPECT_EQ(texts[5], "");  // reading through the writable form grows the list, empty
  // Entry 3 had made the list 3 long and asking for entry 5 made it 5; the reads through `at` left
  // the size alone.
  EXPECT_EQ(texts.size(), 5);
}

TEST(List, BadIndexesAreHarmless) {
  List<std::string> texts;
  texts[1] = "a";
  for (long i : {0L, -1L, -1000L}) {
    EXPECT_EQ(texts.at(i), "") << i;
    // The text lands in the list's scratch entry, which `at` never returns.
    texts[i] = "written out of range";
    EXPECT_EQ(texts.at(i), "") << i;
  }
  EXPECT_EQ(texts.at(1), "a");
  EXPECT_EQ(texts.size(), 1);
}

TEST(Grid, EntriesNeverWrittenReadEmpty) {
  Grid<std::string> names;
  Grid<float> years;
  EXPECT_EQ(names.at(1, 1), "");
  // Column 34 does not exist, so the outer list gives its shared empty column, and that gives 0
  // for row 14.
  EXPECT_EQ(years.at(14, 34), 0);
  names(2, 3) = "p";
  years(2, 3) = 1902;
  EXPECT_EQ(names.at(2, 3), "p");
  EXPECT_EQ(names.at(3, 2), "");  // the two indexes are not interchangeable
  EXPECT_EQ(names.at(1, 3), "");
  EXPECT_EQ(names.at(2, 1), "");
  EXPECT_EQ(years.at(2, 3), 1902);
  EXPECT_EQ(years.at(1, 3), 0);
  // Beyond 14 players and 34 powers.
  names(15, 35) = "far";
  EXPECT_EQ(names.at(15, 35), "far");
  // Growing to 35 columns must carry the earlier columns along with their entries.
  EXPECT_EQ(names.at(2, 3), "p");
}

TEST(Grid, BadIndexesAreHarmless) {
  Grid<std::string> names;
  names(1, 1) = "a";
  const struct { long k, p; } cases[] = {{0, 1}, {1, 0}, {0, 0}, {-1, 1}, {1, -1}, {-5, -5}};
  for (const auto& c : cases) {
    EXPECT_EQ(names.at(c.k, c.p), "") << c.k << "," << c.p;
    // A bad `p` picks the scratch column of the outer list, a bad `k` the scratch entry of a
    // column. With {1, 0} the text does reach row 1 of the scratch column, but `at` answers from
    // the empty column instead.
    names(c.k, c.p) = "written out of range";
    EXPECT_EQ(names.at(c.k, c.p), "") << c.k << "," << c.p;
  }
  EXPECT_EQ(names.at(1, 1), "a");
}

}  // namespace
}  // namespace gamrec
