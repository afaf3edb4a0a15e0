// The summary's heading, "Summary of game 'demo1' through F1902.": the game's
// name as the judge writes it, and the last phase the game was played through.
// The first pass takes the name from it; the second pass the name and the phase.
#pragma once

#include <string>
#include <string_view>

namespace gamrec {

// The word that starts at character 17, right after "Summary of game ", without
// its single quotes; seen where it stands, and as a copy.
std::string_view headingGameNameOf(std::string_view heading);
std::string headingGameName(std::string_view heading);

// The last phase: its one-letter season and the four characters of its year.
struct HeadingPhase {
  std::string season;
  std::string yearText;
};
// After the name's word of n characters come " through " (9 characters), then
// the season at character 17 + n + 9 and the year from 17 + n + 10. A heading
// whose name holds a blank puts other characters there, which the caller's
// year check catches.
HeadingPhase headingPhase(std::string_view heading);

}  // namespace gamrec
