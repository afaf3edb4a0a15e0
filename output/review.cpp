/*
 * Shows a game record on the screen for checking, completing it on the way. reviewGame runs the
 * steps in order: players, irregularities, judge, then settings. The steps share the one record
 * and change it: blank outcomes, the irregularity letters, a missing judge code and a zero master
 * count are filled in. The judge list has to be loaded before the judge steps, which look codes up
 * in it. A review can end early by throwing RunEnd.
 */
#include "output/review.h"

#include "record/irregular.h"
#include "record/run_end.h"
#include "textio/number_text.h"
#include "textio/printer.h"
#include "textio/readers.h"
#include "textio/text.h"
#include "varparm/reference_files.h"

namespace gamrec {

namespace {

constexpr int kWarningBells = 50;

void showPlayers(GameRecord& r, Screen& screen) {
  Printer out(screen);
  for (long k = 1; k <= r.masterCount; ++k)
    out.line({"Master: ", r.masterName.at(k), " ", r.masterExtra.at(k)});
  for (long p = 1; p <= r.powerCount; ++p) {
    for (long k = 1; k <= r.playerCount.at(p); ++k) {
      std::string& outcome = r.playerOutcome(k, p);
      // The reference points into the record, so this text stays there after the review and is not
      // just shown.
      if (outcome.empty()) outcome = "Not significant";
      if (r.secondPowerMode == 0) {
        out.item(r.powerName.at(p));
      } else {
        out.item(r.positionPowers.at(p, 1));
        out.item(r.positionPowers.at(p, 2));
      }
      out.line({": ", r.playerName.at(k, p), " ", r.playerExtra.at(k, p)});
      out.number(r.playerStartYear.at(k, p));
      out.number(r.playerEndYear.at(k, p));
      out.line({outcome, " ", r.resultTag});
    }
  }
  out.line({r.resultLine});
  out.endLine();
}

}  // namespace

// Goes through the codes in alphabetical order and skips a set flag that has no description.
void showDescriptionLines(const GameRecord& record, Screen& screen) {
  Printer out(screen);
  for (char code = 'A'; code <= 'Z'; ++code)
    if (record.flag(code) != 0 && !irregularDescription(code).empty())
      out.line({irregularDescription(code)});
}

namespace {

void showIrregularities(GameRecord& r, Screen& screen) {
  Printer out(screen);
  // F takes the place of E when both are set. This has to come before the letters are built, so
  // that the text and the descriptions leave E out.
  if (r.flag('E') == 1 && r.flag('F') == 1) r.setFlag('E', 0);
  r.irregularText = flagsToLetters(r);
  if (!r.irregularText.empty()) {
    out.line({"Irregular: ", r.irregularText});
    showDescriptionLines(r, screen);
    out.endLine();
  }
  if (r.flag('A') == 1 && r.flag('B') == 0) {
    screen.bells(kWarningBells);
    out.line({"NMR Not significant, should this be NMR significant (B)?"});
  }
}

void askJudge(GameRecord& r, Screen& screen, Console& console) {
  Printer out(screen);
  // A code already in the record skips the question, even one missing from the list; showJudge
  // then warns about it but keeps it.
  while (r.judgeCode.empty()) {
    out.line({"Where was this game played?"});
    for (long i = 1; i <= r.judgeTableCount; ++i) {
      out.item("   ");
      out.item(r.judgeTableCode.at(i));
      out.tab(10);
      out.item(r.judgeTableName.at(i));
      out.endLine();
    }
    out.endLine();
    r.judgeCode = upper(askField(screen, console, ""));
    // Clearing a refused code is what makes the loop ask again.
    if (findJudge(r, r.judgeCode) == 0) {
      r.judgeCode = "";
      out.line({"Invalid Entry"});
      out.endLine();
    }
  }
}

void showJudge(const GameRecord& r, Screen& screen) {
  Printer out(screen);
  if (findJudge(r, r.judgeCode) == 0) {
    screen.bells(kWarningBells);
    out.line({r.judgeCode, " isn't in list of Judges"});
    out.endLine();
  } else {
    out.line({"Judge: ", r.judgeCode});
  }
}

void showSettings(GameRecord& r, Screen& screen) {
  Printer out(screen);
  out.line({r.pressLine});
  out.item("Press: ");
  out.item(r.pressFlags);
  if (!r.levelText.empty()) {
    out.tab(20);
    out.item("Level: ");
    out.item(r.levelText);
  }
  out.endLine();
  // showPlayers has already run, so a count raised here adds no blank Master line to the screen.
  if (r.masterCount == 0) r.masterCount = 1;

  // Both dates are required: the review halts here, after the press and level have been shown.
  if (r.startDate.empty() || r.endDate.empty())
    throw RunEnd::halt({"Start or end date is missing"});
  out.item("Started: ");
  out.item(r.startDate);
  out.tab(20);
  out.line({"Ended: ", r.endDate});
  if (!r.fullName.empty()) out.line({"Fullname: ", r.fullName});

  // The EP number leaves its line open, and either branch below ends it, so the BNC/MNC text or
  // the warning follows on the same line.
  if (!r.epNumber.empty()) {
    out.item("EP Number: ");
    out.item(r.epNumber);
    out.tab(20);
  }
  if (!r.bncNumber.empty()) {
    out.line({"BNC/MNC: ", r.bncNumber});
  } else {
    screen.bells(kWarningBells);
    out.line({"Warning:  No BNC/MNC Number"});
  }

  out.item("Variant: ");
  out.item(r.variantName);
  // Kind A has no label, so its branch only ends the line.
  out.zone();
  if (r.gameKind == "A")
    out.endLine();
  else if (r.gameKind == "B")
    out.line({"Press Gunboat"});
  else if (r.gameKind == "C")
    out.line({"Non-Press Gunboat"});
  else if (r.gameKind == "G")
    out.line({"Partial-Press Gunboat"});
  else if (r.gameKind == "F")
    out.line({"Non-Press Gunboat Tournament"});
  out.line({"Filename: ", r.gameName});
}

}  // namespace

void reviewGame(GameRecord& record, Screen& screen, Console& console, FileSystem& files) {
  showPlayers(record, screen);
  showIrregularities(record, screen);
  loadJudgeList(record, files);
  // Checked before askJudge, whose loop ends only on a code that findJudge accepts and would have
  // no choices to offer. A record that already has a code goes on even with an empty list.
  if (record.judgeCode.empty() && record.judgeTableCount < 1)
    throw RunEnd::error({"judge.h lists no judges"});
  askJudge(record, screen, console);
  showJudge(record, screen);
  showSettings(record, screen);
}

}  // namespace gamrec
