#include "textio/printer.h"

#include <string>

#include "record/ascii.h"
#include "textio/number_text.h"

namespace gamrec {

void Printer::write(std::string_view text) {
  if (screen_) {
    screen_->write(text);
    return;
  }
  // A line end or a Control-Z inside a value would move or end the lines that
  // readers count, so each is written as one blank.
  for (char c : text) file_->put(c == '\r' || c == '\n' || c == kControlZ ? ' ' : c);
  fileColumn_ += static_cast<int>(text.size());
}

void Printer::item(std::string_view text) {
  if (screen_ && column() > 0 && static_cast<long>(text.size()) > Screen::kWidth - column())
    endLine();
  write(text);
}

void Printer::number(float x) { item(printedNumber(x)); }

void Printer::zone() {
  const int target = 14 * (column() / 14 + 1) + 1;  // the next zone start, at least one blank away
  if (screen_ && target > Screen::kWidth - 14 + 1) {
    endLine();
    return;
  }
  if (column() + 1 < target) write(std::string(static_cast<size_t>(target - 1 - column()), ' '));
}

void Printer::tab(int k) {
  if (column() + 1 > k) endLine();
  if (column() + 1 < k) write(std::string(static_cast<size_t>(k - 1 - column()), ' '));
}

void Printer::endLine() {
  if (screen_) {
    screen_->endLine();
    return;
  }
  *file_ << "\r\n";
  fileColumn_ = 0;
}

void Printer::line(std::initializer_list<std::string_view> items) {
  for (std::string_view text : items) item(text);
  endLine();
}

}  // namespace gamrec
