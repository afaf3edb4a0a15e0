// Parts of a field as the tests take them, seen where they stand: the same
// texts as trim(fromChar(...)) and dropFinalStop give, without a copy, so that
// a test run on every such field of a long summary costs no allocation.
#pragma once

#include <string_view>

#include "textio/text.h"

namespace gamrec {

// The text from character p (1-based) of `field`, without blanks at either
// end; "" when p is past the end.
inline std::string_view trimmedFrom(std::string_view field, long p) {
  return trimmedOf(fromCharOf(field, p));
}

// Whether `text` is `word` but for the case of its letters a-z.
inline bool equalsAnyCase(std::string_view text, std::string_view word) {
  return text.size() == word.size() && startsWithAnyCase(text, word);
}

}  // namespace gamrec
