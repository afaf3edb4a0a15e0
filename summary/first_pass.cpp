#include "summary/first_pass.h"

#include <array>

#include "summary/dates.h"
#include "summary/header.h"
#include "summary/judge.h"
#include "summary/variant_name.h"
#include "textio/readers.h"
#include "textio/text.h"
#include "varparm/irregular.h"

namespace gamrec {

namespace {

using FieldTest = void (*)(PassContext&);

// The tests every field goes through, in this order. A value set by one test is
// seen by the tests after it on the same field.
constexpr std::array<FieldTest, 37> kFieldTests{
    senderTest,           // 1  "From " / "From:": judge from the mail address
    judgeLineTest,        // 2  "Judge:"
    summaryHeadingTest,   // 3  "Summary of game": the judge's name of the game
    fullNameTest,         // 4  "Fullname:"
    irregularTest,        // 5  "Irregular:"
    irregularFlagsTest,   // 6  letters of the irregularity text become flags
    headingEpNumberTest,  // 7  EP number inside a "Summary of game" field
    epHashTest,           // 8  "EP#"
    epColonTest,          // 9  "EP:"
    aolTest,              // 10 "AOL"
    afterVariantTest,     // 11 the field after a recognised "Variant:" field
    variantTest,          // 12 "Variant:"
    gunboatTest,          // 13 "Gunboat" right after the variant
    tournamentTest,       // 14 "Tournament" after the variant
    flagsTest,            // 15 "Flags:"
    pressTest,            // 16 "Press:"
    noPartialTest,        // 17 "No Partial"
    fakePartialTest,      // 18 "Partial" (fake partial press)
    startedTest,          // 19 "Started:"
    startTest,            // 20 "Start:"
    endedTest,            // 21 "Ended:"
    endTest,              // 22 "End:"
    gameStartedTest,      // 23 "GAME STARTED:" (trims the field)
    gameWonTest,          // 24 "GAME WON:" (trims the field)
    drawDeclaredTest,     // 25 "DRAW DECLARED:" (trims the field)
    gameTerminatedTest,   // 26 "GAME TERMINATED:" (trims the field)
    drawOrWinTest,        // 27 "Draw:" or "Win:"
    wonByTest,            // 28 "The game was won by "
    concessionTest,       // 29 concession sentences
    drawSentenceTest,     // 30 draw sentences (may read further fields)
    winningCentresTest,   // 31 "Winning Cent"
    shortNumberTest,      // 32 "BNC:", "MNC:", "MN:", "BN:"
    millerTest,           // 33 "Miller"
    boardmanTest,         // 34 "Boardman"
    accessTest,           // 35 "Access:"
    levelTest,            // 36 "Level:"
    pointsTest,           // 37 "Points:"
};

}  // namespace

void testField(PassContext& pass) {
  for (FieldTest test : kFieldTests) test(pass);
}

void runFirstPass(GameRecord& record, Screen& screen, InputFile& summary) {
  PassContext pass{record, screen, summary};
  do {
    record.summaryItem = readField(summary);
    testField(pass);
  } while (!summary.atEnd());
}

void finishHeaderFacts(GameRecord& r) {
  r.bncNumber = dropFinalStop(r.bncNumber);
  r.pressFlags = pressFlagsText(r);
  if (r.gameKind != "A" && r.partialPress == 1) r.gameKind = "G";
  if (r.tournament == 1) {
    if (r.gameKind == "A") r.gameKind = "D";
    else if (r.gameKind == "B") r.gameKind = "E";
    else if (r.gameKind == "C") r.gameKind = "F";
    else if (r.gameKind == "G") r.gameKind = "H";
  }
  // A kind or level left empty would shift the columns of the record file.
  if (r.gameKind.empty()) r.gameKind = " ";
  r.levelCode = levelCodeFor(r.levelText);
}

}  // namespace gamrec
