#include "summary/header.h"

#include <gtest/gtest.h>

#include "summary/pass_test_support.h"

namespace gamrec {
namespace {

TEST(HeadingTest, GameName) {
  const struct {
    const char* summary;
    const char* name;
  } cases[] = {
      {"Summary of game 'beta' through F1905.\n", "beta"},
      {"Summary of game gamma through F1905.\n", "gamma"},
      {"Summary of game 'beta' through F1905.\nSummary of game 'delta' through S1906.\n", "delta"},
      {"summary of game 'beta' through F1905.\n", ""},
      // A comma ends the field, not the name.
      {"Summary of game 'beta', through F1905.\n", "beta"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(firstPassOver(c.summary).record.judgeGameName, c.name) << c.summary;
}

TEST(EpNumber, Forms) {
  const struct {
    const char* summary;
    const char* ep;
  } cases[] = {
      // In the heading: up to six characters after "EP" and the character after it,
      // cut at a closing parenthesis.
      {"Summary of game 'demo1' through F1902 (EP#12345).\n", "12345"},
      {"Summary of game 'demo1' through F1902 (EP#123).\n", "123"},
      {"Summary of game 'demo1' through F1902 (EP#12).\n", "12"},
      {"Summary of game 'demo1' through F1902 (EP#1).\n", "1"},
      {"Summary of game 'demo1' through F1902 EP#1234567.\n", "123456"},
      {"Summary of game 'demo1' through F1902 (EP#-5).\n", ""},
      {"Summary of game 'demo1' through F1902.\n", ""},
      // The first "EP" counts, also inside the name; with no number after it the
      // heading gives nothing and is not searched further.
      {"Summary of game 'DEEP' through F1902 (EP#12345).\n", ""},
      {"Summary of game 'deep' through F1902 (EP#12345).\n", "12345"},
      // The keyword lines; the value of "EP#" starts at character 7.
      {"EP#   4711.\n", "4711"},
      {"EP# 12345\n", "345"},
      {"EP: 4321.\n", "4321"},
      {"EP:4321\n", "4321"},
      {"AOL 99.\n", "AOL 99"},
      {"AOL: 99\n", "AOL 99"},
      {"ep: 4321\n", ""},
      // The first one wins, whatever its form.
      {"EP: 1\nEP: 2\n", "1"},
      {"EP: 1\nSummary of game 'demo1' (EP#2).\n", "1"},
      {"Summary of game 'demo1' (EP#2).\nEP: 1\nAOL 3\n", "2"},
      {"AOL 3\nEP#   4\n", "AOL 3"},
      // A heading that gives nothing leaves the way open for the keyword lines.
      {"Summary of game 'DEEP' (EP#2).\nEP: 7\n", "7"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(firstPassOver(c.summary).record.epNumber, c.ep) << c.summary;
}

TEST(EpNumber, HeadingNumberIsShownAfterAnEmptyLine) {
  const PassOutcome out = firstPassOver("Summary of game 'demo1' through F1902 (EP#12345).\n");
  EXPECT_EQ(out.screen, "\nEP Number: 12345\n");
}

TEST(EpNumber, OnlyTheHeadingNumberIsShown) {
  EXPECT_EQ(firstPassOver("EP: 4321\nAOL 99\n").screen, "");
  // Once a number is set, a heading with another one is neither taken nor shown.
  EXPECT_EQ(firstPassOver("EP: 4321\nSummary of game 'demo1' (EP#12345).\n").screen, "");
  EXPECT_EQ(firstPassOver("Summary of game 'DEEP' (EP#12345).\n").screen, "");
}

TEST(GunboatAndTournament, DecidedAfterTheVariantField) {
  const struct {
    const char* summary;
    const char* kind;  // before finishing
    int tournament;
  } cases[] = {
      {"Variant: Standard, Gunboat\n", "B", 0},
      {"Variant: Standard\nPress: White\n", "A", 0},
      {"Variant: Standard\nGunboat\n", "B", 0},  // the next field, on its own line
      {"Variant: Standard\n", "", 0},            // no field followed the variant
      {"Variant: Standard, gunboat\n", "A", 0},
      {"Variant: Standard, Gunboat game\n", "B", 0},
      // Only the first field after the variant decides gunboat.
      {"Variant: Standard\nPress: White\nGunboat\n", "A", 0},
      {"Gunboat\nVariant: Standard\n", "", 0},
      // Any field after the variant can make it a tournament game.
      {"Variant: Standard, Tournament\n", "A", 1},
      {"Variant: Standard, Gunboat, Tournament\n", "B", 1},
      {"Variant: Standard\nPress: White\nTournament game\n", "A", 1},
      {"Tournament\nVariant: Standard\n", "", 0},
      {"Variant: Standard, tournament\n", "A", 0},
      // An unrecognised variant field is not followed; a later recognised one is.
      {"Variant: Mystery, Gunboat, Tournament\n", "", 0},
      {"Variant: Mystery, Gunboat\nPress: White\nVariant: Standard\nGunboat\n", "B", 0},
      {"Variant: Mystery, Gunboat\nVariant: Standard\nPress: White\nGunboat\n", "A", 0},
  };
  for (const auto& c : cases) {
    const GameRecord r = firstPassOver(c.summary).record;
    EXPECT_EQ(r.gameKind, c.kind) << c.summary;
    EXPECT_EQ(r.tournament, c.tournament) << c.summary;
  }
}

TEST(Press, ValuesAndCase) {
  const struct {
    const char* summary;
    const char* pressFlags;  // W, G, P, F after finishing
  } cases[] = {
      {"Press: White.\n", "W-P-"},
      {"Press: White, No Partial.\n", "W---"},
      {"Press: Grey\n", "-GP-"},
      {"Press: Grey.\n", "-GP-"},
      {"Press:Grey\n", "-GP-"},
      {"Press: Grey/White\n", "WGP-"},
      {"Press: White/Grey.\n", "WGP-"},
      {"Press: Grey/White, Partial may be Faked.\n", "WGPF"},
      {"Press: Grey, No Partial.\n", "-G--"},
      // "None" is recognised at character 10 only.
      {"Press:   None\n", "----"},
      {"Press:   None, No Partial.\n", "----"},
      {"Press: None\n", "W-P-"},
      // Values outside the list, and values in another case, are ignored.
      {"Press: white\n", "W-P-"},
      {"Press: grey\n", "W-P-"},
      {"Press: Gray\n", "W-P-"},
      {"Press: Grey and White\n", "W-P-"},
      {"press: Grey\n", "W-P-"},
      // The remarks after the comma have their own tests.
      {"No Partial\n", "W---"},
      {"no partial\n", "W-P-"},
      {"Partial may be Faked.\n", "W-PF"},
      {"Partial Fakes Broadcast.\n", "W-PF"},
      {"Partial always Fakes Broadcast.\n", "W-PF"},
      {"Partial may be Faked\n", "W-P-"},
      {"Partial may be faked.\n", "W-P-"},
      {"Partial Fakes Broadcast. Always.\n", "W-P-"},
      // A later press line never undoes an earlier one.
      {"Press: Grey\nPress: White\n", "-GP-"},
      {"Press:   None\nPress: Grey/White\n", "-G--"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(finishedPassOver(c.summary).record.pressFlags, c.pressFlags) << c.summary;
}

TEST(Press, NoneTurnsPressGunboatIntoNonPress) {
  const struct {
    const char* summary;
    const char* kind;  // before finishing
  } cases[] = {
      {"Variant: Standard, Gunboat\nPress:   None\n", "C"},
      {"Variant: Standard, Gunboat\nPress: None\n", "B"},
      {"Variant: Standard, Gunboat\nPress: Grey\n", "B"},
      // The press line itself was the field after the variant: an ordinary game.
      {"Variant: Standard\nPress:   None\n", "A"},
      {"Press:   None\nVariant: Standard, Gunboat\n", "B"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(firstPassOver(c.summary).record.gameKind, c.kind) << c.summary;
}

TEST(FlagsAndAccess, SetTheirCodes) {
  const struct {
    const char* summary;
    const char* flags;  // the set irregularity codes
  } cases[] = {
      {"Flags: NMR\n", "A"},
      {"Flags: nmr.\n", "A"},
      {"Flags:NMR.\n", "A"},
      {"Flags: NMR, Quiet\n", "A"},
      {"Flags: NONMR\n", ""},
      {"Flags: NMR late\n", ""},
      {"flags: NMR\n", ""},
      {"Access: Same-Site\n", "D"},
      {"Access: SAME-SITE.\n", "D"},
      {"Access:any-site\n", "E"},
      {"Access: Any-Site, but close\n", "E"},
      {"Access: Different-Site\n", ""},
      {"Access: Anywhere\n", ""},
      {"access: Same-Site\n", ""},
      // While code F is set, "Access:" is not looked at.
      {"Irregular: F\nAccess: Same-Site\n", "F"},
      {"Irregular: F\nAccess: Any-Site\n", "F"},
      {"Access: Same-Site\nIrregular: F\n", "DF"},
  };
  for (const auto& c : cases) {
    const GameRecord r = firstPassOver(c.summary).record;
    std::string set;
    for (char code = 'A'; code <= 'Z'; ++code)
      if (r.flag(code) != 0) set += code;
    EXPECT_EQ(set, c.flags) << c.summary;
  }
}

TEST(Irregular, TextIsLastLineFlagsAccumulate) {
  const GameRecord r = firstPassOver("Irregular: bh\nIrregular: c, x\n").record;
  EXPECT_EQ(r.irregularText, "C");  // the comma cut the value
  std::string set;
  for (char code = 'A'; code <= 'Z'; ++code)
    if (r.flag(code) != 0) set += code;
  EXPECT_EQ(set, "BCH");
}

TEST(FullName, CutAtTheComma) {
  EXPECT_EQ(firstPassOver("Fullname: Alpha, second game\n").record.fullName, "Alpha");
  EXPECT_EQ(firstPassOver("Fullname:   Big Game  \nFullname: Bigger\n").record.fullName, "Bigger");
}

TEST(LevelCodeFor, Levels) {
  const struct {
    const char* text;
    const char* code;
  } cases[] = {
      {"Any", "A"},      {"Advanced", "D"},     {"Novice", "N"}, {"Expert", "E"},
      {"Amateur", "M"},  {"Intermediate", "T"}, {"", " "},       {"Beginner", " "},
      {"advanced", " "}, {"Advanced.", " "},    {"Any ", " "},
  };
  for (const auto& c : cases) EXPECT_EQ(levelCodeFor(c.text), c.code) << c.text;
}

TEST(Level, TextAndCode) {
  const struct {
    const char* summary;
    const char* text;
    const char* code;  // after finishing
  } cases[] = {
      {"Level: Advanced.\n", "Advanced", "D"},
      {"Level:   Novice  \n", "Novice", "N"},
      {"Level: Intermediate\n", "Intermediate", "T"},
      {"Level: Any..\n", "Any.", " "},         // one stop dropped only
      {"Level: Beginner\n", "Beginner", " "},  // kept, but no code
      {"No level here\n", "", " "},
      {"Level: Expert\nLevel: Amateur\n", "Amateur", "M"},
  };
  for (const auto& c : cases) {
    const GameRecord r = finishedPassOver(c.summary).record;
    EXPECT_EQ(r.levelText, c.text) << c.summary;
    EXPECT_EQ(r.levelCode, c.code) << c.summary;
  }
}

TEST(Points, MarkThePresetPoints) {
  const struct {
    const char* summary;
    const char* text;
    const char* preset;
  } cases[] = {
      {"Points: 10 for a win\n", "10 for a win", "1"},
      {"Points:\n", "", "1"},
      {"points: 10\n", "", "0"},
      {"Points: 10\nPoints: 12\n", "12", "1"},
  };
  for (const auto& c : cases) {
    const GameRecord r = firstPassOver(c.summary).record;
    EXPECT_EQ(r.pointsText, c.text) << c.summary;
    EXPECT_EQ(r.presetPoints, c.preset) << c.summary;
  }
}

TEST(WinningCentres, ValueFromCharacter17) {
  const struct {
    const char* summary;
    float centres;
  } cases[] = {
      {"Winning Centres: 18.\n", 18},
      {"Winning Centers: 20\n", 20},
      {"Winning Centres: none\n", 0},
      {"winning Centres: 18\n", 0},
      {"Winning Centres: 18\nWinning Centres: 17\n", 17},
  };
  for (const auto& c : cases)
    EXPECT_EQ(firstPassOver(c.summary).record.winningCentres, c.centres) << c.summary;
}

TEST(BncNumber, FormsAndLastOneWins) {
  const struct {
    const char* summary;
    const char* pass;      // after the pass
    const char* finished;  // after finishing: one final stop dropped
  } cases[] = {
      {"BNC: 1234\n", "1234", "1234"},
      {"MNC: 56.\n", "56.", "56"},
      {"BNC:1234\n", "1234", "1234"},
      {"MN: 78\n", "78", "78"},
      {"BN: 9.\n", "9.", "9"},
      {"Miller Number: 1234\n", "1234", "1234"},
      {"Boardman Number: 4321.\n", "4321.", "4321"},
      {"Boardman Number: 4321..\n", "4321..", "4321."},
      {"bnc: 1234\n", "", ""},
      {"BNC: 1\nMiller Number: 2\nBoardman Number: 3\n", "3", "3"},
      {"Boardman Number: 3\nBN: 2\n", "2", "2"},
      {"Miller Number: 2\nMNC: 1.\n", "1.", "1"},
  };
  for (const auto& c : cases) {
    PassOutcome out = firstPassOver(c.summary);
    EXPECT_EQ(out.record.bncNumber, c.pass) << c.summary;
    finishHeaderFacts(out.record);
    EXPECT_EQ(out.record.bncNumber, c.finished) << c.summary;
  }
}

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
