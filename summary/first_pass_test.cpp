#include "summary/first_pass.h"

#include <gtest/gtest.h>

#include "record/run_end.h"
#include "summary/pass_test_support.h"

namespace gamrec {
namespace {

std::string setFlags(const GameRecord& r) {
  std::string set;
  for (char code = 'A'; code <= 'Z'; ++code)
    if (r.flag(code) != 0) set += code;
  return set;
}

TEST(FirstPass, NothingRecognisedLeavesTheStartValues) {
  // Near misses of several keywords, a line of commas, an empty line and blanks.
  const PassOutcome out = firstPassOver(
      "Hello,\r\n"
      "from: judge@alpha.example.org\r\n"
      "variant: Standard, Gunboat\r\n"
      "press: Grey, no partial\r\n"
      "Summary for game 'x' (EP#12)\r\n"
      ",,\r\n"
      "\r\n"
      "   \r\n"
      "Nothing at all.\r\n");
  const GameRecord& r = out.record;
  EXPECT_EQ(out.screen, "");
  EXPECT_EQ(r.judgeCode, "");
  EXPECT_EQ(r.judgeGameName, "");
  EXPECT_EQ(r.fullName, "");
  EXPECT_EQ(r.irregularText, "");
  EXPECT_EQ(r.epNumber, "");
  EXPECT_EQ(r.gameKind, "");
  EXPECT_EQ(r.tournament, 0);
  EXPECT_EQ(r.whitePress, 1);
  EXPECT_EQ(r.greyPress, 0);
  EXPECT_EQ(r.partialPress, 1);
  EXPECT_EQ(r.fakePartial, 0);
  EXPECT_EQ(r.winningCentres, 0);
  EXPECT_EQ(r.bncNumber, "");
  EXPECT_EQ(r.levelText, "");
  EXPECT_EQ(r.pointsText, "");
  EXPECT_EQ(r.presetPoints, "0");
  EXPECT_EQ(r.variantCode, "");
  EXPECT_EQ(r.startDate, "");
  EXPECT_EQ(r.endDate, "");
  EXPECT_EQ(r.result, "");
  EXPECT_EQ(r.drawCount, 0);
  EXPECT_EQ(setFlags(r), "");
}

TEST(FirstPass, TheFirstFieldIsAlwaysRead) {
  for (const char* summary : {"", "   "}) {
    try {
      firstPassOver(summary);
      ADD_FAILURE() << "the pass ended normally: '" << summary << "'";
    } catch (const RunEnd& end) {
      EXPECT_EQ(end.lines(), std::vector<std::string>{"Input past end of file: test.sum"});
    }
  }
  // A single field without a line end is read and tested.
  EXPECT_EQ(firstPassOver("Judge: USTR").record.judgeCode, "USTR");
}

TEST(FirstPass, WholeSummary) {
  const PassOutcome out = finishedPassOver(
      "From judge@bravo.example.ca Mon Jun 12 10:00:00 1995\r\n"
      "From: Judge Keeper <judge@zulu.example.org>\r\n"
      "Judge: USTR\r\n"
      "Summary of game 'demo1' through F1902 (EP#4711).\r\n"
      "Fullname: Demo game, first run\r\n"
      "Variant: Standard, Gunboat, Tournament\r\n"
      "Flags: NMR.\r\n"
      "Press:   None, No Partial.\r\n"
      "Irregular: h\r\n"
      "Started: 1995-06-12\r\n"
      "GAME WON: Sat Dec 31 23:59:59 1996\r\n"
      "Ended: 96-12-31\r\n"
      "Access: Same-Site.\r\n"
      "Level: Expert.\r\n"
      "Points: 10 for a win\r\n"
      "Winning Centres: 17.\r\n"
      "Boardman Number: 1234.\r\n"
      "The game was declared a draw between Austria, England and France.\r\n"
      "Variant: Chaos\r\n"
      "Winning Centres: 16\r\n");
  const GameRecord& r = out.record;
  EXPECT_EQ(out.screen, "\nEP Number: 4711\n");
  EXPECT_EQ(r.judgeCode, "CAMA");
  EXPECT_EQ(r.judgeGameName, "demo1");
  EXPECT_EQ(r.epNumber, "4711");
  EXPECT_EQ(r.fullName, "Demo game");
  EXPECT_EQ(r.variantCode, "aa000A");
  EXPECT_EQ(r.variantText, "Standard");
  EXPECT_EQ(r.tournament, 1);
  EXPECT_EQ(r.gameKind, "F");  // non-press gunboat, tournament
  EXPECT_EQ(r.pressFlags, "----");
  EXPECT_EQ(setFlags(r), "ADH");
  EXPECT_EQ(r.startDate, "9506");
  EXPECT_EQ(r.endDate, "9612");
  EXPECT_EQ(r.levelText, "Expert");
  EXPECT_EQ(r.levelCode, "E");
  EXPECT_EQ(r.pointsText, "10 for a win");
  EXPECT_EQ(r.presetPoints, "1");
  EXPECT_EQ(r.winningCentres, 16);
  EXPECT_EQ(r.bncNumber, "1234");
  EXPECT_EQ(r.resultKind, ResultKind::kDrawList);
  EXPECT_EQ(r.result, "");
  EXPECT_EQ(r.drawCount, 3);
  EXPECT_EQ(r.drawList.at(1), "Austria");
  EXPECT_EQ(r.drawList.at(2), "England");
  EXPECT_EQ(r.drawList.at(3), "France");
}

// The pass over a summary opened by name, as a run opens it, as `options` say.
PassOutcome passOverNamed(const std::string& summary, const ReadOptions& options) {
  MemoryFiles files;
  files.files["game.sum"] = summary;
  PassOutcome out;
  setStartValues(out.record);
  CapturedScreen screen;
  SummaryFile file(openInputFile(files, "game.sum", options), files, "game.sum",
                   Words{"Historical"});
  runFirstPass(out.record, screen.screen(), file);
  out.screen = screen.text();
  return out;
}

// The pass with its fast paths through a buffer of each size, and without
// them, end with the same record and the same screen.
void expectFastAsDefined(const std::string& summary) {
  const PassOutcome definition = passOverNamed(summary, {InputFile::kBufferSize, false});
  for (size_t bufferSize : {size_t{8}, size_t{40}, InputFile::kBufferSize}) {
    const PassOutcome fast = passOverNamed(summary, {bufferSize});
    EXPECT_EQ(fast.screen, definition.screen) << summary << bufferSize;
    EXPECT_TRUE(fast.record == definition.record) << summary << bufferSize;
  }
}

// A carriage return anywhere in a summary, even after its last field, makes
// every line feed before it a lone one, which ends no line.
TEST(FirstPass, ACarriageReturnAnywhereSetsTheLineEnds) {
  const std::string press = "Rohan: we hold\nGondor: we march\n";
  const std::vector<std::string> summaries = {
      "Summary of game 'x' (EP#77).\nJudge: USTR\n" + press + "Ended: 1996-03-05\n",
      "Summary of game 'x' (EP#77).\nJudge: USTR\n" + press + "Ended: 1996-03-05\r\n",
      "Judge: USTR\n" + press + "Judge: USEF\r\nSummary of game 'y' (EP#78).\r\n",
      "Judge: USTR\n" + press + press + "\x1a\r\nJudge: USEF\r\n",
      "Judge: USTR\r\n" + press + "Judge: USEF\n",
      "Judge: USTR\n" + press + "\r",
  };
  for (const std::string& summary : summaries) expectFastAsDefined(summary);
  // A summary of Unix lines reads by them; one of mail lines that a lone line
  // feed opens reads by those.
  EXPECT_EQ(passOverNamed(summaries[0], {8}).record.judgeCode, "USTR");
  EXPECT_EQ(passOverNamed(summaries[0], {8}).screen, "\nEP Number: 77\n");
  EXPECT_NE(passOverNamed(summaries[1], {8}).record.judgeCode, "USTR");
}

TEST(FirstPass, FieldsOfTestsThatCouldChangeNothingAreLeftAsTheDefinitionLeavesThem) {
  // Words of tests that the record has made idle (a judge, an EP number and a
  // result known) stand among words of live ones, and a result that a later
  // "Draw:" empties makes the sentences live again.
  const std::string summary =
      "From judge@alpha.example.org\r\nJudge: USWI\r\nEP: 12\r\nAOL 13\r\n"
      "Summary of game 'x' (EP#77).\r\nDraw: AE\r\n"
      "The game was conceded to England.\r\nGame 'x' has been conceded to Rohan.\r\n"
      "Draw:\r\nThe game was declared a draw between Austria, England.\r\n"
      "The game was won by Sauron.\r\nThe game was won by Gondor.\r\n"
      "Variant: Standard\r\nTournament\r\nVariant: Chaos\r\nTournament\r\n"
      "No Partial\r\nNo Partial\r\nPartial may be Faked.\r\nPartial Fakes Broadcast.\r\n"
      "Access: Same-site\r\nFlags: NMR\r\nAccess: Any-site\r\n";
  expectFastAsDefined(summary);
  const GameRecord r = passOverNamed(summary, {}).record;
  EXPECT_EQ(r.judgeCode, "AUGV");
  EXPECT_EQ(r.epNumber, "12");
  EXPECT_EQ(r.result, "WIN");
  EXPECT_EQ(r.drawCount, 2);
  EXPECT_EQ(r.variantCode, "aa000A");
  EXPECT_EQ(r.tournament, 1);
  EXPECT_EQ(r.fakePartial, 1);
  EXPECT_EQ(setFlags(r), "ADE");
}

TEST(FinishHeaderFacts, GameKind) {
  const struct {
    const char* kind;
    int partialPress;
    int tournament;
    const char* finished;
  } cases[] = {
      // Anything but an ordinary game with partial press is a partial-press gunboat.
      {"", 1, 0, "G"},
      {"", 0, 0, " "},
      {"A", 1, 0, "A"},
      {"A", 0, 0, "A"},
      {"B", 1, 0, "G"},
      {"B", 0, 0, "B"},
      {"C", 0, 0, "C"},
      // Tournament versions.
      {"A", 1, 1, "D"},
      {"B", 0, 1, "E"},
      {"C", 0, 1, "F"},
      {"B", 1, 1, "H"},
      {"", 1, 1, "H"},
      {"", 0, 1, " "},
  };
  for (const auto& c : cases) {
    GameRecord r;
    setStartValues(r);
    r.gameKind = c.kind;
    r.partialPress = c.partialPress;
    r.tournament = c.tournament;
    finishHeaderFacts(r);
    EXPECT_EQ(r.gameKind, c.finished)
        << "'" << c.kind << "' partial " << c.partialPress << " tournament " << c.tournament;
  }
}

TEST(FinishHeaderFacts, GameKindFromTheSummary) {
  const struct {
    const char* summary;
    const char* kind;
  } cases[] = {
      {"Variant: Standard\nPress: White.\n", "A"},
      {"Variant: Standard\nNo Partial\n", "A"},
      {"Variant: Standard, Gunboat\n", "G"},
      {"Variant: Standard, Gunboat\nPress: White, No Partial.\n", "B"},
      {"Variant: Standard, Gunboat\nPress:   None\n", "C"},
      {"Variant: Standard, Tournament\n", "D"},
      {"Variant: Standard, Gunboat, Tournament\nNo Partial\n", "E"},
      {"Variant: Standard, Gunboat, Tournament\nPress:   None\n", "F"},
      {"Variant: Standard, Gunboat, Tournament\n", "H"},
      {"Press: White.\n", "G"},  // no variant, partial press
      {"Variant: Mystery\nNo Partial\n", " "},
  };
  for (const auto& c : cases)
    EXPECT_EQ(finishedPassOver(c.summary).record.gameKind, c.kind) << c.summary;
}

}  // namespace
}  // namespace gamrec
