// The game record file: a fixed order of lines, with no labels, that other
// programs read by counting lines.
#pragma once

#include <ostream>

#include "driver/game_record.h"

namespace gamrec {

// Writes the game record file's lines to `out`, each ended by CR LF. Pads the
// record's judgeCode (to 10, unless it is "NNNN") and irregularText (to 14) as
// they are written.
void writeGameRecord(GameRecord& record, std::ostream& out);

}  // namespace gamrec
