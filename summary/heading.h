// The summary's heading, "Summary of game 'demo1' through F1902.": the game's
// name as the judge writes it, and the last phase the game was played through.
// The first pass takes the name from it; the second pass the name and the phase.
#pragma once

#include <string>
#include <string_view>

namespace gamrec {

// The words a heading begins with.
inline constexpr std::string_view kHeadingWord = "Summary of game";

// The functions below read `afterWord`, the heading's text after kHeadingWord.

// The word that starts at its second character, right after the blank,
// without its single quotes; seen where it stands, and as a copy.
std::string_view headingGameNameOf(std::string_view afterWord);
std::string headingGameName(std::string_view afterWord);

// The last phase: its one-letter season and the four characters of its year.
struct HeadingPhase {
  std::string season;
  std::string yearText;
};
// After the name's word come " through ", then the season and the year. A
// heading whose name holds a blank puts other characters there, which the
// caller's year check catches.
HeadingPhase headingPhase(std::string_view afterWord);

}  // namespace gamrec
