#include "driver/summary_lookup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gamrec {
namespace {

using Lines = std::vector<std::string>;

// Fixes the order of the two steps: "abcdefghij.sum" must lose its ending before the cut, and
// "x.sum.sum" loses only one ending. ".SUM" leaves an empty name, which is a valid result here.
TEST(GameNameFrom, OneSumRemovedThenCutToEight) {
  const struct {
    const char* text;
    const char* name;
  } cases[] = {
      {"demo1", "demo1"},
      {"x.sum.sum", "x.sum"},
      {"abcdefghij.sum", "abcdefgh"},
      {"GAME1.SUM", "GAME1"},
      {"Game1.SuM", "Game1"},
      {".SUM", ""},
      {"longgamename", "longgame"},
      {"12345678.sum", "12345678"},
      {"sum", "sum"},
      {"a.sumx", "a.sumx"},
      {"", ""},
  };
  // The streamed text names the failing row, since all rows share this one line.
  for (const auto& c : cases) EXPECT_EQ(gameNameFrom(c.text), c.name) << c.text;
}

// Each row gives the typed name, the files in the folder and the full list of notes. In the DEMO2
// row the first three names are one edit away and "demo123" is two, so it comes last although it
// sorts before "deom2" by bytes; "demo2.gam" is passed over for its ending. The ZZZ row has a
// summary that is not close, so only the first note remains.
TEST(MissingSummaryNotes, FolderCloseNamesAndTheCutToEight) {
  // The folder in this text must match the one passed in the loop below.
  const std::string where = "no file in /games is named ";
  const struct {
    const char* given;
    Lines names;
    Lines notes;
  } cases[] = {
      {"GUNBOT",
       {"gunboat.sum", "demo1.sum", "gunboat.gam", "variant.h"},
       {where + "GUNBOT.sum in any letter case", "summaries there with a close name: gunboat.sum"}},
      // A long name is cut, so a summary saved under it is never found.
      {"LONGGAMENAME",
       {"longgamename.sum", "judge.h"},
       {where + "LONGGAME.sum in any letter case",
        "game names are cut to 8 characters: LONGGAMENAME became LONGGAME",
        "summaries there with a close name: longgamename.sum",
        "longgamename.sum is never found under its long name: rename it to longgame.sum"}},
      {"LONGGAME",
       {"LongGameName.SUM"},
       {where + "LONGGAME.sum in any letter case",
        "summaries there with a close name: LongGameName.SUM",
        "LongGameName.SUM is never found under its long name: rename it to LongGame.SUM"}},
      // Eight characters before ".sum" are not cut.
      {"ABCDEFGH.SUM",
       {"abcdefgx.sum"},
       {where + "ABCDEFGH.sum in any letter case",
        "summaries there with a close name: abcdefgx.sum"}},
      // Closest first, then in byte order; a swap of two letters is one edit.
      {"DEMO2",
       {"demo1.sum", "demo123.sum", "deom2.sum", "Demo2x.SUM", "demo2.gam", "x.sum"},
       {where + "DEMO2.sum in any letter case",
        "summaries there with a close name: Demo2x.SUM, demo1.sum, deom2.sum, demo123.sum"}},
      // A short name allows one edit only.
      {"AB",
       {"abc.sum", "xy.sum", "b.sum"},
       {where + "AB.sum in any letter case", "summaries there with a close name: abc.sum, b.sum"}},
      {"ZZZ", {"demo1.sum"}, {where + "ZZZ.sum in any letter case"}},
      {"DEMO1",
       {"variant.h", "demo1.gam"},
       {where + "DEMO1.sum in any letter case", "no file there ends in .sum"}},
      {"", {"a.sum"}, {where + ".sum in any letter case"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(missingSummaryNotes("/games", c.names, c.given), c.notes) << c.given;
}

// Every name in the notes shows its control bytes, never sends them.
TEST(MissingSummaryNotes, ControlBytesShownAsHex) {
  // The literal "gun\x1b" is split before "bot" because a hex escape takes in every hex digit that
  // follows, and b is one. The cut counts the raw byte 07 as one character, not the four it is
  // shown as, so the name keeps "NAM" after it. The file with the 1B byte is too many edits away
  // to be listed.
  EXPECT_EQ(missingSummaryNotes("/g\x1b[2J",
                                {"gun\x1b"
                                 "bot.sum",
                                 "LONG\x07NAMEX.sum"},
                                "LONG\x07NAMEXY"),
            (Lines{"no file in /g\\x1B[2J is named LONG\\x07NAM.sum in any letter case",
                   "game names are cut to 8 characters: LONG\\x07NAMEXY became LONG\\x07NAM",
                   "summaries there with a close name: LONG\\x07NAMEX.sum",
                   "LONG\\x07NAMEX.sum is never found under its long name: rename it to "
                   "LONG\\x07NAM.sum"}));
  // Here the extra byte is the single edit between the names. The base has seven characters, so no
  // rename line follows and the close names are the last note.
  EXPECT_EQ(missingSummaryNotes("/g",
                                {"gun\x1b"
                                 "bot.sum"},
                                "GUNBOT")
                .back(),
            "summaries there with a close name: gun\\x1Bbot.sum");
}

// Where the shell leaves wildcards to the tool, a pattern stands for every game
// of the folder it matches, in byte order; other names stand for themselves.
TEST(ExpandGamePatterns, WildcardsMatchTheGamesOfTheFolder) {
  const Lines folder{"demo1.sum", "Demo2.SUM", "game1.sum", "gameX.Sum", "game12.sum",
                     "game1.gam", "judge.h",   "gamefile",  "a*b.sum"};
  const struct {
    Lines games;
    Lines expanded;
    const char* unmatched;
  } cases[] = {
      {{"demo1", "gunboat"}, {"demo1", "gunboat"}, ""},  // no wildcard: as given
      {{"*"}, {"Demo2", "a*b", "demo1", "game1", "game12", "gameX"}, ""},
      {{"game?"}, {"game1", "gameX"}, ""},
      {{"GAME?.SUM"}, {"game1", "gameX"}, ""},  // any case; ".sum" left out
      {{"d*", "game1?"}, {"Demo2", "demo1", "game12"}, ""},
      {{"*1"}, {"demo1", "game1"}, ""},
      {{"*e*1*"}, {"demo1", "game1", "game12"}, ""},
      {{"demo1", "nomatch*"}, {}, "nomatch*"},
      {{"??"}, {}, "??"},
  };
  for (const auto& c : cases) {
    std::string unmatched;
    EXPECT_EQ(expandGamePatterns(c.games, folder, unmatched), c.expanded) << c.games.back();
    EXPECT_EQ(unmatched, c.unmatched) << c.games.back();
  }
}

}  // namespace
}  // namespace gamrec
