/*
 * Pins the yymm check and the abandoned-game texts to literal values, and checks that the result
 * line built for a phase yields that phase's tag.
 */
#include "record/forms.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace gamrec {
namespace {

TEST(IsYymm, FourDigitsWithAMonth) {
  // Each false row breaks one rule: a month of 00 or 13, a length other than four, or a byte that
  // is no digit, such as the letter O in "95O6".
  const struct {
    const char* date;
    bool yymm;
  } cases[] = {
      {"9506", true},  {"0001", true},   {"9912", true},  {"9500", false}, {"9513", false},
      {"950", false},  {"95061", false}, {"", false},     {"95-6", false}, {"95 6", false},
      {"x506", false}, {"95O6", false},  {"9a12", false}, {"-506", false},
  };
  for (const auto& c : cases) EXPECT_EQ(isYymm(c.date), c.yymm) << '"' << c.date << '"';
}

TEST(AbandonedResult, LineAndTagGoTogether) {
  EXPECT_EQ(abandonedResultLine("F1905"), "Game abandoned in F1905");
  EXPECT_EQ(abandonedResultTag("F1905"), "Abandoned in F1905");
  EXPECT_EQ(abandonedTagFor(abandonedResultLine("S1903")), abandonedResultTag("S1903"));
  // The prefix alone still counts: its empty phase gives a tag that ends in the blank.
  EXPECT_EQ(abandonedTagFor("Game abandoned in "), "Abandoned in ");
  // Any other result line, or one that only holds the words, is no abandoned game's.
  for (const char* line : {"AE draw in F1905", "game abandoned in F1905", " Game abandoned in F1",
                           "Game abandoned in", ""})
    EXPECT_EQ(abandonedTagFor(line), std::nullopt) << line;
}

}  // namespace
}  // namespace gamrec
