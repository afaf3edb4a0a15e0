// Parts of a field as the tests take them, seen where they stand: the same
// texts as trim(fromChar(...)) and dropFinalStop give, without a copy, so that
// a test run on every such field of a long summary costs no allocation.
#pragma once

#include <string>
#include <string_view>

#include "textio/text.h"

namespace gamrec {

// The text from character p (1-based) of `field`, without blanks at either
// end; "" when p is past the end.
inline std::string_view trimmedFrom(std::string_view field, long p) {
  if (p < 1 || p > static_cast<long>(field.size())) return {};
  field.remove_prefix(static_cast<size_t>(p - 1));
  const size_t first = field.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return field.substr(first, field.find_last_not_of(' ') - first + 1);
}

// The n characters of `field` from character p (1-based), as mid() gives
// them; "" when p lies outside it.
inline std::string_view midOf(std::string_view field, long p, long n) {
  if (p < 1 || n < 0 || p > static_cast<long>(field.size())) return {};
  return field.substr(static_cast<size_t>(p - 1), static_cast<size_t>(n));
}

// Whether `text` is `word` but for the case of its letters a-z.
inline bool equalsAnyCase(std::string_view text, std::string_view word) {
  return text.size() == word.size() && startsWithAnyCase(text, word);
}

// Makes `into` hold `text` with its letters a-z in capitals, as upper() gives
// it, in the storage it has.
inline void assignUpper(std::string& into, std::string_view text) {
  into.assign(text);
  for (char& c : into)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
}

// `text` without one final stop.
inline std::string_view withoutFinalStop(std::string_view text) {
  if (text.ends_with('.')) text.remove_suffix(1);
  return text;
}

}  // namespace gamrec
