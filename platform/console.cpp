#include "platform/console.h"

namespace gamrec {

std::optional<std::string> StreamConsole::readLine() {
  std::string line;
  if (!std::getline(in_, line)) {
    if (line.empty()) return std::nullopt;  // a last line without line end still counts
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

}  // namespace gamrec
