/*
 * Cuts the name and last phase out of a heading by position, counting from 1.
 */
#include "summary/heading.h"

#include "textio/text.h"

namespace gamrec {

namespace {
constexpr long kNameStart = 2;  // after the blank that follows the heading's words
constexpr std::string_view kThrough = " through ";
}  // namespace

std::string_view headingGameNameOf(std::string_view afterWord) {
  return withoutQuotes(midOf(afterWord, kNameStart, lengthToBlank(afterWord, kNameStart)));
}

std::string headingGameName(std::string_view afterWord) {
  return std::string(headingGameNameOf(afterWord));
}

HeadingPhase headingPhase(std::string_view afterWord) {
  // For " 'demo1' through F1902." the name with its quotes is 7 long, so the season stands at 2 +
  // 7 + 9 = 18 and the year from 19.
  const long season =
      kNameStart + lengthToBlank(afterWord, kNameStart) + static_cast<long>(kThrough.size());
  return {charAt(afterWord, season), mid(afterWord, season + 1, 4)};
}

}  // namespace gamrec
