#include "summary/dates.h"

#include <gtest/gtest.h>

#include "reader/readers.h"
#include "record/run_end.h"
#include "summary/pass_test_support.h"
#include "textio/prompt.h"
#include "textio/text.h"

namespace gamrec {
namespace {

TEST(ParseNumericDate, Forms) {
  const struct {
    const char* field;
    long k;
    const char* date;
  } cases[] = {
      {"Started: 1995-06-12", 8, "9506"},
      {"Started: 9506", 8, "9506"},
      {"Started: 95 06 12", 8, "9506"},
      {"Started: 95-06-12", 8, "9506"},  // separator in third place: year and month apart
      {"Started: 95/6/12", 8, ""},       // "956/" is not a date
      {"Ended: 2001/03/04", 6, "0103"},
      {"Start: 1996-02-29", 6, "9602"},
      {"End:1997-11-01", 4, "9711"},
      {"Started:    9506   ", 8, "9506"},
      {"Started: 9506 and more", 8, "9506"},
      // Two-digit years run from 88 to 99.
      {"Started: 88-01-01", 8, "8801"},
      {"Started: 99 12 31", 8, "9912"},
      {"Started: 87-01-01", 8, ""},
      {"Started: 00-01-01", 8, ""},
      {"Started: June 1995", 8, ""},
      {"Started: ", 8, ""},
      // Whatever is not four digits with a month from 01 to 12 is no date.
      {"Started: 1995", 8, ""},
      {"Started: 19", 8, ""},
      {"Started: 1995-13-01", 8, ""},
      {"Started: 1995-00-01", 8, ""},
      {"Started: 9513", 8, ""},
      {"Started: 1995-Jun-12", 8, ""},
  };
  // Given the text after the date line's word.
  for (const auto& c : cases)
    EXPECT_EQ(parseNumericDate(fromCharOf(c.field, c.k + 1)), c.date) << c.field;
}

TEST(ParseWrittenDate, Forms) {
  // The text after an event line's word.
  const struct {
    const char* text;
    const char* date;
  } cases[] = {
      {" Mon Jan 15 10:20:30 1996", "9601"},
      {" Sat Dec 31 23:59:59 1999", "9912"},
      {" Tue Feb  1 00:00:00 2000", "0002"},
      {" Wed Sep  3 12:00:00 1997", "9709"},
      // Blanks at the end go before the year is taken from it.
      {" Sat Dec 31 23:59:59 1999   ", "9912"},
      // The month is matched exactly; the result must be a date.
      {" Sat DEC 31 23:59:59 1999", ""},
      {" Sat Dex 31 23:59:59 1999", ""},
      {" Sat Dec 31 23:59:59 1999.", ""},
      {" Dec 31 1999", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(parseWrittenDate(c.text), c.date) << c.text;
}

TEST(ParseWrittenDate, EveryMonth) {
  const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  for (int m = 0; m < 12; ++m) {
    const std::string text = std::string(" Sat ") + months[m] + " 1 00:00:00 1998";
    const std::string month = (m < 9 ? "0" : "") + std::to_string(m + 1);
    EXPECT_EQ(parseWrittenDate(text), "98" + month) << text;
  }
}

// An event line sets its date and leaves the field in hand trimmed for the
// tests after it.
TEST(DateLines, EventLinesTrimTheField) {
  const struct {
    const char* field;
    const char* date;     // the start or end date it sets
    const char* trimmed;  // the field afterwards
  } cases[] = {
      {"GAME STARTED: Mon Jan 15 10:20:30 1996", "9601", "GAME STARTED: Mon Jan 15 10:20:30 1996"},
      {"game won: Sat Dec 31 23:59:59 1999", "9912", "game won: Sat Dec 31 23:59:59 1999"},
      {"DRAW DECLARED: Tue Feb  1 00:00:00 2000", "0002",
       "DRAW DECLARED: Tue Feb  1 00:00:00 2000"},
      {"GAME TERMINATED: Wed Sep  3 12:00:00 1997", "9709",
       "GAME TERMINATED: Wed Sep  3 12:00:00 1997"},
      {"GAME WON: Sat Dec 31 23:59:59 1999   ", "9912", "GAME WON: Sat Dec 31 23:59:59 1999"},
      // Leading blanks hide the word: no test looks at the field.
      {"  GAME WON: Sat Dec 31 23:59:59 1999", "", "  GAME WON: Sat Dec 31 23:59:59 1999"},
      {"GAME WON: Sat DEC 31 23:59:59 1999", "", "GAME WON: Sat DEC 31 23:59:59 1999"},
      {"GAME WON: Sat Dex 31 23:59:59 1999", "", "GAME WON: Sat Dex 31 23:59:59 1999"},
      {"GAME WON: Sat Dec 31 23:59:59 1999.", "", "GAME WON: Sat Dec 31 23:59:59 1999."},
      {"GAME WON: Dec 31 1999", "", "GAME WON: Dec 31 1999"},
      {"GAME WON:", "", "GAME WON:"},
      {"GAME WON:   ", "", "GAME WON:"},
  };
  for (const auto& c : cases) {
    const TestedField tested = testsOn(c.field);
    EXPECT_EQ(tested.record.startDate + tested.record.endDate, c.date) << c.field;
    EXPECT_EQ(tested.field, c.trimmed) << c.field;
  }
}

TEST(DateLines, SetTheirDates) {
  const struct {
    const char* summary;
    const char* start;
    const char* end;
  } cases[] = {
      {"Started: 9506\n", "9506", ""},
      {"Start: 95-07-01\n", "9507", ""},
      {"Ended: 1996-12-01\n", "", "9612"},
      {"End: 97 01 02\n", "", "9701"},
      {"GAME STARTED: Mon Jan 15 10:20:30 1996\n", "9601", ""},
      {"GAME WON: Sat Dec 31 23:59:59 1999\n", "", "9912"},
      {"DRAW DECLARED: Tue Feb  1 00:00:00 2000\n", "", "0002"},
      {"GAME TERMINATED: Wed Sep  3 12:00:00 1997\n", "", "9709"},
      // The event keywords are matched in any case, the date lines exactly.
      {"Game Started: Mon Jan 15 10:20:30 1996\n", "9601", ""},
      {"game won: Sat Dec 31 23:59:59 1999\n", "", "9912"},
      {"Draw Declared: Tue Feb  1 00:00:00 2000\n", "", "0002"},
      {"game terminated: Wed Sep  3 12:00:00 1997\n", "", "9709"},
      {"started: 9506\nSTART: 9506\nended: 9612\nEND: 9612\n", "", ""},
      {"GAME WON: Sat Dec 31 23:59:59 1999.\n", "", ""},
      // Every matching field overwrites its date, also with "".
      {"Started: 9506\nStarted: June 1995\n", "", ""},
      {"Started: 9506\nStart: 9507\n", "9507", ""},
      {"GAME STARTED: Mon Jan 15 10:20:30 1996\nStarted: 9506\n", "9506", ""},
      {"Ended: 9612\nGAME WON: Sat Dec 31 23:59:59 1999\n", "", "9912"},
      {"GAME WON: Sat Dec 31 23:59:59 1999\nEnd: 87-01-01\n", "", ""},
      {"Ended: 9612\nDRAW DECLARED: Tue Foo  1 00:00:00 2000\n", "", ""},
      {"Ended: 9612\nGAME TERMINATED: Wed Sep  3 12:00:00 1997\n", "", "9709"},
  };
  for (const auto& c : cases) {
    const GameRecord r = firstPassOver(c.summary).record;
    EXPECT_EQ(r.startDate, c.start) << c.summary;
    EXPECT_EQ(r.endDate, c.end) << c.summary;
  }
}

TEST(DateLines, EventLineStaysTrimmedForTheLaterTests) {
  // A quoted field keeps its blanks; the event test trims it in place, so the
  // tests after it see the trimmed text.
  const TestedField tested = testsOn("GAME WON: Sat Dec 31 23:59:59 1999   ");
  EXPECT_EQ(tested.record.endDate, "9912");
  EXPECT_EQ(tested.field, "GAME WON: Sat Dec 31 23:59:59 1999");

  const GameRecord r = firstPassOver("\"GAME WON: Sat Dec 31 23:59:59 1999   \"\n").record;
  EXPECT_EQ(r.endDate, "9912");
}

TEST(DateLines, KeywordIsTestedBeforeTrimming) {
  // Leading blanks of a quoted field hide every keyword: the event test does not
  // match, so nothing trims the field and no later test recognises it either.
  const struct {
    const char* summary;
  } cases[] = {
      {"\"  GAME WON: Sat Dec 31 23:59:59 1999\"\n"},
      {"\"  Draw: AE\"\n"},
      {"\"  Level: Novice\"\n"},
      {"\"  Started: 9506\"\n"},
  };
  for (const auto& c : cases) {
    const GameRecord r = firstPassOver(c.summary).record;
    EXPECT_EQ(r.endDate, "") << c.summary;
    EXPECT_EQ(r.startDate, "") << c.summary;
    EXPECT_EQ(r.result, "") << c.summary;
    EXPECT_EQ(r.levelText, "") << c.summary;

    // Handed to the tests as it is, the field stays as it is.
    const std::string field = cleanField(c.summary);
    EXPECT_EQ(testsOn(field).field, field) << c.summary;
  }
}

// The result a case expects when the summary states it by a list of names.
constexpr std::string_view kDrawList = "(the names of drawList)";

struct ResultCase {
  const char* summary;
  std::string_view result;  // or kDrawList
  long drawCount;
  std::vector<std::string> drawList;  // entries 1 to drawCount
};

void expectResult(const ResultCase& c) {
  const GameRecord r = firstPassOver(c.summary).record;
  if (c.result == kDrawList) {
    EXPECT_EQ(r.resultKind, ResultKind::kDrawList) << c.summary;
    EXPECT_EQ(r.result, "") << c.summary;
  } else {
    EXPECT_NE(r.resultKind, ResultKind::kDrawList) << c.summary;
    EXPECT_EQ(r.result, c.result) << c.summary;
  }
  EXPECT_EQ(r.drawCount, c.drawCount) << c.summary;
  std::vector<std::string> names;
  for (long i = 1; i <= r.drawCount; ++i) names.push_back(r.drawList.at(i));
  EXPECT_EQ(names, c.drawList) << c.summary;
}

TEST(ResultLines, DrawWinAndWonBy) {
  const ResultCase cases[] = {
      {"Win: AEF\n", "AEF", 0, {}},
      {"Draw: aef.\n", "AEF.", 0, {}},
      {"Draw:AE\n", "AE", 0, {}},
      {"Win:AEF\n", "EF", 0, {}},  // both keywords' values start at character 6
      {"draw: AE\nWIN: F\n", "", 0, {}},
      {"Draw: AE, F\n", "AE", 0, {}},
      {"The game was won by Austria.\n", "WIN", 0, {}},
      {"The game was won by\n", "", 0, {}},  // the field lost its trailing blank
      // Both always overwrite.
      {"Draw: AE\nWin: F\n", "F", 0, {}},
      {"Draw: AE\nThe game was won by France.\n", "WIN", 0, {}},
      {"The game was won by France.\nDraw: AE\n", "AE", 0, {}},
  };
  for (const ResultCase& c : cases) expectResult(c);
}

TEST(ResultLines, Concessions) {
  const ResultCase cases[] = {
      {"Summary of game 'beta' through F1905.\nGame 'beta' has been conceded to Turkey by all.\n",
       kDrawList,
       1,
       {"Turkey"}},
      {"Summary of game 'beta' through F1905.\nGame 'beta' has been conceded to Turkey.\n",
       kDrawList,
       1,
       {"Turkey"}},
      // Form 1 names the judge's name of the game.
      {"Summary of game 'gamma' through F1905.\nGame 'beta' has been conceded to Turkey.\n",
       "",
       0,
       {}},
      {"Game 'beta' has been conceded to Turkey.\n", "", 0, {}},
      // Form 2 drops the last character of the field, the sentence's stop.
      {"The game was conceded to Turkey.\n", kDrawList, 1, {"Turkey"}},
      {"The game was conceded to Turkey\n", kDrawList, 1, {"Turke"}},
      {"The game was conceded to Turkey..\n", kDrawList, 1, {"Turkey"}},
      {"the game was conceded to Turkey.\n", "", 0, {}},
      // The first concession or draw sentence wins, and none replaces an earlier
      // "Draw:" or "Win:".
      {"The game was conceded to Turkey.\nThe game was conceded to Russia.\n",
       kDrawList,
       1,
       {"Turkey"}},
      {"The game was conceded to Turkey.\n"
       "The game was declared a draw between Austria and France.\n",
       kDrawList,
       1,
       {"Turkey"}},
      {"Draw: AE\nThe game was conceded to Turkey.\n", "AE", 0, {}},
      {"Win: T\nThe game was conceded to Turkey.\n", "T", 0, {}},
      {"The game was won by France.\nThe game was conceded to Turkey.\n", "WIN", 0, {}},
      // A "Draw:" line that names no one leaves the result to a later sentence.
      {"Draw:\nThe game was conceded to Turkey.\n", kDrawList, 1, {"Turkey"}},
  };
  for (const ResultCase& c : cases) expectResult(c);
}

TEST(ResultLines, DrawSentences) {
  const ResultCase cases[] = {
      {"The game was declared a draw between Austria and France.\n",
       kDrawList,
       2,
       {"Austria", "France"}},
      // A comma ends the field: the list goes on in the next one.
      {"The game was declared a draw between Austria, England and France.\n",
       kDrawList,
       3,
       {"Austria", "England", "France"}},
      {"The game was declared a draw between Austria, England, France and Germany.\n",
       kDrawList,
       4,
       {"Austria", "England", "France", "Germany"}},
      // A line that ends with its comma gives one more, empty, field: an empty entry,
      // which gives no initial later.
      {"The game was declared a draw between Austria, England,\nFrance and Germany.\n",
       kDrawList,
       5,
       {"Austria", "England", "", "France", "Germany"}},
      {"The game was declared a draw between Austria.\n", kDrawList, 1, {"Austria"}},
      {"Summary of game 'beta' through F1905.\n"
       "Game 'beta' has been declared a draw between Austria and Turkey.\n",
       kDrawList,
       2,
       {"Austria", "Turkey"}},
      {"Summary of game 'beta' through F1905.\n"
       "Game 'beta' has been declared a draw between Austria, Russia and Turkey.\n",
       kDrawList,
       3,
       {"Austria", "Russia", "Turkey"}},
      {"Game 'beta' has been declared a draw between Austria and Turkey.\n", "", 0, {}},
      {"The game was declared a draw between Austria and France. Well played.\n",
       kDrawList,
       2,
       {"Austria", "France"}},
      // A sentence does not replace an earlier "Draw:"; a later "Draw:" replaces it.
      {"Draw: AE\nThe game was declared a draw between Austria and France.\n", "AE", 0, {}},
      {"The game was declared a draw between Austria and France.\nDraw: EF\n",
       "EF",
       2,
       {"Austria", "France"}},
      {"The game was declared a draw between Austria and France.\nWin: F\n",
       "F",
       2,
       {"Austria", "France"}},
  };
  for (const ResultCase& c : cases) expectResult(c);
}

TEST(ResultLines, DrawSentenceTakesOverTheFieldsItReads) {
  // The fields a draw sentence reads on are not seen by the tests before it, but
  // the tests after it see the last one read.
  const GameRecord seenAfter =
      firstPassOver("The game was declared a draw between Austria, Level: Expert.\n").record;
  EXPECT_EQ(seenAfter.drawList.at(1), "Austria");
  EXPECT_EQ(seenAfter.drawList.at(3), "Expert");
  EXPECT_EQ(seenAfter.levelText, "Expert");
  const TestedField tested =
      testsOn("The game was declared a draw between Austria", " Level: Expert.\n");
  EXPECT_EQ(tested.record.levelText, "Expert");
  EXPECT_EQ(tested.field, "Level: Expert.");

  const GameRecord notSeenBefore =
      firstPassOver("The game was declared a draw between Austria, Flags: NMR.\n").record;
  EXPECT_EQ(notSeenBefore.resultKind, ResultKind::kDrawList);
  EXPECT_EQ(notSeenBefore.flag('A'), 0);

  // The field after the sentence's last one is read and tested as usual.
  const GameRecord next =
      firstPassOver("The game was declared a draw between Austria, England.\nFlags: NMR\n").record;
  EXPECT_EQ(next.drawCount, 2);
  EXPECT_EQ(next.flag('A'), 1);
}

TEST(ResultLines, DrawSentenceWithoutItsStopRunsOutOfInput) {
  const char* summaries[] = {
      "The game was declared a draw between Austria and France\n",
      "The game was declared a draw between Austria, England and France\nNo stop here\n",
  };
  for (const char* summary : summaries) {
    try {
      firstPassOver(summary);
      ADD_FAILURE() << "the pass ended normally: " << summary;
    } catch (const RunEnd& end) {
      EXPECT_EQ(end.status(), ExitStatus::kError) << summary;
      EXPECT_EQ(end.lines(), std::vector<std::string>{"Input past end of file: test.sum"})
          << summary;
    }
  }
}

}  // namespace
}  // namespace gamrec
