#include "recordfile/layout.h"

namespace gamrec {

std::string LayoutItem::text() const {
  std::string t(label);
  const std::string entry = std::to_string(k), power = std::to_string(p);
  switch (of) {
    case Of::kRecord:
      return t;
    case Of::kPower:
      return t + " power " + power;
    case Of::kPosition:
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
