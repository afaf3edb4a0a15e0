#include "summary/heading.h"

#include "textio/text.h"

namespace gamrec {

namespace {
constexpr long kNameStart = 17;     // after "Summary of game "
constexpr long kThroughLength = 9;  // " through "
}  // namespace

std::string headingGameName(std::string_view heading) {
  return dropQuotes(mid(heading, kNameStart, lengthToBlank(heading, kNameStart)));
}

HeadingPhase headingPhase(std::string_view heading) {
  const long season = kNameStart + lengthToBlank(heading, kNameStart) + kThroughLength;
  return {charAt(heading, season), mid(heading, season + 1, 4)};
}

}  // namespace gamrec
