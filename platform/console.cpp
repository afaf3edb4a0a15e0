#include "platform/console.h"

#include <algorithm>

#include "record/ascii.h"

namespace gamrec {

std::optional<std::string> StreamConsole::readLine() {
  std::string line;
  // At a terminal, the end of input (Control-D) answers the question in hand
  // alone: the terminal is read again for the next.
  if (!needsEcho_ && in_.eof()) in_.clear();
  // A last line without a line end still counts; only no line at all is the end.
  if (!std::getline(in_, line)) return std::nullopt;
  const bool ended = !in_.eof();
  // Code 0 is as if it were not typed: input that holds nothing else after its
  // last line end has ended there.
  line.erase(std::remove(line.begin(), line.end(), '\0'), line.end());
  if (!ended && line.empty()) return std::nullopt;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  // The console's end of input, as Control-D is a terminal's.
  if (controlZEnds_ && line == std::string(1, kControlZ)) return std::nullopt;
  return line;
}

}  // namespace gamrec
