/*
 * Finds the cleaned part of a field as a view into the caller's bytes, which the string forms copy
 * or trim to.
 */
#include "textio/cleaning.h"

namespace gamrec {

std::string_view cleanedPart(std::string_view text) {
  // Most fields need nothing done.
  if (!text.empty() && text.back() != ' ' && text.front() != ' ' && text.front() != '\t' &&
      text.front() != '\n' && text.front() != '"')
    return text;
  const CleanedStart start = cleanedStart(text);
  text.remove_prefix(start.at);
  // Without a closing quote the rest stays whole, trailing blanks included.
  if (start.quoted) return text.substr(0, text.find('"'));
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

void cleanFieldInPlace(std::string& text) {
  const std::string_view part = cleanedPart(text);
  if (part.size() == text.size()) return;
  const size_t start = static_cast<size_t>(part.data() - text.data());
  // The tail goes first, while `start` still fits: ` "ab" c` has start 2 and size 2, so erase(4),
  // then erase(0, 2), leaves `ab`.
  text.erase(start + part.size());
  text.erase(0, start);
}

std::string cleanField(std::string_view text) { return std::string(cleanedPart(text)); }

}  // namespace gamrec
