/*
 * Breaks text into rows by counting characters in column_, which writes, line ends and clears all
 * keep in step with the output.
 */
#include "platform/screen.h"

#include <string>

namespace gamrec {

void Screen::write(std::string_view text) {
  for (char c : text) {
    // Wrapping waits for the 81st character, so 80 characters and endLine() give one line end.
    if (column_ >= kWidth) endLine();
    const unsigned char u = static_cast<unsigned char>(c);
    out_.put(u < 32 || u == 127 ? '?' : c);
    ++column_;
  }
}

void Screen::endLine() {
  out_.put('\n');
  column_ = 0;
}

void Screen::freshRow() {
  if (column_ != 0) endLine();
}

void Screen::clearHome() {
  if (terminal_) {
    out_ << "\x1b[H\x1b[2J\x1b[2;2H";
    column_ = 1;
  } else {
    endLine();
    write(" ");
  }
}

void Screen::bells(int n) { out_ << std::string(static_cast<size_t>(n > 0 ? n : 0), '\a'); }

void Screen::echo(std::string_view line) {
  write(line);
  endLine();
}

}  // namespace gamrec
