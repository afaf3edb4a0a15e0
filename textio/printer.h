// The printing rules shared by the screen and the game record file: items,
// print zones every 14 columns, the column tab, and line ends.
#pragma once

#include <ostream>
#include <string_view>

namespace gamrec {

class Printer {
 public:
  // The screen is 80 columns wide and shows control bytes of texts as "?";
  // an output file has no width limit, ends lines with CR LF, and writes a CR or
  // LF inside a value as one blank so that its line count stays fixed.
  enum class Kind { kScreen, kFile };

  Printer(std::ostream& out, Kind kind) : out_(out), kind_(kind) {}
  virtual ~Printer() = default;
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;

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
  int column() const { return column_; }

 protected:
  static constexpr int kScreenWidth = 80;
  // Writes one printable byte, wrapping the screen row at 80 columns.
  void put(char c);
  // Writes bytes that take no column (bells, escape sequences) unchanged.
  void raw(std::string_view bytes) { out_ << bytes; }
  void setColumn(int column) { column_ = column; }
  bool onScreen() const { return kind_ == Kind::kScreen; }

 private:
  std::ostream& out_;
  Kind kind_;
  int column_ = 0;
};

}  // namespace gamrec
