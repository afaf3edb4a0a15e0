// The second pass, second part: the supply-centre chart, year by year, with
// the outcome examination of every power in every row.
#pragma once

#include <string>

#include "platform/screen.h"
#include "reader/summary_file.h"
#include "record/game_record.h"

namespace gamrec {

// Counts the owner marks of one ownership-format line: `marks` marks from
// `firstColumn`, `step` columns apart, into centreCounts(row, ·). Gives false
// when a mark is neither an initial (a position's, in second-power variants),
// nor ".", nor one the variant allows.
bool countOwnershipLine(GameRecord& record, const std::string& line, long row, long firstColumn,
                        long step, long marks);

// Counts one count-format line (a mark and a two-digit count per power) into
// centreCounts(row, ·). Gives false on a mark that is not recognised.
bool countCountLine(GameRecord& record, const std::string& line, long row);

// Reads the chart from the summary file (positioned after the roster), fills
// in missing years, reads the continuation chart of boards whose centres do not
// fit on one line, shows every row and examines every power.
void readCentreChart(GameRecord& record, Screen& screen, SummaryFile& summary);

}  // namespace gamrec
