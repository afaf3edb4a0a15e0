// The game record file: a fixed order of lines, with no labels, that other
// programs read by counting lines.
#pragma once

#include <ostream>

#include "record/game_record.h"

namespace gamrec {

// Writes the game record file's lines to `out`, each ended by CR LF. The judge
// code (unless it is "NNNN") is written cut or padded to 10 characters and the
// irregularity letters to 14; the record keeps its own values.
void writeGameRecord(const GameRecord& record, std::ostream& out);

}  // namespace gamrec
