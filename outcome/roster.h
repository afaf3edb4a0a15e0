// The second pass, first part: the heading, the roster of masters and players
// with their replacements, persons listed in two slots, second-power
// positions, and the way on to the centre chart.
#pragma once

#include <string>
#include <string_view>

#include "platform/input_file.h"
#include "platform/screen.h"
#include "record/game_record.h"
#include "textio/skip.h"

namespace gamrec {

// A roster line split at runs of two or more blanks.
struct RosterColumns {
  std::string label;  // before the first run (the whole line when there is none)
  std::string name;   // between the first and the second run, trimmed
  std::string extra;  // after the second run, leading blanks removed
};
RosterColumns splitRosterLine(std::string_view line);

// Reads from the start of the reopened summary file up to the line that opens
// the centre chart ("Historical", or "Historical City" for pw002A), filling the
// roster fields. Ends the run at an unidentified country, after the roster when
// a person was in two slots with no covering flag, and when the heading's year
// lies before the variant's start. `before`, when given, holds what an earlier
// reading of the file learned of the lines between the roster and the chart.
void readRoster(GameRecord& record, Screen& screen, InputFile& summary,
                const PlainLines* before = nullptr);

// What an earlier reading of the summary can learn for readRoster: the lines
// between the roster and the chart matter only when they begin with these.
inline PlainLines linesBeforeTheChart() { return PlainLines("Historical", "Press:"); }

}  // namespace gamrec
