#include "summary/heading.h"

#include "textio/text.h"

namespace gamrec {

namespace {
constexpr long kNameStart = 17;     // after "Summary of game "
constexpr long kThroughLength = 9;  // " through "
}  // namespace

namespace {
// The game's name as it stands in the heading.
std::string_view nameIn(std::string_view heading) {
  if (kNameStart > static_cast<long>(heading.size())) return {};
  std::string_view word = heading.substr(static_cast<size_t>(kNameStart - 1),
                                         static_cast<size_t>(lengthToBlank(heading, kNameStart)));
  // Without its single quotes, as dropQuotes gives it.
  if (!word.starts_with('\'')) return word;
  return word.size() < 2 ? std::string_view() : word.substr(1, word.size() - 2);
}
}  // namespace

std::string headingGameName(std::string_view heading) { return std::string(nameIn(heading)); }

bool headingNames(std::string_view heading, std::string_view name) {
  return nameIn(heading) == name;
}

HeadingPhase headingPhase(std::string_view heading) {
  const long season = kNameStart + lengthToBlank(heading, kNameStart) + kThroughLength;
  return {charAt(heading, season), mid(heading, season + 1, 4)};
}

}  // namespace gamrec
