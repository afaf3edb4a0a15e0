// Irregularity codes: one letter A to Z each, with its description, and the
// operations between the letters of a text and the record's flags.
#pragma once

#include <string>
#include <string_view>

#include "record/game_record.h"

namespace gamrec {

// The description shown for a code ("C Abandoned game"); "" for Y, which has none.
std::string_view irregularDescription(char code);

// Sets the flag of every letter A-Z in `letters` (upper-cased first); other
// characters set nothing. Never clears a flag.
void lettersToFlags(GameRecord& record, std::string_view letters);
// Whether every letter of `letters` is already flagged, so that lettersToFlags
// would change nothing.
bool allLettersFlagged(const GameRecord& record, std::string_view letters);

// The letters of all set flags in alphabetical order ("ACH"), "" when none.
std::string flagsToLetters(const GameRecord& record);

}  // namespace gamrec
