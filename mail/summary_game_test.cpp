#include "mail/summary_game.h"

#include <gtest/gtest.h>

#include <string>

#include "mail/mail_test_support.h"

namespace gamrec {
namespace {

TEST(SummaryGame, IsTheJudgeAndTheHeadingsNameThatTheFirstPassFinds) {
  const struct {
    std::string saved;
    std::optional<MailGame> game;
  } cases[] = {
      {"From ustr@echo.example.org Sat Jul 15 10:22:31 1995\n" + mailFixture("plain.eml"),
       MailGame{"USTR", "plain1"}},
      {mailFixture("plain.eml"), MailGame{"USTR", "plain1"}},
      // The judge from a "Judge:" line, and none at all.
      {"Judge: USEF\n\nSummary of game 'gamma' through S1901.\n", MailGame{"USEF", "gamma"}},
      {"Summary of game 'longer_name' through S1901.\n", MailGame{"", "longer_name"}},
      // A heading that names no game is still a heading.
      {"From: x@y\n\nSummary of game '' through S1901.\n", MailGame{"", ""}},
      // A summary cut short in a sentence read on still tells its heading.
      {"Summary of game 'cut' through S1901.\nThe game was declared a draw between Austria",
       MailGame{"", "cut"}},
      {mailFixture("letter.eml"), std::nullopt},
      {"Subject: Summary of game 'x' through S1901.\n\nno heading at a field's start\n",
       std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(summaryGameOf(c.saved), c.game) << c.saved;
}

}  // namespace
}  // namespace gamrec
