// Irregularity codes: one letter A to Z each, with its description, and the
// operations between the letters of a text and the record's flags.
#pragma once

#include <string>
#include <string_view>

#include "record/game_record.h"

namespace gamrec {

// The codes that the tool sets or reads itself, by what they mean.
namespace irregular {
inline constexpr char kNmrNotSignificant = 'A';
inline constexpr char kNmrSignificant = 'B';
inline constexpr char kAbandonedGame = 'C';
inline constexpr char kSameSite = 'D';
inline constexpr char kAnySite = 'E';
inline constexpr char kAnySiteManySameSite = 'F';
inline constexpr char kReducedVictory = 'G';
inline constexpr char kNotWorthRating = 'H';
// A player who comes back as a second power, or plays two at once.
inline constexpr char kReturnedAfterElimination = 'I';
inline constexpr char kReturnedUneliminated = 'J';
inline constexpr char kReturnedUneliminatedMercy = 'K';
inline constexpr char kTwoPowers = 'L';
inline constexpr char kTwoPowersMercy = 'M';
// A master who also plays, or comes back as master.
inline constexpr char kMasterPlayed = 'N';
inline constexpr char kIncreasedVictory = 'R';
inline constexpr char kReturnedAsMaster = 'S';
inline constexpr char kMasterPlayedMercy = 'W';
}  // namespace irregular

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
