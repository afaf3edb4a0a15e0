#include "textio/printer.h"

#include "textio/number_text.h"

namespace gamrec {

void Printer::put(char c) {
  if (onScreen()) {
    if (column_ >= kScreenWidth) endLine();
    unsigned char u = static_cast<unsigned char>(c);
    if (u < 32 || u == 127) c = '?';
  } else if (c == '\r' || c == '\n') {
    c = ' ';
  }
  out_.put(c);
  ++column_;
}

void Printer::item(std::string_view text) {
  if (onScreen() && column_ > 0 && static_cast<long>(text.size()) > kScreenWidth - column_)
    endLine();
  for (char c : text) put(c);
}

void Printer::number(float x) { item(printedNumber(x)); }

void Printer::zone() {
  int target = 14 * (column_ / 14 + 1) + 1;  // the next zone start, at least one blank away
  if (onScreen() && target > kScreenWidth - 14 + 1) {
    endLine();
    return;
  }
  while (column_ + 1 < target) put(' ');
}

void Printer::tab(int k) {
  if (column_ + 1 > k) endLine();
  while (column_ + 1 < k) put(' ');
}

void Printer::endLine() {
  out_ << (onScreen() ? "\n" : "\r\n");
  column_ = 0;
}

void Printer::line(std::initializer_list<std::string_view> items) {
  for (std::string_view text : items) item(text);
  endLine();
}

}  // namespace gamrec
