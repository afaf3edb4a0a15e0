// The game record file: a fixed order of lines, with no labels, that other
// programs read by counting lines.
#pragma once

#include <ostream>

#include "record/game_record.h"

namespace gamrec {

// Writes the game record file's lines to `out`, each ended by CR LF, as
// recordfile/layout.h lays them out. A field written cut or padded to its
// columns (the judge code, the irregularity letters) keeps its own value in the
// record.
void writeGameRecord(const GameRecord& record, std::ostream& out);

}  // namespace gamrec
