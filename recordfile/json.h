// A game record as one JSON object, for programs that would rather not count
// lines.
#pragma once

#include <string>

#include "record/game_record.h"

namespace gamrec {

// The fields that the game record file holds, as one JSON object in the file's
// order, keyed by the record's field names, followed by a line end. Numbers are
// JSON numbers with the value their printed number shows; judgeCode and
// irregularText lose their padding blanks. Texts are 8-bit: each byte becomes
// the character of the same number (0xE9 is U+00E9), and every byte below 32 or
// from 127 up is written as a \u escape, so the text is plain ASCII and the
// bytes can be had back exactly. powers, positionPowers and powerPoints are
// there only when the file has their blocks (variablePowerNames,
// secondPowerMode, presetPoints kPresetPoints).
std::string recordJson(const GameRecord& record);

}  // namespace gamrec
