/*
 * Reads the name and the last phase by character position alone, counting from 1.
 */
#include "summary/heading.h"

#include "textio/text.h"

namespace gamrec {

namespace {
constexpr long kNameStart = 17;     // after "Summary of game "
constexpr long kThroughLength = 9;  // " through "
}  // namespace

std::string_view headingGameNameOf(std::string_view heading) {
  return withoutQuotes(midOf(heading, kNameStart, lengthToBlank(heading, kNameStart)));
}

std::string headingGameName(std::string_view heading) {
  return std::string(headingGameNameOf(heading));
}

HeadingPhase headingPhase(std::string_view heading) {
  // 'demo1' with its quotes is 7 characters, so the season stands at 17 + 7 + 9 = 33.
  const long season = kNameStart + lengthToBlank(heading, kNameStart) + kThroughLength;
  return {charAt(heading, season), mid(heading, season + 1, 4)};
}

}  // namespace gamrec
