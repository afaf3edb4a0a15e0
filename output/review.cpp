#include "output/review.h"

#include "driver/run_end.h"
#include "textio/number_text.h"
#include "textio/readers.h"
#include "textio/text.h"
#include "varparm/irregular.h"
#include "varparm/reference_files.h"

namespace gamrec {

namespace {

constexpr int kWarningBells = 50;

void showPlayers(GameRecord& r, Screen& screen) {
  for (long k = 1; k <= r.masterCount; ++k)
    screen.line({"Master: ", r.masterName.at(k), " ", r.masterExtra.at(k)});
  for (long p = 1; p <= r.powerCount; ++p) {
    for (long k = 1; k <= r.playerCount.at(p); ++k) {
      std::string& outcome = r.playerOutcome(k, p);
      if (outcome.empty()) outcome = "Not significant";
      if (r.secondPowerMode == 0) {
        screen.item(r.powerName.at(p));
      } else {
        screen.item(r.positionPowers.at(p, 1));
        screen.item(r.positionPowers.at(p, 2));
      }
      screen.line({": ", r.playerName.at(k, p), " ", r.playerExtra.at(k, p)});
      screen.number(r.playerStartYear.at(k, p));
      screen.number(r.playerEndYear.at(k, p));
      screen.line({outcome, " ", r.resultTag});
    }
  }
  screen.line({r.resultLine});
  screen.endLine();
}

void showIrregularities(GameRecord& r, Screen& screen) {
  if (r.flag('E') == 1 && r.flag('F') == 1) r.irregularFlag('E') = 0;
  r.irregularText = flagsToLetters(r);
  if (!r.irregularText.empty()) {
    screen.line({"Irregular: ", r.irregularText});
    showDescriptionLines(r, screen);
    screen.endLine();
  }
  if (r.flag('A') == 1 && r.flag('B') == 0) {
    screen.bells(kWarningBells);
    screen.line({"NMR Not significant, should this be NMR significant (B)?"});
  }
}

void askJudge(GameRecord& r, Screen& screen, Console& console) {
  while (r.judgeCode.empty()) {
    screen.line({"Where was this game played?"});
    for (long i = 1; i <= r.judgeTableCount; ++i) {
      screen.item("   ");
      screen.item(r.judgeTableCode.at(i));
      screen.tab(10);
      screen.item(r.judgeTableName.at(i));
      screen.endLine();
    }
    screen.endLine();
    r.judgeCode = upper(askField(screen, console, ""));
    if (findJudge(r, r.judgeCode) == 0) {
      r.judgeCode = "";
      screen.line({"Invalid Entry"});
      screen.endLine();
    }
  }
}

void showJudge(const GameRecord& r, Screen& screen) {
  if (findJudge(r, r.judgeCode) == 0) {
    screen.bells(kWarningBells);
    screen.line({r.judgeCode, " isn't in list of Judges"});
    screen.endLine();
  } else {
    screen.line({"Judge: ", r.judgeCode});
  }
}

void showSettings(GameRecord& r, Screen& screen) {
  screen.line({r.pressLine});
  screen.item("Press: ");
  screen.item(r.pressFlags);
  if (!r.levelText.empty()) {
    screen.tab(20);
    screen.item("Level: ");
    screen.item(r.levelText);
  }
  screen.endLine();
  if (r.masterCount == 0) r.masterCount = 1;

  if (r.startDate.empty() || r.endDate.empty())
    throw RunEnd::halt({"Start or end date is missing"});
  screen.item("Started: ");
  screen.item(r.startDate);
  screen.tab(20);
  screen.line({"Ended: ", r.endDate});
  if (!r.fullName.empty()) screen.line({"Fullname: ", r.fullName});

  if (!r.epNumber.empty()) {
    screen.item("EP Number: ");
    screen.item(r.epNumber);
    screen.tab(20);
  }
  if (!r.bncNumber.empty()) {
    screen.line({"BNC/MNC: ", r.bncNumber});
  } else {
    screen.bells(kWarningBells);
    screen.line({"Warning:  No BNC/MNC Number"});
  }

  screen.item("Variant: ");
  screen.item(r.variantName);
  screen.zone();
  if (r.gameKind == "A")
    screen.endLine();
  else if (r.gameKind == "B")
    screen.line({"Press Gunboat"});
  else if (r.gameKind == "C")
    screen.line({"Non-Press Gunboat"});
  else if (r.gameKind == "G")
    screen.line({"Partial-Press Gunboat"});
  else if (r.gameKind == "F")
    screen.line({"Non-Press Gunboat Tournament"});
  screen.line({"Filename: ", r.gameName});
}

}  // namespace

void reviewGame(GameRecord& record, Screen& screen, Console& console, FileSystem& files) {
  showPlayers(record, screen);
  showIrregularities(record, screen);
  loadJudgeList(record, files);
  if (record.judgeCode.empty() && record.judgeTableCount < 1)
    throw RunEnd::error({"judge.h lists no judges"});
  askJudge(record, screen, console);
  showJudge(record, screen);
  showSettings(record, screen);
}

}  // namespace gamrec
