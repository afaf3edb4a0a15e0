/*
 * Fills the gaps in a game record, shows it on the screen and settles its judge code.
 * completeRecord is the one function here that changes the record, and it has to run first for the
 * filled outcomes and the irregularity letters to appear. chooseJudge then shows players and
 * irregularities and gets the code, and showJudgeAndSettings shows the rest; reviewGame runs these
 * two in that order. The record is const to them, so a code typed by the user reaches the caller
 * only as a return value.
 */
#include "review/review.h"

#include "reader/readers.h"
#include "record/game_kind.h"
#include "record/irregular.h"
#include "record/run_end.h"
#include "textio/number_text.h"
#include "textio/printer.h"
#include "textio/prompt.h"
#include "textio/text.h"
#include "varparm/reference_files.h"

namespace gamrec {

namespace {

constexpr int kWarningBells = 50;

void showPlayers(const GameRecord& r, Screen& screen) {
  Printer out(screen);
  // A roster without a master is filed with one empty master group, which is
  // not shown.
  if (r.masterListed != 0)
    for (long k = 1; k <= r.masterCount; ++k)
      out.line({"Master: ", r.masterName.at(k), " ", r.masterExtra.at(k)});
  for (long p = 1; p <= r.powerCount; ++p) {
    for (long k = 1; k <= r.playerCount.at(p); ++k) {
      // In mode 2 only the first position has a second power, so the second item can be empty.
      if (r.secondPowerMode == 0) {
        out.item(r.powerName.at(p));
      } else {
        out.item(r.positionPowers.at(p, 1));
        out.item(r.positionPowers.at(p, 2));
      }
      out.line({": ", r.playerName.at(k, p), " ", r.playerExtra.at(k, p)});
      out.number(r.playerStartYear.at(k, p));
      out.number(r.playerEndYear.at(k, p));
      // The tag is shared by all players: "DRAW:" with the tag "AE draw in F1902" shows as "DRAW:
      // AE draw in F1902".
      out.line({r.playerOutcome.at(k, p), " ", r.resultTag});
    }
  }
  out.line({r.resultLine});
  out.endLine();
}

}  // namespace

void showDescriptionLines(const GameRecord& record, Screen& screen) {
  Printer out(screen);
  // Goes by the flags, not irregularText, so lines come in letter order; a set flag without a
  // description is skipped.
  for (char code = 'A'; code <= 'Z'; ++code)
    if (record.flag(code) && !irregularDescription(code).empty())
      out.line({irregularDescription(code)});
}

namespace {

void showIrregularities(const GameRecord& r, Screen& screen) {
  Printer out(screen);
  if (!r.irregularText.empty()) {
    out.line({"Irregular: ", r.irregularText});
    showDescriptionLines(r, screen);
    out.endLine();
  }
  // Only a warning: the flags stay as they are and the review goes on.
  if (r.flag(irregular::kNmrNotSignificant) && !r.flag(irregular::kNmrSignificant)) {
    screen.bells(kWarningBells);
    out.line({"NMR Not significant, should this be NMR significant (B)?"});
  }
}

// Asks until the answer is a code of the judge list.
std::string askJudge(const ReferenceList& judges, Screen& screen, Console& console) {
  Printer out(screen);
  std::string code;
  while (code.empty()) {
    out.line({"Where was this game played?"});
    for (const ReferenceList::Entry& judge : judges.entries) {
      out.item("   ");
      out.item(judge.code);
      out.tab(10);
      out.item(judge.name);
      out.endLine();
    }
    out.endLine();
    code = upper(askField(screen, console, ""));
    // Clearing the code keeps the loop going, so the whole list is shown again. The answer was
    // upper-cased first, so "ustr" finds "USTR".
    if (!judges.find(code)) {
      code = "";
      out.line({"Invalid Entry"});
      out.endLine();
    }
  }
  return code;
}

void showJudge(const ReferenceList& judges, const std::string& code, Screen& screen) {
  Printer out(screen);
  // An unlisted code from the record is reported but still kept as the choice.
  if (!judges.find(code)) {
    screen.bells(kWarningBells);
    out.line({code, " isn't in list of Judges"});
    out.endLine();
  } else {
    out.line({"Judge: ", code});
  }
}

void showSettings(const GameRecord& r, Screen& screen) {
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

  // Both dates are required; without either one the run ends here, after the press line is already
  // on the screen.
  if (r.startDate.empty() || r.endDate.empty())
    throw RunEnd::halt({"Start or end date is missing"});
  out.item("Started: ");
  out.item(r.startDate);
  out.tab(20);
  out.line({"Ended: ", r.endDate});
  if (!r.fullName.empty()) out.line({"Fullname: ", r.fullName});

  // Leaves the line open, so the BNC number or its warning lands beside the EP number.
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
  out.zone();
  if (const std::optional<std::string_view> kind = kindShown(r.gameKind)) out.line({*kind});
  out.line({"Filename: ", r.gameName});
}

}  // namespace

void completeRecord(GameRecord& record) {
  for (long p = 1; p <= record.powerCount; ++p)
    for (long k = 1; k <= record.playerCount.at(p); ++k)
      if (record.playerOutcome.at(k, p).empty()) record.playerOutcome(k, p) = "Not significant";
  // The record file needs one master group even when it is empty; masterListed stays 0, which
  // keeps that group off the screen.
  if (record.masterCount == 0) record.masterCount = 1;
  // When both flags are set, only kAnySiteManySameSite is kept.
  if (record.flag(irregular::kAnySite) && record.flag(irregular::kAnySiteManySameSite))
    record.setFlag(irregular::kAnySite, false);
  // Must follow the flag change above, or the letters would still include the dropped flag.
  record.irregularText = flagsToLetters(record);
}

JudgeChoice chooseJudge(const GameRecord& record, Screen& screen, Console& console,
                        FileSystem& files, const ReadOptions& reading) {
  showPlayers(record, screen);
  showIrregularities(record, screen);
  JudgeChoice choice{record.judgeCode, loadJudgeList(files, reading)};
  // An empty list is fatal only when the user has to be asked, since askJudge could then never
  // accept an answer.
  if (record.judgeCode.empty() && choice.judges.entries.empty())
    throw RunEnd::error({"judge.h lists no judges"});
  if (choice.code.empty()) choice.code = askJudge(choice.judges, screen, console);
  return choice;
}

void showJudgeAndSettings(const GameRecord& record, const JudgeChoice& judge, Screen& screen) {
  showJudge(judge.judges, judge.code, screen);
  showSettings(record, screen);
}

std::string reviewGame(const GameRecord& record, Screen& screen, Console& console,
                       FileSystem& files, const ReadOptions& reading) {
  const JudgeChoice judge = chooseJudge(record, screen, console, files, reading);
  showJudgeAndSettings(record, judge, screen);
  return judge.code;
}

}  // namespace gamrec
