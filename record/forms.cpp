/*
 * Checks yymm dates and builds the two texts for an abandoned game from fixed prefixes, so that a
 * result line becomes its tag by swapping one prefix for the other.
 */
#include "record/forms.h"

#include <algorithm>

#include "record/ascii.h"

namespace gamrec {

namespace {
constexpr std::string_view kAbandonedLine = "Game abandoned in ";
constexpr std::string_view kAbandonedTag = "Abandoned in ";
}  // namespace

bool isYymm(std::string_view date) {
  // The size test comes first, so that the month digits can be indexed below; "9513" passes here
  // and fails on month 13.
  if (date.size() != 4 || !std::all_of(date.begin(), date.end(), isAsciiDigit)) return false;
  const int month = (date[2] - '0') * 10 + (date[3] - '0');
  return month >= 1 && month <= 12;
}

std::string abandonedResultLine(std::string_view phase) {
  return std::string(kAbandonedLine) + std::string(phase);
}

std::string abandonedResultTag(std::string_view phase) {
  return std::string(kAbandonedTag) + std::string(phase);
}

std::optional<std::string> abandonedTagFor(std::string_view resultLine) {
  if (!resultLine.starts_with(kAbandonedLine)) return std::nullopt;
  return abandonedResultTag(resultLine.substr(kAbandonedLine.size()));
}

}  // namespace gamrec
