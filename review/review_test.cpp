/*
 * Checks the operator review by comparing what it puts on the screen with expected text. The tests
 * of the Review suite start from the record of reviewRecord(), change the fields they are about
 * and pass it to review(). That helper completes the record, runs reviewGame with scripted
 * answers, a captured screen and a judge.h held in memory, and gathers the outcome in a Review.
 * The record goes in by reference, so a test can check what is filed as well as what was shown.
 * The DescriptionLines tests call showDescriptionLines directly, without completing the record
 * first.
 */
#include "review/review.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/fakes.h"
#include "platform/files.h"
#include "record/irregular.h"
#include "record/run_end.h"

namespace gamrec {
namespace {

// Fifty bell characters. The parentheses matter: with braces the string would hold just two
// characters, the one with code 50 and one bell.
const std::string kBells(50, '\a');
// The default judge.h. Its ZZZZ record ends the list and is no judge, so it is absent from
// kJudgeList; the two judges are shown in file order, not sorted.
const char kJudges[] = "USTR,Tester judge\r\nCAMA,Other judge\r\nZZZZ,end\r\n";

// Two powers; England's first player was replaced in 1901 and the second one
// has no outcome yet.
GameRecord reviewRecord() {
  GameRecord r;
  r.gameName = "demo1";
  r.judgeCode = "USTR";
  r.fullName = "Demo Game";
  r.bncNumber = "12345";
  r.pressLine = "Press: White.";
  r.pressFlags = "W-P-";
  r.levelText = "Any";
  r.startDate = "9412";
  r.endDate = "9507";
  r.variantName = "Standard";
  r.gameKind = "A";
  r.powerCount = 2;
  r.powerName[1] = "Austria";
  r.powerName[2] = "England";
  // masterListed decides whether a master line is shown, masterCount how many groups there are; a
  // test of a roster without a master clears both.
  r.masterListed = 1;
  r.masterCount = 1;
  r.masterName[1] = "gm1";
  r.masterExtra[1] = "x0";
  r.playerCount[1] = 1;
  r.playerName(1, 1) = "p1";
  r.playerExtra(1, 1) = "x1";
  r.playerStartYear(1, 1) = 1900;
  r.playerEndYear(1, 1) = 1902;
  r.playerOutcome(1, 1) = "DRAW:";
  // In the player fields the first index is the player within the power and the second is the
  // power: (2, 2) is England's second player, p3.
  r.playerCount[2] = 2;
  r.playerName(1, 2) = "p2";
  r.playerExtra(1, 2) = "x2";
  r.playerStartYear(1, 2) = 1900;
  r.playerEndYear(1, 2) = 1901;
  r.playerOutcome(1, 2) = "Repl 01:";
  // p3 gets neither an extra nor an outcome. The missing extra leaves a blank at the end of
  // "England: p3 ", and the empty outcome is what completeRecord must turn into "Not significant".
  r.playerName(2, 2) = "p3";
  r.playerStartYear(2, 2) = 1901;
  r.playerEndYear(2, 2) = 1902;
  // Both fields hold the same text, which the expected screen has behind each player's outcome and
  // once more on a line of its own.
  r.resultLine = "AE draw in F1902";
  r.resultTag = "AE draw in F1902";
  return r;
}

// The screen lines of reviewRecord() down to the result line and its empty line.
const char kPlayersShown[] =
    "Master: gm1 x0\n"
    "Austria: p1 x1\n"
    " 1900  1902 DRAW: AE draw in F1902\n"
    "England: p2 x2\n"
    " 1900  1901 Repl 01: AE draw in F1902\n"
    "England: p3 \n"
    " 1901  1902 Not significant AE draw in F1902\n"
    "AE draw in F1902\n"
    "\n";

// The screen lines of reviewRecord() from the press line to the end.
const char kSettingsShown[] =
    "Press: White.\n"
    "Press: W-P-        Level: Any\n"
    "Started: 9412      Ended: 9507\n"
    "Fullname: Demo Game\n"
    "BNC/MNC: 12345\n"
    "Variant: Standard           \n"
    "Filename: demo1\n";

// The block shown before each prompt: codes start at column 4 and names at column 10. The "? " of
// the prompt is left out, so that a test can append the answer it expects to see echoed.
const char kJudgeList[] =
    "Where was this game played?\n"
    "   USTR  Tester judge\n"
    "   CAMA  Other judge\n"
    "\n";

// What one run leaves behind, whether it came to its end or was ended by a RunEnd; in the first
// case endLines stays empty.
struct Review {
  std::string screen;
  std::optional<ExitStatus> ended;  // set when the review ended the run
  std::vector<std::string> endLines;
  size_t answersUsed = 0;
};

// Changes the caller's record as a real run would: completeRecord fills it in, then the chosen
// judge code is stored. A record that has been through here is no longer the one reviewRecord()
// made, so tests that run twice build a new one.
Review review(GameRecord& record, std::vector<std::string> answers = {},
              std::optional<std::string> judges = kJudges) {
  CapturedScreen screen;
  ScriptedConsole console(std::move(answers));
  MemoryFiles files;
  // No value means that judge.h does not exist, while an empty string makes a file without
  // records; the review ends differently in the two cases.
  if (judges) files.files["judge.h"] = *judges;
  Review result;
  try {
    completeRecord(record);
    // When reviewGame throws, the assignment does not happen and the record keeps the judge code
    // it came with.
    record.judgeCode = reviewGame(record, screen.screen(), console, files);
  } catch (const RunEnd& end) {
    result.ended = end.status();
    result.endLines = end.lines();
  }
  // Taken after the catch, so the lines shown before a run ended can be checked too.
  result.screen = screen.text();
  result.answersUsed = console.answersUsed();
  return result;
}

TEST(Review, WholeTranscriptWithJudgeFromSummary) {
  GameRecord record = reviewRecord();
  const Review shown = review(record);
  EXPECT_FALSE(shown.ended);
  EXPECT_EQ(shown.screen, std::string(kPlayersShown) + "Judge: USTR\n" + kSettingsShown);
  EXPECT_EQ(shown.answersUsed, 0u);
  // The empty outcome is filed as it was shown.
  EXPECT_EQ(record.playerOutcome.at(2, 2), "Not significant");
  // An outcome that is already there must survive completeRecord.
  EXPECT_EQ(record.playerOutcome.at(1, 2), "Repl 01:");
  EXPECT_EQ(record.judgeCode, "USTR");
}

TEST(Review, PositionsNameTheirTwoPowers) {
  GameRecord record = reviewRecord();
  record.secondPowerMode = 2;
  // Without a master line the first position's line opens the screen, which is what the comparison
  // below relies on.
  record.masterListed = 0;
  record.masterCount = 0;
  // The first index is the position, the second its first or second power. Position 1 has A and T
  // and shows as "AT"; position 2 has just E, and its empty second power adds nothing.
  record.positionPowers(1, 1) = "A";
  record.positionPowers(1, 2) = "T";
  record.positionPowers(2, 1) = "E";
  const Review shown = review(record);
  EXPECT_EQ(shown.screen.substr(0, shown.screen.find(" 1900 ")), "AT: p1 x1\n");
  EXPECT_NE(shown.screen.find("\nE: p2 x2\n"), std::string::npos) << shown.screen;
}

TEST(Review, LongLineBreaksBeforeThePieceThatDoesNotFit) {
  // "Master: ", the name, " " and the extra are pieces of their own: the extra
  // that does not fit the 80 columns starts the next row whole.
  GameRecord record = reviewRecord();
  // "Master: gm1 " takes 12 columns and the extra 70, together 82. The blank before the extra
  // still fits, so it stays at the end of the first row.
  record.masterExtra[1] = std::string(70, 'e');
  const Review shown = review(record);
  EXPECT_EQ(shown.screen.substr(0, shown.screen.find("Austria")),
            "Master: gm1 \n" + std::string(70, 'e') + "\n");
}

TEST(Review, ControlBytesOfTextsShowAsQuestionMarks) {
  GameRecord record = reviewRecord();
  // Carriage return, line feed and tab are replaced one for one, so the line break inside the name
  // gives two question marks.
  record.fullName = "Big\r\nGame\t!";
  const Review shown = review(record);
  EXPECT_NE(shown.screen.find("\nFullname: Big??Game?!\n"), std::string::npos) << shown.screen;
}

TEST(Review, RosterWithoutMasterShowsNoneYetFilesOne) {
  GameRecord record = reviewRecord();
  record.masterListed = 0;
  record.masterCount = 0;
  const Review shown = review(record);
  EXPECT_EQ(shown.screen.find("Master: "), std::string::npos) << shown.screen;
  // completeRecord has added an empty master group by the time the review shows the record, so the
  // master line must depend on masterListed and not on the count.
  EXPECT_EQ(record.masterCount, 1);
}

TEST(Review, IrregularityBlock) {
  const struct {
    const char* flags;
    const char* irregularText;  // as the first pass left it
    const char* shown;          // the screen between the result and the judge
    const char* filed;
  } cases[] = {
      {"", "", "", ""},
      {"C", "C", "Irregular: C\nC Abandoned game\n\n", "C"},
      {"EF", "EF", "Irregular: F\nF Any-Site, but many players from Same-Site\n\n", "F"},
      {"E", "E", "Irregular: E\nE Any-Site\n\n", "E"},
      {"Y", "Y", "Irregular: Y\n\n", "Y"},  // Y has no description line
      {"HC", "", "Irregular: CH\nC Abandoned game\nH Variant not worth rating (in my opinion)\n\n",
       "CH"},
  };
  for (const auto& c : cases) {
    GameRecord record = reviewRecord();
    // The text is set apart from the flags to show that completeRecord builds it anew: "EF"
    // becomes "F", and an empty text with the flags H and C becomes "CH", in letter order.
    record.irregularText = c.irregularText;
    for (const char* f = c.flags; *f != '\0'; ++f) record.setFlag(*f, 1);
    const Review shown = review(record);
    EXPECT_EQ(shown.screen, std::string(kPlayersShown) + c.shown + "Judge: USTR\n" + kSettingsShown)
        << c.flags;
    EXPECT_EQ(record.irregularText, c.filed) << c.flags;
  }
  // The loop checks just the text; here the flag E itself must be cleared and F kept.
  GameRecord record = reviewRecord();
  record.setFlag('E', 1);
  record.setFlag('F', 1);
  review(record);
  EXPECT_EQ(record.flag('E'), 0);
  EXPECT_EQ(record.flag('F'), 1);
}

TEST(Review, NmrNotSignificantWarnsWithBells) {
  const std::string warning = kBells + "NMR Not significant, should this be NMR significant (B)?\n";
  GameRecord record = reviewRecord();
  record.setFlag('A', 1);
  Review shown = review(record);
  EXPECT_EQ(shown.screen, std::string(kPlayersShown) + "Irregular: A\nA NMR (not significant)\n\n" +
                              warning + "Judge: USTR\n" + kSettingsShown);
  EXPECT_EQ(shown.answersUsed, 0u);  // a warning, not a question

  record = reviewRecord();
  record.setFlag('A', 1);
  record.setFlag('B', 1);
  shown = review(record);
  // Looking for a single bell is enough, because this record has a listed judge and a BNC number
  // and so gives no other cause for bells.
  EXPECT_EQ(shown.screen.find('\a'), std::string::npos) << shown.screen;
}

TEST(Review, JudgeQuestionRepeatsUntilTheAnswerIsListed) {
  // The empty answer and the list's end record are no judges; a lower-case
  // answer is taken upper-cased.
  GameRecord record = reviewRecord();
  record.judgeCode = "";
  const Review shown = review(record, {"XXXX", "", "zzzz", "cama"});
  EXPECT_FALSE(shown.ended);
  // Answers are echoed as typed, and the whole list is shown again after each refusal. "cama"
  // stays lower-case at the prompt but is upper-cased in the judge line and in the record.
  EXPECT_EQ(shown.screen, std::string(kPlayersShown) +                    //
                              kJudgeList + "? XXXX\nInvalid Entry\n\n" +  //
                              kJudgeList + "? \nInvalid Entry\n\n" +      //
                              kJudgeList + "? zzzz\nInvalid Entry\n\n" +  //
                              kJudgeList + "? cama\n" +                   //
                              "Judge: CAMA\n" + kSettingsShown);
  EXPECT_EQ(record.judgeCode, "CAMA");
  EXPECT_EQ(shown.answersUsed, 4u);
}

TEST(Review, JudgeListTabsToColumnTen) {
  // A code of six or more characters passes column 10: the tab ends the line.
  GameRecord record = reviewRecord();
  record.judgeCode = "";
  // After three blanks USNM ends in column 7, so its name can start at column 10 on the same row.
  // LONGCODE ends in column 11, so its name goes to column 10 of the next row.
  const Review shown = review(record, {"usnm"}, "USNM,Short\r\nLONGCODE,Long\r\nZZZZ,end\r\n");
  const std::string list =
      "Where was this game played?\n"
      "   USNM  Short\n"
      "   LONGCODE\n"
      "         Long\n"
      "\n"
      "? usnm\n";
  EXPECT_EQ(shown.screen.substr(std::string(kPlayersShown).size(), list.size()), list);
}

TEST(Review, SummaryJudgeNotInListIsFiledUnchanged) {
  GameRecord record = reviewRecord();
  record.judgeCode = "SOME JUDGE";
  const Review shown = review(record);
  // The warning takes the place of the "Judge: " line, and the review goes on to the settings
  // without a question.
  EXPECT_EQ(shown.screen, std::string(kPlayersShown) + kBells +
                              "SOME JUDGE isn't in list of Judges\n\n" + kSettingsShown);
  EXPECT_EQ(record.judgeCode, "SOME JUDGE");
  EXPECT_EQ(shown.answersUsed, 0u);

  // Codes are compared exactly: a lower-case code from the summary is not found.
  record = reviewRecord();
  // Typed at the judge question, the same letters would be accepted, since answers are upper-cased
  // before the lookup.
  record.judgeCode = "ustr";
  EXPECT_NE(review(record).screen.find(kBells + "ustr isn't in list of Judges\n\n"),
            std::string::npos);
}

TEST(Review, EmptyJudgeListEndsTheRunOnlyWhenTheJudgeMustBeAsked) {
  // A list with nothing but its end record and a file without any record count alike as empty.
  for (const char* judges : {"ZZZZ,end\r\n", ""}) {
    GameRecord record = reviewRecord();
    record.judgeCode = "";
    // A usable answer is supplied on purpose: that it stays unused shows that the run ended before
    // asking, not for want of input.
    const Review shown = review(record, {"USTR"}, judges);
    ASSERT_TRUE(shown.ended) << "judge.h '" << judges << "'";
    EXPECT_EQ(*shown.ended, ExitStatus::kError);
    EXPECT_EQ(shown.endLines, std::vector<std::string>{"judge.h lists no judges"});
    EXPECT_EQ(shown.screen.find("Where was this game played?"), std::string::npos);
    EXPECT_EQ(shown.answersUsed, 0u);
  }
  // With a code from the summary nothing is asked: the code is merely not found.
  GameRecord record = reviewRecord();
  const Review shown = review(record, {}, "ZZZZ,end\r\n");
  EXPECT_FALSE(shown.ended);
  EXPECT_NE(shown.screen.find(kBells + "USTR isn't in list of Judges\n\n"), std::string::npos);
}

TEST(Review, MissingJudgeFileEndsTheRun) {
  GameRecord record = reviewRecord();
  // The record has its judge code, yet the run ends: judge.h is loaded even when no question will
  // be asked.
  const Review shown = review(record, {}, std::nullopt);
  ASSERT_TRUE(shown.ended);
  EXPECT_EQ(*shown.ended, ExitStatus::kError);
  EXPECT_EQ(shown.endLines, std::vector<std::string>{"File not found: judge.h"});
}

TEST(Review, InputEndingAtTheJudgeQuestion) {
  GameRecord record = reviewRecord();
  record.judgeCode = "";
  // The first answer is refused and the second prompt finds the script used up. That ends the run
  // with kNoAnswer, not kError, and the screen stops right behind the open "? ".
  const Review shown = review(record, {"QQQQ"});
  ASSERT_TRUE(shown.ended);
  EXPECT_EQ(*shown.ended, ExitStatus::kNoAnswer);
  EXPECT_EQ(shown.endLines, std::vector<std::string>{"No answer: standard input ended"});
  EXPECT_EQ(shown.screen, std::string(kPlayersShown) + kJudgeList + "? QQQQ\nInvalid Entry\n\n" +
                              kJudgeList + "? ");
}

TEST(Review, PressAndLevelLine) {
  const struct {
    const char* pressLine;
    const char* levelText;
    const char* shown;
  } cases[] = {
      {"Press: White.", "Any", "Press: White.\nPress: W-P-        Level: Any\n"},
      {"", "", "\nPress: W-P-\n"},
      {"Press: Grey/White, Partial may be Faked.", "Expert.x",
       "Press: Grey/White, Partial may be Faked.\nPress: W-P-        Level: Expert.x\n"},
  };
  for (const auto& c : cases) {
    GameRecord record = reviewRecord();
    record.pressLine = c.pressLine;
    record.levelText = c.levelText;
    const Review shown = review(record);
    // 12 is the length of "Judge: USTR\n", so the text compared starts with the press line. An
    // empty press line still takes a row, while an empty level drops its label and the padding
    // before it.
    const std::string after = shown.screen.substr(shown.screen.find("Judge: USTR\n") + 12);
    EXPECT_EQ(after.substr(0, after.find("Started: ")), c.shown) << c.pressLine;
  }
}

TEST(Review, MissingDateHaltsTheRun) {
  const struct {
    const char* startDate;
    const char* endDate;
  } cases[] = {{"", "9507"}, {"9412", ""}, {"", ""}};
  for (const auto& c : cases) {
    GameRecord record = reviewRecord();
    record.startDate = c.startDate;
    record.endDate = c.endDate;
    const Review shown = review(record);
    ASSERT_TRUE(shown.ended) << c.startDate << "/" << c.endDate;
    EXPECT_EQ(*shown.ended, ExitStatus::kHalted);
    // front() on an empty vector is undefined, so the test must stop here if there are no lines.
    ASSERT_FALSE(shown.endLines.empty());
    EXPECT_EQ(shown.endLines.front(), "Start or end date is missing");
    // The run halts after the press and level line: the judge has been settled by then, and
    // neither the dates nor anything after them is shown.
    EXPECT_EQ(shown.screen, std::string(kPlayersShown) +
                                "Judge: USTR\nPress: White.\nPress: W-P-        Level: Any\n")
        << c.startDate << "/" << c.endDate;
  }
}

// The BNC part starts at column 20. "EP Number: " takes 11 columns, so a number of up to 8
// characters leaves room for it on the same row; with 9 characters column 20 is taken, and the BNC
// part moves to the next row behind 19 blanks.
TEST(Review, EpAndBoardmanNumberLines) {
  const struct {
    const char* epNumber;
    const char* bncNumber;
    std::string shown;  // from after the full name to the variant line
  } cases[] = {
      {"", "12345", "BNC/MNC: 12345\n"},
      {"1234", "12345", "EP Number: 1234    BNC/MNC: 12345\n"},
      {"12345678", "12345", "EP Number: 12345678BNC/MNC: 12345\n"},
      {"123456789", "12345", "EP Number: 123456789\n                   BNC/MNC: 12345\n"},
      // Shown whenever it is not empty, numeric or not.
      {"AOL 12-3", "12345", "EP Number: AOL 12-3BNC/MNC: 12345\n"},
      {"0", "12345", "EP Number: 0       BNC/MNC: 12345\n"},
      {"", "", kBells + "Warning:  No BNC/MNC Number\n"},
      {"1234", "", "EP Number: 1234    " + kBells + "Warning:  No BNC/MNC Number\n"},
  };
  for (const auto& c : cases) {
    GameRecord record = reviewRecord();
    record.epNumber = c.epNumber;
    record.bncNumber = c.bncNumber;
    const Review shown = review(record);
    // 20 is the length of "Fullname: Demo Game\n".
    const size_t from = shown.screen.find("Fullname: Demo Game\n") + 20;
    const size_t to = shown.screen.find("Variant: ");
    // If the variant line were not found, the length below would run to the end of the screen and
    // the comparison would show a misleading text.
    ASSERT_NE(to, std::string::npos);
    EXPECT_EQ(shown.screen.substr(from, to - from), c.shown) << "EP '" << c.epNumber << "'";
  }
}

TEST(Review, NoFullNameLine) {
  GameRecord record = reviewRecord();
  record.fullName = "";
  const Review shown = review(record);
  EXPECT_EQ(shown.screen.find("Fullname"), std::string::npos);
  // The line is left out altogether, with no empty row between the dates and the BNC number.
  EXPECT_NE(shown.screen.find("Ended: 9507\nBNC/MNC: 12345\n"), std::string::npos);
}

TEST(Review, VariantLineByGameKind) {
  const struct {
    const char* gameKind;
    const char* variantName;
    const char* shown;
  } cases[] = {
      {"A", "Standard", "Variant: Standard           \nFilename: demo1\n"},
      {"B", "Standard", "Variant: Standard           Press Gunboat\nFilename: demo1\n"},
      {"C", "Standard", "Variant: Standard           Non-Press Gunboat\nFilename: demo1\n"},
      {"G", "Standard", "Variant: Standard           Partial-Press Gunboat\nFilename: demo1\n"},
      {"F", "Standard",
       "Variant: Standard           Non-Press Gunboat Tournament\nFilename: demo1\n"},
      // The tournament kinds without a text of their own leave the line open.
      {"D", "Standard", "Variant: Standard           Filename: demo1\n"},
      {"E", "Standard", "Variant: Standard           Filename: demo1\n"},
      {"H", "Standard", "Variant: Standard           Filename: demo1\n"},
      {"A", "", "Variant:      \nFilename: demo1\n"},
      {"A", "Standard Variant", "Variant: Standard Variant   \nFilename: demo1\n"},
  };
  for (const auto& c : cases) {
    GameRecord record = reviewRecord();
    record.gameKind = c.gameKind;
    record.variantName = c.variantName;
    const Review shown = review(record);
    // Compares to the end of the screen, since the file name shows whether the variant line was
    // closed. The padding fits zones of 14 columns: "Variant: " with no name is filled to 14,
    // while "Variant: Standard" with 17 characters and "Variant: Standard Variant" with 25 are
    // both filled to 28.
    EXPECT_EQ(shown.screen.substr(shown.screen.find("Variant: ")), c.shown) << c.gameKind;
  }
}

GameRecord withFlags(std::string_view letters) {
  GameRecord r;
  for (char c : letters) r.setFlag(c, 1);
  return r;
}

// Skips completeRecord, so E stays set beside F and both get their lines.
std::string descriptionLines(const GameRecord& r) {
  CapturedScreen captured;
  showDescriptionLines(r, captured.screen());
  return captured.text();
}

TEST(DescriptionLines, OneLinePerSetCodeAndNoneForY) {
  // The flags are set in the order H, C, A, but the lines come in letter order.
  EXPECT_EQ(descriptionLines(withFlags("HCA")),
            "A NMR (not significant)\n"
            "C Abandoned game\n"
            "H Variant not worth rating (in my opinion)\n");
  EXPECT_EQ(descriptionLines(withFlags("Y")), "");
  EXPECT_EQ(descriptionLines(withFlags("")), "");
  EXPECT_EQ(descriptionLines(withFlags("YZ")), "Z Other problem that made game irregular\n");
}

TEST(DescriptionLines, AllCodesSetShowTheWholeTableInOrder) {
  std::string expected;
  for (char code = 'A'; code <= 'Z'; ++code) {
    // The expected text comes from the same table the screen uses, so this test checks order,
    // completeness and row breaks, not the wording. Each description already begins with its code
    // letter.
    const std::string description(irregularDescription(code));
    if (description.empty()) continue;
    // The screen is 80 columns wide: K's description runs on to a second row.
    expected += description.size() > 80
                    ? description.substr(0, 80) + "\n" + description.substr(80) + "\n"
                    : description + "\n";
  }
  EXPECT_EQ(descriptionLines(withFlags("ABCDEFGHIJKLMNOPQRSTUVWXYZ")), expected);
}

}  // namespace
}  // namespace gamrec
