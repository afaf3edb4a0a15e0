/*
 * Words the descriptions of parts, lines and values that the reader puts into its fault messages
 * and findings.
 */
#include "recordfile/layout.h"

namespace gamrec {

std::string LinePart::shownLabel() const {
  std::string shown(label);
  // Only the first "{}" is filled in; a label without one is returned unchanged.
  if (const size_t at = shown.find("{}"); at != std::string::npos)
    shown.replace(at, 2, std::to_string(width));
  return shown;
}

std::string CompoundLine::description() const {
  std::string text = std::string(name) + " (";
  // Comparing addresses spots the first part, which takes no comma before it.
  for (const LinePart& part : parts)
    text += (&part == &parts.front() ? "" : ", ") + part.shownLabel();
  text += ")";
  if (!alone.empty()) text += " or \"" + std::string(alone) + "\"";
  return text;
}

std::string LayoutItem::text() const {
  std::string t(label);
  const std::string entry = std::to_string(k), power = std::to_string(p);
  switch (of) {
    case Of::kRecord:
      return t;
    case Of::kPower:
      return t + " power " + power;
    case Of::kPosition:
      // The power is left out because the label already says "first power of" or "second power
      // of".
      return t + " position " + entry;
    case Of::kMaster:
      return t + " master " + entry;
    case Of::kPlayer:
      return t + " player " + entry + " of power " + power;
    case Of::kChartRow:
      return t + " chart row " + entry;
    case Of::kRowPower:
      return t + " power " + power + " in chart row " + entry;
  }
  return t;
}

}  // namespace gamrec
