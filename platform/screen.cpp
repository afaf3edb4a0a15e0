#include "platform/screen.h"

namespace gamrec {

void Screen::clearHome() {
  if (terminal_) {
    raw("\x1b[H\x1b[2J\x1b[2;2H");
    setColumn(1);
  } else {
    endLine();
    put(' ');
  }
}

void Screen::freshRow() {
  if (column() != 0) endLine();
}

void Screen::bells(int n) { raw(std::string(static_cast<size_t>(n), '\a')); }

void Screen::echo(std::string_view line) {
  for (char c : line) put(c);
  endLine();
}

}  // namespace gamrec
