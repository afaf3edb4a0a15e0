/*
 * Writes a finished game record to a stream as plain lines whose meaning rests on their order
 * alone. Counts and mode values come ahead of the lists that depend on them, so adding, dropping
 * or moving a line shifts the meaning of what follows. The record is only read, and must already
 * be filled in.
 */
#include "output/game_file.h"

#include "textio/number_text.h"
#include "textio/printer.h"
#include "textio/text.h"

namespace gamrec {

void writeGameRecord(const GameRecord& r, std::ostream& out) {
  Printer file(out);
  auto text = [&](const std::string& value) { file.line({value}); };
  auto number = [&](float value) {
    file.number(value);
    file.endLine();
  };

  text(r.judgeGameName);
  if (r.judgeCode == "NNNN") {
    text("NNNN");
    text(r.fullName);
  } else {
    file.line({padToWidth(r.judgeCode, 10), "XX", r.fullName});
  }
  text(r.epNumber);
  text(r.bncNumber);
  file.line({r.variantCode, "XX", r.pressFlags, "XX", padToWidth(r.irregularText, 14), r.levelCode,
             r.presetPoints});

  // The roster can end early and lower the count, so it goes ahead of the names.
  if (r.variablePowerNames != 0) {
    number(static_cast<float>(r.powerCount));
    for (long p = 1; p <= r.powerCount; ++p) {
      text(r.powerName.at(p));
      text(r.powerInitial.at(p));
    }
  }
  if (r.secondPowerMode != 0) {
    // Here powerCount counts positions: 14 blocks paired in mode 1 give 7. A position without a
    // second power still gets its empty second line.
    for (long p = 1; p <= r.powerCount; ++p) {
      text(r.positionPowers.at(p, 1));
      text(r.positionPowers.at(p, 2));
    }
  }

  file.line({r.gameKind, "XX", printedNumber(r.victoryCentres)});
  number(static_cast<float>(r.masterListed));
  number(static_cast<float>(r.masterCount));
  for (long k = 1; k <= r.masterCount; ++k) {
    text(r.masterName.at(k));
    text(r.masterExtra.at(k));
    number(r.masterStartYear.at(k));
    number(r.masterEndYear.at(k));
  }
  file.line({r.endDate, "XX", r.startDate});
  text(r.finalSeason);
  text(r.finalYearText);
  text(r.resultLine);
  number(static_cast<float>(r.chartRowCount));

  for (long p = 1; p <= r.powerCount; ++p) number(static_cast<float>(r.playerCount.at(p)));
  for (long p = 1; p <= r.powerCount; ++p) {
    // Five lines per player, so three players of one power take 15.
    for (long k = 1; k <= r.playerCount.at(p); ++k) {
      text(r.playerName.at(k, p));
      text(r.playerExtra.at(k, p));
      number(r.playerStartYear.at(k, p));
      number(r.playerEndYear.at(k, p));
      file.line({r.playerOutcome.at(k, p), " ", r.resultTag});
    }
  }

  // With 7 powers a row takes 8 lines: its year, then the counts.
  for (long row = 1; row <= r.chartRowCount; ++row) {
    number(r.rowYears.at(row));
    for (long p = 1; p <= r.powerCount; ++p) number(r.centreCounts.at(row, p));
  }
  if (r.presetPoints == "1")
    for (long p = 1; p <= r.powerCount; ++p) number(r.powerPoints.at(p));
}

}  // namespace gamrec
