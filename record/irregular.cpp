#include "record/irregular.h"

#include <array>

#include "record/ascii.h"

namespace gamrec {

namespace {

struct IrregularCode {
  char code;
  std::string_view description;
};

constexpr std::array kIrregularCodes{
    IrregularCode{'A', "A NMR (not significant)"},
    IrregularCode{'B', "B NMR (significant)"},
    IrregularCode{'C', "C Abandoned game"},
    IrregularCode{'D', "D Same-Site"},
    IrregularCode{'E', "E Any-Site"},
    IrregularCode{'F', "F Any-Site, but many players from Same-Site"},
    IrregularCode{'G', "G Reduced victory condition"},
    IrregularCode{'H', "H Variant not worth rating (in my opinion)"},
    IrregularCode{'I', "I Player returned to game as a second power, after being eliminated"},
    IrregularCode{'J', "J Player returned to game as a second power, without being eliminated"},
    IrregularCode{'K',
                  "K Player returned to game as a second power, without being eliminated "
                  "(mercy position)"},
    IrregularCode{'L', "L Player played two (or more) powers simultaneously"},
    IrregularCode{'M', "M Player played two (or more) powers simultaneously (mercy position)"},
    IrregularCode{'N', "N GM played in game he GMed"},
    IrregularCode{'O', "O Judge-keeper played in game on his own judge"},
    IrregularCode{'P', "P Players appear to have communicated in a gunboat game"},
    IrregularCode{'Q', "Q Computer program played a power"},
    IrregularCode{'R', "R Increased victory condition"},
    IrregularCode{'S', "S Player returned to game as GM after being eliminated"},
    IrregularCode{'T', "T GM imposed win or draw"},
    IrregularCode{'U', "U Two family members played in same game (no effect on game)"},
    IrregularCode{'V', "V Two family members played in same game (effected game)"},
    IrregularCode{'W', "W GM played in game he GMed (mercy position)"},
    IrregularCode{'X', "X Real Time Game"},
    IrregularCode{'Y', ""},
    IrregularCode{'Z', "Z Other problem that made game irregular"},
};

}  // namespace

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

void lettersToFlags(GameRecord& record, std::string_view letters) {
  // Upper-casing and trimming the copy first changes nothing: only letters count.
  for (char c : letters)
    if (char code = codeOf(c)) record.setFlag(code, 1);
}

bool allLettersFlagged(const GameRecord& record, std::string_view letters) {
  for (char c : letters)
    if (char code = codeOf(c); code != 0 && record.flag(code) != 1) return false;
  return true;
}

std::string flagsToLetters(const GameRecord& record) {
  std::string letters;
  for (const IrregularCode& row : kIrregularCodes)
    if (record.flag(row.code) == 1) letters += row.code;
  return letters;
}

}  // namespace gamrec
