#include "textio/prompt.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/fakes.h"
#include "record/run_end.h"
#include "record/test_support.h"

namespace gamrec {
namespace {

using Texts = std::vector<std::string>;

using namespace std::string_literals;

// One question with one answer: the answer given and the transcript it makes.
TEST(ConsoleFieldReader, CleansTheAnswer) {
  const struct {
    std::string typed;
    std::string answer;
  } cases[] = {
      {"ABA", "ABA"},
      {"  EFG  ", "EFG"},
      {"", ""},
      {"   ", ""},
      {"\tX\t", "X\t"},
      {"\"A, B\"", "A, B"},  // a comma inside quotes is part of the answer
      {"  \"AB\" \t", "AB"},
      {"\" AB \"", " AB "},
      {"\"AB", "AB"},  // an open quote runs to the end of the line
      {"\"A,B", "A,B"},
      {"A\"B", "A\"B"},
      {"A\x01"
       "B",
       "A\x01"
       "B"},
  };
  for (const auto& c : cases) {
    CapturedScreen screen;
    ScriptedConsole console({c.typed});
    EXPECT_EQ(askField(screen.screen(), console, "Game :"), c.answer) << visible(c.typed);
    EXPECT_EQ(console.answersUsed(), 1u) << visible(c.typed);
  }
}

TEST(ConsoleFieldReader, EchoesTheLineAsRead) {
  CapturedScreen screen;
  ScriptedConsole console({"  EFG  ",
                           "A\x01"
                           "B"});
  askField(screen.screen(), console, "Game :");
  askField(screen.screen(), console, "");
  // The echo shows control bytes as "?", like any text from outside.
  EXPECT_EQ(screen.text(), "Game :?   EFG  \n? A?B\n");
}

TEST(ConsoleFieldReader, RefusedAnswersAreAskedAgain) {
  const struct {
    std::string typed;
  } cases[] = {{"E,F"}, {"A,"}, {","}, {"\"AB\" x"}, {"\"AB\",C"}, {"\"A,B\"x"}};
  for (const auto& c : cases) {
    CapturedScreen screen;
    ScriptedConsole console({c.typed, "EF"});
    EXPECT_EQ(askField(screen.screen(), console, "Draw"), "EF") << c.typed;
    EXPECT_EQ(screen.text(), "Draw? " + c.typed + "\nRedo from start\nDraw? EF\n") << c.typed;
  }
}

// The echo wraps at 80 columns but is never moved to a new row as a whole.
TEST(ConsoleFieldReader, LongEchoWrapsInPlace) {
  CapturedScreen screen;
  const std::string typed(100, 'x');
  ScriptedConsole console({typed});
  EXPECT_EQ(askField(screen.screen(), console, "Q"), typed);
  EXPECT_EQ(screen.text(), "Q? " + std::string(77, 'x') + "\n" + std::string(23, 'x') + "\n");
}

// When the operator types at a terminal, the tool writes no echo: on a terminal
// screen Enter has already moved the cursor; in a transcript the row is ended.
TEST(ConsoleFieldReader, WithoutEcho) {
  const struct {
    bool terminal;
    std::string screen;
  } cases[] = {
      {true, "Game :? Redo from start\nGame :? "},
      {false, "Game :? \nRedo from start\nGame :? \n"},
  };
  for (const auto& c : cases) {
    std::istringstream typed("E,F\nEF\n");
    StreamConsole console(typed, false);
    std::ostringstream out;
    Screen screen(out, c.terminal);
    EXPECT_EQ(askField(screen, console, "Game :"), "EF") << c.terminal;
    EXPECT_EQ(out.str(), c.screen) << c.terminal;
    EXPECT_EQ(screen.column(), 0) << c.terminal;
  }
}

TEST(ConsoleFieldReader, EndOfInputEndsTheRun) {
  const struct { Texts script; } cases[] = {{{}}, {{"E,F"}}};
  for (const auto& c : cases) {
    CapturedScreen screen;
    ScriptedConsole console(c.script);
    RunEnd end = endOf([&] { askField(screen.screen(), console, "Game :"); });
    EXPECT_EQ(end.status(), ExitStatus::kNoAnswer);
    EXPECT_EQ(end.lines(), Texts{"No answer: standard input ended"});
  }
}

}  // namespace
}  // namespace gamrec
