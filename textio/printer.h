// The printing rules, the same on the screen and in the game record file:
// items, print zones every 14 columns, the column tab, number items and line
// ends. A printer on the screen keeps the 80-column rules; a printer on a file
// has no width, ends lines with CR LF and writes a CR, an LF or a Control-Z
// (which readers take for the end of the file) inside a value as one blank, so
// that the file's line count stays fixed.
#pragma once

#include <initializer_list>
#include <ostream>
#include <string_view>

#include "platform/screen.h"

namespace gamrec {

class Printer {
 public:
  // The screen keeps the column, so any number of printers may share it.
  explicit Printer(Screen& screen) : screen_(&screen) {}
  explicit Printer(std::ostream& file) : file_(&file) {}

  // One text item. On the screen an item longer than what is left of the row
  // starts a new row unless the row is still empty.
  void item(std::string_view text);
  // A number item: its printed number (number text and one blank).
  void number(float x);
  // The zone separator: blanks up to the next zone start (columns 1, 15, 29, ...),
  // at least one; on the screen the row ends instead when the next zone would
  // start at column 71 or later.
  void zone();
  // Blanks up to column k; when the row is already past it, a line end first.
  void tab(int k);
  // Ends the current line.
  void endLine();
  // Prints the items, then ends the line.
  void line(std::initializer_list<std::string_view> items);

  // Printable characters written since the last line end.
  int column() const { return screen_ ? screen_->column() : fileColumn_; }

 private:
  void write(std::string_view text);

  Screen* screen_ = nullptr;
  std::ostream* file_ = nullptr;
  int fileColumn_ = 0;
};

}  // namespace gamrec
