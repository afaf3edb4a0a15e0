#include "platform/screen.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/fakes.h"

namespace gamrec {
namespace {

std::string chars(int n) { return std::string(static_cast<size_t>(n), 'x'); }

// In transcript mode no escape sequence is ever written: clearing the screen and
// placing the cursor at row 2, column 2 show as one line end and one blank.
TEST(Screen, TranscriptClearHome) {
  CapturedScreen captured;
  Screen& screen = captured.screen();
  screen.write("before");
  screen.clearHome();
  EXPECT_EQ(screen.column(), 1);
  screen.write("Game :? ");
  EXPECT_EQ(captured.text(), "before\n Game :? ");
}

TEST(Screen, TerminalClearHome) {
  std::ostringstream out;
  Screen screen(out, true);
  screen.clearHome();
  EXPECT_EQ(out.str(), "\x1b[H\x1b[2J\x1b[2;2H");
  // The cursor stands in column 2, so 79 columns are left on the row.
  EXPECT_EQ(screen.column(), 1);
  screen.write(chars(79));
  screen.write("y");
  EXPECT_EQ(out.str(), "\x1b[H\x1b[2J\x1b[2;2H" + chars(79) + "\ny");
}

// "Moves to a new line" ends the row only when it holds something.
TEST(Screen, FreshRowNeverMakesAnEmptyRow) {
  CapturedScreen captured;
  Screen& screen = captured.screen();
  screen.freshRow();
  screen.write("a");
  screen.freshRow();
  screen.freshRow();
  screen.write("b");
  screen.endLine();
  screen.freshRow();
  EXPECT_EQ(captured.text(), "a\nb\n");
}

// Bells take no column: a full row followed by bells does not wrap, and the
// item after them still fits where it would have.
TEST(Screen, BellsTakeNoColumn) {
  CapturedScreen captured;
  Screen& screen = captured.screen();
  screen.write(chars(79));
  screen.bells(50);
  EXPECT_EQ(screen.column(), 79);
  screen.write("y");
  screen.bells(1);
  screen.endLine();
  EXPECT_EQ(captured.text(), chars(79) + std::string(50, '\a') + "y\a\n");
}

// The echo of an answer wraps at 80 columns like any output, but is never moved
// to a new row as a whole, and shows control bytes as "?".
TEST(Screen, EchoWrapsInPlace) {
  CapturedScreen captured;
  Screen& screen = captured.screen();
  screen.write(chars(70));
  screen.echo(chars(15) + "\x01\x7f");
  EXPECT_EQ(captured.text(), chars(70) + chars(10) + "\n" + chars(5) + "??\n");
  EXPECT_EQ(screen.column(), 0);
}

// In terminal mode Enter has already moved the cursor: the tool writes nothing.
TEST(Screen, EnterPressedStartsANewRowWithoutWriting) {
  std::ostringstream out;
  Screen screen(out, true);
  screen.write("Game :? ");
  screen.enterPressed();
  EXPECT_EQ(screen.column(), 0);
  screen.freshRow();
  screen.write(chars(80));
  EXPECT_EQ(out.str(), "Game :? " + chars(80));
}

}  // namespace
}  // namespace gamrec
