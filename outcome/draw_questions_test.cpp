#include "outcome/draw_questions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "outcome/outcome_test_support.h"
#include "platform/fakes.h"
#include "record/game_record.h"
#include "varparm/variant_params.h"

namespace gamrec {
namespace {

// A record as the run has it between the passes, its variant shown as "Standard".
GameRecord recordFor(const std::string& code) { return gamrec::recordFor(code, "Standard"); }

// What the questions show after the draw line: the variant and the closing empty line.
const std::string kTail = "\nVariant: Standard\n\n";

const std::string kAsk =
    "\nPlease enter the win/draw participants (eg EFG) (RETURN for none)\n"
    "or ABA for abandoned game, NMR for excessive NMR games or NPA for\n"
    "game where no points were awarded:? ";

struct Asked {
  std::string screen;
  size_t answersUsed;
};

Asked ask(GameRecord& r, std::vector<std::string> answers) {
  CapturedScreen screen;
  ScriptedConsole console(std::move(answers));
  resolveResult(r, screen.screen());
  askDrawQuestions(r, screen.screen(), console);
  return {screen.text(), console.answersUsed()};
}

// The summary's own result, as the first pass left it, in the standard game.
TEST(DrawQuestions, SummaryResultIsSortedIntoPowerOrder) {
  const struct {
    const char* result;
    const char* screen;  // before the variant line
    const char* finalResult;
    int participantsGiven;
  } cases[] = {
      {"GFE", "\nDraw: EFG\n", "EFG", 1},
      // A letter that is no power's and a letter given twice are dropped, with a warning
      // that shows the letters as given and what was kept, a print zone apart.
      {"EXF",
       "A country in the list of draws is not in the database\nEXF           EF\n\nDraw: EF\n",
       "EF", 1},
      {"EEF",
       "A country in the list of draws is not in the database\nEEF           EF\n\nDraw: EF\n",
       "EF", 1},
      // One initial is a winner: never re-sorted, even when it is no power's.
      {"E", "\nDraw: E\n", "E", 1},
      {"X", "\nDraw: X\n", "X", 1},
      // The summary said the game was won: shown, then no participants.
      {"WIN", "\nDraw: WIN\n", "", 0},
  };
  for (const auto& c : cases) {
    GameRecord r = recordFor("aa000A");
    r.result = c.result;
    const Asked asked = ask(r, {});
    EXPECT_EQ(asked.screen, c.screen + kTail) << c.result;
    EXPECT_EQ(r.result, c.finalResult) << c.result;
    EXPECT_EQ(r.participantsGiven, c.participantsGiven) << c.result;
    EXPECT_EQ(asked.answersUsed, 0u) << c.result;
  }
}

TEST(DrawQuestions, OperatorAnswersAndKeywords) {
  const struct {
    std::vector<std::string> answers;
    const char* screen;  // after the participants question, before the variant line
    const char* finalResult;
    int participantsGiven;
    int nmrFlag, abandonedFlag;
  } cases[] = {
      {{""}, "\n", "", 0, 0, 0},
      {{"efg"}, "efg\n", "EFG", 1, 0, 0},
      {{"aba"}, "aba\n", "ABA", 0, 0, 1},
      // The draw result after the keyword is used without asking again.
      {{"nmr efg"}, "nmr efg\n\nNMR Draw Result: EFG\n", "EFG", 1, 1, 0},
      {{"NMR", ""},
       "NMR\n\nWhat was the NMR draw result (RETURN for none): ? \nNMR Draw Result: \n",
       "",
       0,
       1,
       0},
      // A keyword may answer the question of another one; each is handled in turn.
      {{"NPA", "NMR", "EF"},
       "NPA\n\nWhat was the NPA draw result (RETURN for none): ? NMR\nNPA Draw Result: NMR\n"
       "\nWhat was the NMR draw result (RETURN for none): ? EF\nNMR Draw Result: EF\n",
       "EF",
       1,
       1,
       0},
      {{"npa aba"}, "npa aba\n\nNPA Draw Result: ABA\n", "ABA", 0, 0, 1},
      // Typed participants are taken as typed: not sorted, not checked.
      {{"gxe"}, "gxe\n", "GXE", 1, 0, 0},
  };
  for (const auto& c : cases) {
    GameRecord r = recordFor("aa000A");
    const Asked asked = ask(r, c.answers);
    const std::string label = c.answers.front();
    EXPECT_EQ(asked.screen, kAsk + c.screen + kTail) << label;
    EXPECT_EQ(asked.answersUsed, c.answers.size()) << label;
    EXPECT_EQ(r.result, c.finalResult) << label;
    EXPECT_EQ(r.participantsGiven, c.participantsGiven) << label;
    EXPECT_EQ(r.flag('B'), c.nmrFlag) << label;
    EXPECT_EQ(r.flag('C'), c.abandonedFlag) << label;
  }
}

TEST(DrawQuestions, DrawListOfKnownNamesGivesSortedInitials) {
  GameRecord r = recordFor("aa000A");
  r.resultKind = ResultKind::kDrawList;
  r.drawList[1] = "Turkey";
  r.drawList[2] = "Austria";
  r.drawCount = 2;
  const Asked asked = ask(r, {});
  EXPECT_EQ(asked.screen, "\nDraw: AT\n" + kTail);
  EXPECT_EQ(r.result, "AT");
  EXPECT_EQ(r.participantsGiven, 1);
}

// A list that names a country the variant does not have is not trusted (it
// would otherwise file a draw as a win): each unknown name is shown, and the
// operator gives the result. An empty name is no country and is passed over.
TEST(DrawQuestions, DrawListWithUnknownNameAsksTheOperator) {
  GameRecord r = recordFor("aa000A");
  r.resultKind = ResultKind::kDrawList;
  r.drawList[1] = "Austria";
  r.drawList[2] = "Englund";
  r.drawList[3] = "";
  r.drawList[4] = "Prussia";
  r.drawCount = 4;
  const Asked asked = ask(r, {"AE"});
  EXPECT_EQ(asked.screen,
            "A country in the list of draws is not in the database\nEnglund\n"
            "A country in the list of draws is not in the database\nPrussia\n" +
                kAsk + "AE\n" + kTail);
  EXPECT_EQ(r.result, "AE");
  EXPECT_EQ(r.participantsGiven, 1);
}

TEST(DrawQuestions, DrawListWithAnEmptyNameKeepsTheOthers) {
  GameRecord r = recordFor("aa000A");
  r.resultKind = ResultKind::kDrawList;
  r.drawList[1] = "";
  r.drawList[2] = "France";
  r.drawCount = 2;
  const Asked asked = ask(r, {});
  EXPECT_EQ(asked.screen, "\nDraw: F\n" + kTail);
  EXPECT_EQ(r.result, "F");
}

// Power names of such variants are only known after the roster, so a draw
// sentence cannot be read: the tool says so, and the operator is asked.
TEST(DrawQuestions, DrawListInVariablePowerNameVariant) {
  GameRecord r = recordFor("ab000J");
  r.resultKind = ResultKind::kDrawList;
  r.drawList[1] = "Austria";
  r.drawCount = 1;
  const Asked asked = ask(r, {"RB"});
  EXPECT_EQ(asked.screen,
            "BUG: Can't handle parsing draws and concessions for games with variable\n"
            "     power names.\n\n"
            "A country in the list of draws is not in the database\nDRAWLIST      \n" +
                kAsk + "RB\n" + kTail);
  EXPECT_EQ(r.result, "RB");
  EXPECT_EQ(r.participantsGiven, 1);
}

TEST(DrawQuestions, PresetPointsReadFromSixColumnSlots) {
  GameRecord r = recordFor("aa000A");
  r.result = "E";
  r.presetPoints = "1";
  // Each slot is six columns; its first column (here a 9) is not read.
  r.pointsText = "9 1.5 912.259  .5 9100  9-3   9     97";
  const Asked asked = ask(r, {});
  EXPECT_EQ(asked.screen,
            "\nDraw: E\n"
            "\nThis game has preset points:\n"
            "Austria        1.50\n"
            "England       12.25\n"
            "France         0.50\n"
            "Germany       %100.00\n"
            "Italy         -3.00\n"
            "Russia         0.00\n"
            "Turkey         7.00\n" +
                kTail);
  const float points[] = {1.5f, 12.25f, 0.5f, 100, -3, 0, 7};
  for (long p = 1; p <= 7; ++p) EXPECT_EQ(r.powerPoints.at(p), points[p - 1]) << p;
}

TEST(DrawQuestions, NoPresetPointsLeavesPointsAtZero) {
  GameRecord r = recordFor("aa000A");
  r.result = "E";
  r.pointsText = " 1.00  2.00";  // without a "Points:" item the text is not used
  const Asked asked = ask(r, {});
  EXPECT_EQ(asked.screen, "\nDraw: E\n" + kTail);
  for (long p = 1; p <= 7; ++p) EXPECT_EQ(r.powerPoints.at(p), 0) << p;
}

TEST(DrawQuestions, UnratedVariantSetsCodeH) {
  const struct {
    const char* code;
    int unrated;
  } cases[] = {{"aa000A", 0}, {"rn039A", 1}, {"rb103A", 1}};
  for (const auto& c : cases) {
    GameRecord r = recordFor(c.code);
    r.result = "E";
    ask(r, {});
    EXPECT_EQ(r.flag('H'), c.unrated) << c.code;
  }
}

TEST(DrawQuestions, SummaryVictoryCentresOverrideTheVariant) {
  const struct {
    float winningCentres;
    float victoryCentres;
    int overridden;
    float variantVictoryCentres;
  } cases[] = {{0, 18, 0, 0}, {17, 17, 1, 18}, {20, 20, 1, 18}, {18, 18, 1, 18}};
  for (const auto& c : cases) {
    GameRecord r = recordFor("aa000A");
    r.result = "E";
    r.winningCentres = c.winningCentres;
    ask(r, {});
    EXPECT_EQ(r.victoryCentres, c.victoryCentres) << c.winningCentres;
    EXPECT_EQ(r.victoryCentresOverridden, c.overridden) << c.winningCentres;
    EXPECT_EQ(r.variantVictoryCentres, c.variantVictoryCentres) << c.winningCentres;
  }
}

TEST(DrawQuestions, VariantLineShowsTheListedName) {
  GameRecord r = recordFor("ca001A");
  r.variantName = "Chaos Middle Ages";
  r.result = "BZ";
  const Asked asked = ask(r, {});
  EXPECT_EQ(asked.screen, "\nDraw: BZ\n\nVariant: Chaos Middle Ages\n\n");
}

TEST(DrawQuestions, InitialsNoPowerHas) {
  const struct {
    const char* result;
    int participantsGiven;
    const char* unknown;
  } cases[] = {
      {"AEF", 1, ""}, {"AEX", 1, "X"}, {"XYZX", 1, "XYZ"},
      {"A E", 1, ""}, {"ABAX", 0, ""},  // not participants: a keyword, or nothing given
  };
  for (const auto& c : cases) {
    GameRecord r = recordFor("aa000A");
    r.result = c.result;
    r.participantsGiven = c.participantsGiven;
    EXPECT_EQ(initialsNoPowerHas(r), c.unknown) << c.result;
  }
}

}  // namespace
}  // namespace gamrec
