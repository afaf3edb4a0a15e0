// How a field's text is cleaned: the same for the fields of a file and for
// the operator's answers.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace gamrec {

// Cleans a text as a plain field is cleaned: leading blanks, tabs and line feeds
// go; a text then opened by a double quote becomes what stands up to the next
// one; otherwise trailing blanks go.
std::string cleanField(std::string_view text);
void cleanFieldInPlace(std::string& text);
// The cleaned text as a part of `text`.
std::string_view cleanedPart(std::string_view text);
// The start of that cleaning, for the scans that read fields where they lie:
// whether a byte goes from the front of a field, and where the text begins past
// those bytes and the double quote after them, if there is one (`quoted`).
constexpr bool leadsField(char c) { return c == ' ' || c == '\t' || c == '\n'; }
struct CleanedStart {
  size_t at;
  bool quoted;
};
constexpr CleanedStart cleanedStart(std::string_view text) {
  size_t at = 0;
  while (at < text.size() && leadsField(text[at])) ++at;
  const bool quoted = at < text.size() && text[at] == '"';
  return {at + (quoted ? 1 : 0), quoted};
}

}  // namespace gamrec
