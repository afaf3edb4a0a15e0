// Helpers shared by the unit tests of every layer.
#pragma once

#include <gtest/gtest.h>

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

// The run end that `read` throws; fails the test when it throws none. (For
// tests: it reports through GoogleTest.)
template <typename Read>
RunEnd endOf(Read read) {
  if (std::optional<RunEnd> end = runEndOf(read)) return *end;
  ADD_FAILURE() << "the run did not end";
  return RunEnd(ExitStatus::kWritten, {});
}

// The text with its control bytes shown as <N>, so that a failing case can be
// read.
inline std::string visible(const std::string& t) {
  std::string s;
  for (unsigned char c : t) {
    if (c < 32 || c == 127) {
      s += "<" + std::to_string(c) + ">";
    } else {
      s += static_cast<char>(c);
    }
  }
  return s;
}

// The lines, each followed by `lineEnd`.
inline std::string joined(const std::vector<std::string>& lines, std::string_view lineEnd = "\n") {
  std::string text;
  for (const std::string& line : lines) (text += line) += lineEnd;
  return text;
}

}  // namespace gamrec
