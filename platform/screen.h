// The screen: an 80-column console model on standard output. In terminal mode it
// writes the escape sequences of a real console; in transcript mode (output to a
// pipe or file) it writes none, so a transcript reads like the dialogue.
#pragma once

#include <ostream>
#include <string_view>

#include "textio/printer.h"

namespace gamrec {

class Screen : public Printer {
 public:
  Screen(std::ostream& out, bool terminal) : Printer(out, Kind::kScreen), terminal_(terminal) {}

  bool terminal() const { return terminal_; }

  // Clears the screen and puts the cursor on row 2, column 2.
  void clearHome();
  // Ends the row only when it holds something, so it never makes an empty row.
  void freshRow();
  // n bell characters; they take no column.
  void bells(int n);
  // Shows an answer read from a non-terminal input as if it had been typed: the
  // line as read, wrapping at 80 columns, then a line end.
  void echo(std::string_view line);
  // The operator pressed Enter on a terminal: the terminal has moved the cursor
  // to the next row.
  void enterPressed() { setColumn(0); }

 private:
  bool terminal_;
};

}  // namespace gamrec
