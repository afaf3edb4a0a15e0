#include "summary/heading.h"

#include <gtest/gtest.h>

namespace gamrec {
namespace {

TEST(Heading, NameAndLastPhase) {
  const struct {
    const char* heading;
    const char* name;
    const char* season;
    const char* year;
  } cases[] = {
      {"Summary of game 'demo1' through F1902.", "demo1", "F", "1902"},
      {"Summary of game beta through S1905.", "beta", "S", "1905"},
      {"Summary of game 'x' through W2001", "x", "W", "2001"},
      // A name holding a blank moves the phase: the year read there is no year.
      {"Summary of game 'my game' through F1902.", "m", "r", "ough"},
      // Cut short: what is not there reads as empty.
      {"Summary of game 'demo1'", "demo1", "", ""},
      {"Summary of game ", "", "", ""},
  };
  for (const auto& c : cases) {
    const std::string_view afterWord = std::string_view(c.heading).substr(kHeadingWord.size());
    EXPECT_EQ(headingGameName(afterWord), c.name) << c.heading;
    const HeadingPhase phase = headingPhase(afterWord);
    EXPECT_EQ(phase.season, c.season) << c.heading;
    EXPECT_EQ(phase.yearText, c.year) << c.heading;
  }
}

}  // namespace
}  // namespace gamrec
