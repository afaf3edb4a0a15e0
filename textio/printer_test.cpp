#include "textio/printer.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "platform/fakes.h"

namespace gamrec {
namespace {

// What one sequence of printing steps writes, on the screen and into a file.
struct Output {
  std::string screen;
  std::string file;
};

Output printBoth(const std::function<void(Printer&)>& steps) {
  CapturedScreen screen;
  Printer onScreen(screen.screen());
  steps(onScreen);
  std::ostringstream out;
  Printer file(out);
  steps(file);
  return {screen.text(), out.str()};
}

std::string blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }
std::string chars(int n) { return std::string(static_cast<size_t>(n), 'x'); }

// The zone separator writes blanks to the next zone start (1, 15, 29, ...),
// always at least one. On the screen it ends the row instead when the next zone
// would start at column 71 or later; a file has no width, so it goes on.
TEST(Printer, ZoneSeparator) {
  const struct {
    int itemLength;
    std::string screen;
    std::string file;
  } cases[] = {
      {0, blanks(14) + "|\n", blanks(14) + "|\r\n"},
      {1, "x" + blanks(13) + "|\n", "x" + blanks(13) + "|\r\n"},
      {13, chars(13) + " |\n", chars(13) + " |\r\n"},
      {14, chars(14) + blanks(14) + "|\n", chars(14) + blanks(14) + "|\r\n"},
      {15, chars(15) + blanks(13) + "|\n", chars(15) + blanks(13) + "|\r\n"},
      {55, chars(55) + " |\n", chars(55) + " |\r\n"},  // the zone at column 57 still fits
      {56, chars(56) + "\n|\n", chars(56) + blanks(14) + "|\r\n"},
      {57, chars(57) + "\n|\n", chars(57) + blanks(13) + "|\r\n"},
      {60, chars(60) + "\n|\n", chars(60) + blanks(10) + "|\r\n"},
      {70, chars(70) + "\n|\n", chars(70) + blanks(14) + "|\r\n"},
      {80, chars(80) + "\n|\n", chars(80) + blanks(4) + "|\r\n"},
  };
  for (const auto& c : cases) {
    Output out = printBoth([&](Printer& p) {
      p.item(chars(c.itemLength));
      p.zone();
      p.item("|");
      p.endLine();
    });
    EXPECT_EQ(out.screen, c.screen) << c.itemLength;
    EXPECT_EQ(out.file, c.file) << c.itemLength;
  }
}

TEST(Printer, ZonesInARow) {
  Output out = printBoth([](Printer& p) {
    for (const char* name : {"demo1", "F", "1902"}) {
      p.item(name);
      p.zone();
    }
    p.endLine();
  });
  const std::string row = "demo1" + blanks(9) + "F" + blanks(13) + "1902" + blanks(10);
  EXPECT_EQ(out.screen, row + "\n");
  EXPECT_EQ(out.file, row + "\r\n");
}

// The column tab writes blanks so that the next character goes to column k;
// when the line is already past k it ends the line first.
TEST(Printer, ColumnTab) {
  const struct {
    int itemLength;
    int k;
    std::string text;  // with "\n" for the line end
  } cases[] = {
      {12, 10, chars(12) + "\n" + blanks(9) + "|"},
      {9, 10, chars(9) + "|"},  // already at column 10: nothing is written
      {10, 10, chars(10) + "\n" + blanks(9) + "|"},
      {0, 1, "|"},
      {0, 10, blanks(9) + "|"},
      {3, 10, chars(3) + blanks(6) + "|"},
  };
  for (const auto& c : cases) {
    Output out = printBoth([&](Printer& p) {
      p.item(chars(c.itemLength));
      p.tab(c.k);
      p.item("|");
      EXPECT_EQ(p.column(), c.k) << c.itemLength << " tab " << c.k;
    });
    std::string file = c.text;
    if (size_t lineEnd = file.find('\n'); lineEnd != std::string::npos)
      file.replace(lineEnd, 1, "\r\n");
    EXPECT_EQ(out.screen, c.text) << c.itemLength << " tab " << c.k;
    EXPECT_EQ(out.file, file) << c.itemLength << " tab " << c.k;
  }
}

// On the screen an item that does not fit in what is left of the row starts
// a new row, unless the row is empty; a longer item then wraps at 80. Lines of a
// file are never broken.
TEST(Printer, ItemFitsTheRowOrStartsANewOne) {
  const struct {
    int first;
    int second;
    std::string screen;
  } cases[] = {
      {70, 10, chars(80) + "\n|\n"},  // exactly fills the row
      {70, 11, chars(70) + "\n" + chars(11) + "|\n"},
      {0, 81, chars(80) + "\n" + chars(1) + "|\n"},  // an empty row takes it, wrapping
      {1, 170, "x\n" + chars(80) + "\n" + chars(80) + "\n" + chars(10) + "|\n"},
  };
  for (const auto& c : cases) {
    Output out = printBoth([&](Printer& p) {
      p.item(chars(c.first));
      p.item(chars(c.second));
      p.item("|");
      p.endLine();
    });
    EXPECT_EQ(out.screen, c.screen) << c.first << "+" << c.second;
    EXPECT_EQ(out.file, chars(c.first + c.second) + "|\r\n") << c.first << "+" << c.second;
  }
}

// A printed number is one item, its trailing blank included.
TEST(Printer, NumberIsOneItem) {
  Output out = printBoth([](Printer& p) {
    p.item(chars(74));
    p.number(1901);  // " 1901 " needs six columns: only six are left
    p.number(0);
    p.endLine();
  });
  EXPECT_EQ(out.screen, chars(74) + " 1901 \n 0 \n");
  EXPECT_EQ(out.file, chars(74) + " 1901  0 \r\n");

  out = printBoth([](Printer& p) {
    p.item(chars(75));
    p.number(1901);
    p.endLine();
  });
  EXPECT_EQ(out.screen, chars(75) + "\n 1901 \n");
}

// Texts from files may hold control bytes: the screen shows each as "?", one
// column; a file keeps them, except CR, LF and Control-Z, which become blanks so
// that the file's line count stays as laid out and no reader stops early.
TEST(Printer, ControlCharacters) {
  const std::string text =
      "a\rb\nc\td\x01"
      "e\x7f"
      "f\x1a";
  Output out = printBoth([&](Printer& p) { p.line({text, "|"}); });
  EXPECT_EQ(out.screen, "a?b?c?d?e?f?|\n");
  EXPECT_EQ(out.file,
            "a b c\td\x01"
            "e\x7f"
            "f |\r\n");
}

TEST(Printer, LineEnds) {
  Output out = printBoth([](Printer& p) {
    p.line({"Game: ", "demo1"});
    p.endLine();
    p.line({});
  });
  EXPECT_EQ(out.screen, "Game: demo1\n\n\n");
  EXPECT_EQ(out.file, "Game: demo1\r\n\r\n\r\n");
}

TEST(Printer, ColumnCountsPrintableCharactersSinceTheLineEnd) {
  std::ostringstream out;
  Printer file(out);
  EXPECT_EQ(file.column(), 0);
  file.item("abc");
  EXPECT_EQ(file.column(), 3);
  file.number(18);
  EXPECT_EQ(file.column(), 7);
  file.endLine();
  EXPECT_EQ(file.column(), 0);
}

}  // namespace
}  // namespace gamrec
