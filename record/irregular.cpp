/*
 * Holds the table of irregularity codes and translates between the letters of a text and the flags
 * of a GameRecord. Setting and checking flags read a character through the same helper, so the two
 * agree on what counts as a letter. The way back, from flags to letters, walks the table.
 */
#include "record/irregular.h"

#include <array>

#include "record/ascii.h"

namespace gamrec {

namespace {

// The description starts with the code's own letter, so the two have to change together.
struct IrregularCode {
  char code;
  std::string_view description;
};

// Keep the rows in order from A to Z, since flagsToLetters returns letters in row order. A code
// without a row could still be flagged but would not be listed; the row for Y, though its
// description is empty, keeps that flag listed.
constexpr std::array kIrregularCodes{
    IrregularCode{irregular::kNmrNotSignificant, "A NMR (not significant)"},
    IrregularCode{irregular::kNmrSignificant, "B NMR (significant)"},
    IrregularCode{irregular::kAbandonedGame, "C Abandoned game"},
    IrregularCode{irregular::kSameSite, "D Same-Site"},
    IrregularCode{irregular::kAnySite, "E Any-Site"},
    IrregularCode{irregular::kAnySiteManySameSite, "F Any-Site, but many players from Same-Site"},
    IrregularCode{irregular::kReducedVictory, "G Reduced victory condition"},
    IrregularCode{irregular::kNotWorthRating, "H Variant not worth rating (in my opinion)"},
    IrregularCode{irregular::kReturnedAfterElimination,
                  "I Player returned to game as a second power, after being eliminated"},
    IrregularCode{irregular::kReturnedUneliminated,
                  "J Player returned to game as a second power, without being eliminated"},
    IrregularCode{irregular::kReturnedUneliminatedMercy,
                  "K Player returned to game as a second power, without being eliminated "
                  "(mercy position)"},
    IrregularCode{irregular::kTwoPowers, "L Player played two (or more) powers simultaneously"},
    IrregularCode{irregular::kTwoPowersMercy,
                  "M Player played two (or more) powers simultaneously (mercy position)"},
    IrregularCode{irregular::kMasterPlayed, "N GM played in game he GMed"},
    IrregularCode{'O', "O Judge-keeper played in game on his own judge"},
    IrregularCode{'P', "P Players appear to have communicated in a gunboat game"},
    IrregularCode{'Q', "Q Computer program played a power"},
    IrregularCode{irregular::kIncreasedVictory, "R Increased victory condition"},
    IrregularCode{irregular::kReturnedAsMaster,
                  "S Player returned to game as GM after being eliminated"},
    IrregularCode{'T', "T GM imposed win or draw"},
    IrregularCode{'U', "U Two family members played in same game (no effect on game)"},
    IrregularCode{'V', "V Two family members played in same game (effected game)"},
    IrregularCode{irregular::kMasterPlayedMercy, "W GM played in game he GMed (mercy position)"},
    IrregularCode{'X', "X Real Time Game"},
    IrregularCode{'Y', ""},
    IrregularCode{'Z', "Z Other problem that made game irregular"},
};

}  // namespace

// Compares exactly: 'a' finds no row and gives an empty view, just as 'Y' does.
std::string_view irregularDescription(char code) {
  for (const IrregularCode& row : kIrregularCodes)
    if (row.code == code) return row.description;
  return {};
}

namespace {
// The code a character of an irregularity text names: its letter upper-cased,
// or 0 for anything but a letter.
char codeOf(char c) { return isAsciiLetter(c) ? asciiUpper(c) : 0; }
}  // namespace

// " z " sets Z alone: the blanks give code 0 and are passed over, and 'z' gives 'Z'.
void lettersToFlags(GameRecord& record, std::string_view letters) {
  // Upper-casing and trimming the copy first changes nothing: only letters count.
  for (char c : letters)
    if (char code = codeOf(c)) record.setFlag(code, true);
}

// Characters that are no letters are passed over, so an empty text gives true. With A and C set,
// "a, c" gives true and "AB" gives false at the B.
bool allLettersFlagged(const GameRecord& record, std::string_view letters) {
  for (char c : letters)
    if (char code = codeOf(c); code != 0 && !record.flag(code)) return false;
  return true;
}

std::string flagsToLetters(const GameRecord& record) {
  std::string letters;
  // With H, C and A set in that order, the walk still meets A, C and H in turn and gives "ACH".
  for (const IrregularCode& row : kIrregularCodes)
    if (record.flag(row.code)) letters += row.code;
  return letters;
}

}  // namespace gamrec
