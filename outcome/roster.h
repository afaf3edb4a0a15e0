// The second pass, first part: the heading, the roster of masters and players
// with their replacements, persons listed in two slots, second-power
// positions, and the way on to the centre chart.
#pragma once

#include <string>
#include <string_view>

#include "platform/screen.h"
#include "reader/summary_file.h"
#include "record/game_record.h"
#include "textio/words.h"

namespace gamrec {

// A roster line split at runs of two or more blanks.
struct RosterColumns {
  std::string label;  // before the first run (the whole line when there is none)
  std::string name;   // between the first and the second run, trimmed
  std::string extra;  // after the second run, leading blanks removed
};
RosterColumns splitRosterLine(std::string_view line);

// Reads from the start of the reopened summary file up to the line that opens
// the centre chart ("Historical", or the variant's city chart heading), filling the
// roster fields. Ends the run at an unidentified country, after the roster when
// a person was in two slots with no covering flag, and when the heading's year
// lies before the variant's start.
void readRoster(GameRecord& record, Screen& screen, SummaryFile& summary);

// The words of the field that the roster begins after, looked for from the
// start of the file.
const Words& rosterHeading();

// The words that the lines between the roster and the chart matter by, when
// they begin with one (after their blanks): the chart's opening line and the
// press line that is shown.
const Words& linesBeforeTheChart();

}  // namespace gamrec
