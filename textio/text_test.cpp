#include "textio/text.h"

#include <gtest/gtest.h>

#include <string>

namespace gamrec {
namespace {

// The 1-based helpers give what exists of the text and never read out of
// range; a negative count or a position below 1 gives the empty text.
TEST(TextParts, NeverReadOutOfRange) {
  const std::string t = "Press:";
  const struct {
    std::string got;
    const char* want;
    const char* what;
  } cases[] = {
      {left(t, 3), "Pre", "left 3"},
      {left(t, 0), "", "left 0"},
      {left(t, 99), "Press:", "left beyond the end"},
      {left(t, -1), "", "left negative"},
      {left("", 2), "", "left of empty"},
      {right(t, 2), "s:", "right 2"},
      {right(t, 0), "", "right 0"},
      {right(t, 99), "Press:", "right beyond the end"},
      {right(t, -1), "", "right negative"},
      {mid(t, 2, 3), "res", "mid"},
      {mid(t, 5, 10), "s:", "mid cut at the end"},
      {mid(t, 6, 1), ":", "mid at the last character"},
      {mid(t, 7, 1), "", "mid just beyond the end"},
      {mid(t, 99, 1), "", "mid far beyond the end"},
      {mid(t, 0, 3), "", "mid at position 0"},
      {mid(t, -4, 3), "", "mid at a negative position"},
      {mid(t, 2, -1), "", "mid negative length"},
      {mid(t, 2, 0), "", "mid length 0"},
      {fromChar(t, 1), "Press:", "fromChar 1"},
      {fromChar(t, 6), ":", "fromChar last"},
      {fromChar(t, 7), "", "fromChar beyond the end"},
      {fromChar(t, 0), "", "fromChar 0"},
      {fromChar(t, -1), "", "fromChar negative"},
      {charAt(t, 1), "P", "charAt 1"},
      {charAt(t, 6), ":", "charAt last"},
      {charAt(t, 7), "", "charAt beyond the end"},
      {charAt(t, 0), "", "charAt 0"},
      {charAt("", 1), "", "charAt of empty"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

TEST(TextParts, OverwriteKeepsLengthAndIgnoresOutsidePositions) {
  const struct {
    long p;
    const char* want;
  } cases[] = {{1, "xbc"}, {3, "abx"}, {0, "abc"}, {4, "abc"}, {-1, "abc"}};
  for (const auto& c : cases) {
    std::string t = "abc";
    overwrite(t, c.p, 'x');
    EXPECT_EQ(t, c.want) << c.p;
  }
}

TEST(TextCase, OnlyLettersAtoZChange) {
  EXPECT_EQ(upper("aBz09 \t\xe9\xc9[`{"), "ABZ09 \t\xe9\xc9[`{");
  EXPECT_EQ(lower("AbZ09 \t\xe9\xc9@[`"), "abz09 \t\xe9\xc9@[`");
}

TEST(TextTrim, RemovesBlanksOnly) {
  const struct {
    const char* t;
    const char* left;
    const char* right;
    const char* both;
  } cases[] = {
      {"  a b  ", "a b  ", "  a b", "a b"},
      {"\ta\t", "\ta\t", "\ta\t", "\ta\t"},
      {" \ta\t ", "\ta\t ", " \ta\t", "\ta\t"},
      {"   ", "", "", ""},
      {"", "", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(trimLeft(c.t), c.left) << '"' << c.t << '"';
    EXPECT_EQ(trimRight(c.t), c.right) << '"' << c.t << '"';
    EXPECT_EQ(trim(c.t), c.both) << '"' << c.t << '"';
  }
}

TEST(TextFind, GivesFirstPositionFromOne) {
  const struct {
    const char* t;
    const char* sought;
    long position;
  } cases[] = {
      {"Draw: AEF", "AEF", 7},
      {"abab", "b", 2},     // the first occurrence
      {"Draw", "draw", 0},  // case matters
      {"ab", "abc", 0},
      {"abc", "", 1},  // an empty sought text is found at once
      {"", "", 0},     // but nothing is found in an empty text
      {"", "a", 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(find(c.t, c.sought), c.position) << '"' << c.t << "\" / \"" << c.sought << '"';
}

// The word from position p runs to the next blank, or to the end of the text
// when no blank follows; the count is never below 1.
TEST(LengthToBlank, CountsToNextBlankOrEnd) {
  const struct {
    const char* t;
    long p;
    long n;
  } cases[] = {
      {"Summary of game 'demo1' through", 17, 7},
      {"Variant: Standard", 1, 8},
      {"Variant: Standard", 10, 8},  // no blank follows: to the end
      {"demo1", 1, 5},
      {"a b", 1, 1},
      {"ab ", 3, 1},  // the character at p itself is never counted as the blank
      {"ab", 2, 1},   // the last character
      {"ab", 3, 1},   // beyond the end: still at least 1
      {"", 1, 1},
      {"a  b", 2, 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(lengthToBlank(c.t, c.p), c.n) << '"' << c.t << "\" from " << c.p;
}

TEST(LengthToBreak, CountsToBlankOrStopElseZero) {
  const struct {
    const char* t;
    long p;
    long n;
  } cases[] = {
      {"Austria and England.", 13, 7},
      {"Austria and England.", 1, 7},
      {"England.", 1, 7},
      {"Eng land", 1, 3},
      {"England", 1, 0},  // neither a blank nor a stop follows
      {"a.", 2, 0},       // the character at p itself is not searched
      {"ab", 5, 0},
      {"", 1, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(lengthToBreak(c.t, c.p), c.n) << '"' << c.t << "\" from " << c.p;
}

TEST(WithoutQuotes, RemovesFirstAndLastAfterAQuote) {
  const struct {
    const char* t;
    const char* want;
  } cases[] = {
      {"'demo1'", "demo1"},
      {"'demo1", "demo"},  // the last character goes whatever it is
      {"''", ""},
      {"'", ""},  // a lone quote gives the empty text
      {"demo1'", "demo1'"},
      {"\"demo1\"", "\"demo1\""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(withoutQuotes(c.t), c.want) << c.t;
}

TEST(DropFinalStop, RemovesOneStop) {
  const struct {
    const char* t;
    const char* want;
  } cases[] = {
      {"12345.", "12345"}, {"a..", "a."}, {".", ""}, {"", ""}, {"a. ", "a. "}, {"a", "a"},
  };
  for (const auto& c : cases) EXPECT_EQ(dropFinalStop(c.t), c.want) << c.t;
}

TEST(PadToWidth, CutsThenPads) {
  const struct {
    const char* t;
    long width;
    const char* want;
  } cases[] = {
      {"USTR", 10, "USTR      "},
      {"ABCDEFGHIJKL", 10, "ABCDEFGHIJ"},
      {"ABCDEFGHIJ", 10, "ABCDEFGHIJ"},
      {"", 3, "   "},
      {"ab", 0, ""},
      {"ab", -2, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(padToWidth(c.t, c.width), c.want) << c.t << "/" << c.width;
}

}  // namespace
}  // namespace gamrec
