#include "platform/console.h"

namespace gamrec {

std::optional<std::string> StreamConsole::readLine() {
  std::string line;
  // A last line without a line end still counts; only no line at all is the end.
  if (!std::getline(in_, line)) return std::nullopt;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

}  // namespace gamrec
