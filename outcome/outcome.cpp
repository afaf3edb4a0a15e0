/*
 * Judges a power against one row of the centre chart at a time, then words the result.
 * examinePower relies on the result, participantsGiven and victory count that askDrawQuestions
 * settled, and gathers wonFlag, winnerText and survivorInitials in the record. buildResultSentence
 * reads these, so it comes after the last row.
 */
#include "outcome/outcome.h"

#include "record/forms.h"
#include "record/irregular.h"
#include "textio/number_text.h"
#include "textio/text.h"

namespace gamrec {

bool examinePower(GameRecord& r, long p, const ChartRow& row) {
  const long k = r.currentPlayer.at(p);
  const std::string yy = right(row.yearText, r.yearStep > 5 ? 4 : 2);
  // A row is final when the next one would pass finalYear; for a game ending in season S or U the
  // row before counts too, such as 1909 for 1910 with step 1.
  const bool finalRow =
      row.year + r.yearStep > r.finalYear ||
      (row.year == r.finalYear - r.yearStep && (r.finalSeason == "S" || r.finalSeason == "U"));
  const std::string& initial = r.powerInitial.at(p);
  const float centres = r.centreCounts.at(row.index, p);

  bool inDraw = false, soleWinner = false;
  if (finalRow && r.participantsGiven) {
    if (r.result.size() == 1 && r.result == initial) {
      soleWinner = true;
      r.wonFlag = true;
    } else if (r.result.size() > 1 && !initial.empty()) {
      inDraw = find(r.result, initial) > 0;
    }
  }

  std::string& outcome = r.playerOutcome(k, p);
  // Closes the old player's outcome and moves to the next; one call records one replacement, so
  // true asks for another call.
  if (r.playerEndYear.at(k, p) <= row.year && outcome.empty() && r.playerCount.at(p) > k) {
    outcome = "Repl " + yy + ":";
    ++r.currentPlayer[p];
    return true;
  }
  if (centres == 0 && outcome.empty() && row.year != r.startYear) outcome = "Elim " + yy + ":";
  // A result of several characters, such as a draw or ABA, rules out a win by centres; a win
  // overwrites an earlier outcome.
  if ((soleWinner && finalRow) || (centres >= r.victoryCentres && r.result.size() <= 1)) {
    outcome = "WIN:";
    r.wonFlag = true;
    r.winnerText = r.secondPowerMode != 0
                       ? trimRight(r.positionPowers.at(p, 1) + r.positionPowers.at(p, 2))
                       : initial;
  }
  if (finalRow && outcome.empty()) {
    outcome = inDraw ? "DRAW:" : "Surv:";
    r.survivorInitials += initial;
  }
  return false;
}

void buildResultSentence(GameRecord& r) {
  const std::string last = r.finalSeason + r.finalYearText;
  if (r.wonFlag) {
    r.resultLine = r.winnerText + " won in " + r.finalYearText;
    r.resultTag = r.resultLine;
  }
  if (r.resultLine.empty()) {
    if (r.participantsGiven) {
      r.resultLine = r.result + " draw in " + last;
      r.resultTag = r.resultLine;
    }
    if (r.flag(irregular::kAbandonedGame)) {
      r.resultLine = abandonedResultLine(last);
      r.resultTag = abandonedResultTag(last);
    }
    if (r.resultLine.empty()) {
      r.resultLine = r.survivorInitials + " survived " + last;
      r.resultTag = r.resultLine;
    }
  }
  // An override equal to the variant's count adds nothing; 17 against 18 adds the suffix and the
  // reduced-victory code.
  if (r.victoryCentresOverridden && r.variantVictoryCentres != r.victoryCentres) {
    const std::string suffix = " VC=" + trim(numberText(r.victoryCentres));
    r.resultLine += suffix;
    r.resultTag += suffix;
    r.setFlag(r.variantVictoryCentres > r.victoryCentres ? irregular::kReducedVictory
                                                         : irregular::kIncreasedVictory,
              true);
  }
}

}  // namespace gamrec
