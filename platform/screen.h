// The screen: an 80-column console on standard output. It keeps the column the
// cursor stands in and wraps a full row as a console does. In terminal mode it
// writes the escape sequences of a real console; in transcript mode (output to a
// pipe or file) it writes none, so a transcript reads like the dialogue.
#pragma once

#include <ostream>
#include <string_view>

namespace gamrec {

class Screen {
 public:
  static constexpr int kWidth = 80;

  Screen(std::ostream& out, bool terminal) : out_(out), terminal_(terminal) {}
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  bool terminal() const { return terminal_; }
  // Printable characters on the current row.
  int column() const { return column_; }

  // Shows `text` as the console would: every byte below 32 and the byte 127 as
  // "?", and a character that finds the row full first ends the row.
  void write(std::string_view text);
  void endLine();
  // Ends the row only when it holds something, so it never makes an empty row.
  void freshRow();
  // Clears the screen and puts the cursor on row 2, column 2.
  void clearHome();
  // n bell characters; they take no column.
  void bells(int n);
  // Shows an answer read from a non-terminal input as if it had been typed: the
  // line as read, wrapping at 80 columns, then a line end.
  void echo(std::string_view line);
  // The operator pressed Enter on a terminal: the terminal has moved the cursor
  // to the next row.
  void enterPressed() { column_ = 0; }

 private:
  std::ostream& out_;
  bool terminal_;
  int column_ = 0;
};

}  // namespace gamrec
