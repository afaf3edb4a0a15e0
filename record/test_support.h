// Helpers shared by the unit tests of every layer.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "record/run_end.h"

namespace gamrec {

// The run end that `act` throws; nothing when it returns.
template <typename Act>
std::optional<RunEnd> runEndOf(Act&& act) {
  try {
    act();
  } catch (const RunEnd& end) {
    return end;
  }
  return std::nullopt;
}

// The lines, each followed by `lineEnd`.
inline std::string joined(const std::vector<std::string>& lines, std::string_view lineEnd = "\n") {
  std::string text;
  for (const std::string& line : lines) (text += line) += lineEnd;
  return text;
}

}  // namespace gamrec
