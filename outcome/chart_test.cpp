#include "outcome/chart.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "outcome/outcome.h"
#include "outcome/outcome_test_support.h"
#include "outcome/roster.h"
#include "platform/fakes.h"
#include "record/game_record.h"
#include "record/run_end.h"
#include "record/test_support.h"
#include "varparm/variant_params.h"

namespace gamrec {
namespace {

const std::string kStandard = "AEFGIRT";

// An ownership row: the year, then `marks` owner marks two columns apart from
// column 6, counts[i] of them for initials[i] and "." for the rest.
std::string ownershipRow(const std::string& year, const std::vector<int>& counts,
                         const std::string& initials = kStandard, int marks = 34) {
  std::string row = year;
  int written = 0;
  for (size_t i = 0; i < counts.size(); ++i)
    for (int n = 0; n < counts[i]; ++n, ++written) row += std::string(" ") + initials[i];
  for (; written < marks; ++written) row += " .";
  return row;
}

const std::vector<int> kOpening = {3, 3, 3, 3, 3, 4, 3};

std::vector<std::string> standardRoster() {
  return {"Austria:  p1", "England:  p2", "France:   p3", "Germany:  p4",
          "Italy:    p5", "Russia:   p6", "Turkey:   p7"};
}

// A summary with a heading through `through`, the roster, the chart's opening
// lines and the chart rows.
std::string summaryWith(const std::string& through, const std::vector<std::string>& roster,
                        const std::vector<std::string>& rows) {
  std::string text = "Summary of game 'demo1' through " + through + ".\n\n";
  for (const std::string& line : roster) text += line + "\n";
  text += "\nHistorical Supply Center Summary\n";
  text += "-------------------------------\n";
  text += "     A A A B B B B B C D E E G\n";
  for (const std::string& line : rows) text += line + "\n";
  return text;
}

struct Played {
  std::string chartScreen;  // what the chart and the examinations showed
};

// Reads the roster and the chart and builds the result sentence, as the second
// pass does.
Played play(GameRecord& r, const std::string& text) {
  SummaryFile file(memoryFile(text));
  CapturedScreen rosterScreen, chartScreen;
  readRoster(r, rosterScreen.screen(), file);
  readCentreChart(r, chartScreen.screen(), file);
  buildResultSentence(r);
  return {chartScreen.text()};
}

struct Ended {
  ExitStatus status = ExitStatus::kWritten;
  std::vector<std::string> lines;
};

Ended endOf(GameRecord& r, const std::string& text) {
  const std::optional<RunEnd> end = runEndOf([&] { play(r, text); });
  if (!end) ADD_FAILURE() << "the chart was read to its end";
  return end ? Ended{end->status(), end->lines()} : Ended{};
}

// The screen line of one power in a row: its name, a print zone, the count.
std::string powerLine(const std::string& name, int centres) {
  return name + std::string(14 - name.size(), ' ') + " " + std::to_string(centres) + " \n";
}

std::string tagsOf(const GameRecord& r, long player = 1) {
  std::string tags;
  for (long p = 1; p <= r.powerCount; ++p) tags += r.playerOutcome.at(player, p) + "|";
  return tags;
}

// Where the game ends decides the final row: a Spring or "U" end is decided on
// the last row; a Fall end one year after it gets a filled-in row first.
TEST(CentreChart, FinalRowFollowsTheLastPhase) {
  const struct {
    const char* through;
    long rowCount;
    const char* resultLine;
  } cases[] = {
      {"S1903", 2, "AEFGIRT survived S1903"},
      {"U1903", 2, "AEFGIRT survived U1903"},
      {"F1902", 2, "AEFGIRT survived F1902"},
      {"F1903", 3, "AEFGIRT survived F1903"},
      {"F1904", 4, "AEFGIRT survived F1904"},
      // Filled in up to the year before a Spring end, not to the end's own year.
      {"S1905", 4, "AEFGIRT survived S1905"},
  };
  for (const auto& c : cases) {
    GameRecord r = recordFor("aa000A");
    play(r, summaryWith(
                c.through, standardRoster(),
                {ownershipRow("1901", kOpening), ownershipRow("1902", {4, 2, 3, 3, 3, 5, 4})}));
    EXPECT_EQ(r.chartRowCount, c.rowCount) << c.through;
    EXPECT_EQ(r.rowYears.at(c.rowCount), 1901 + c.rowCount - 1) << c.through;
    for (long row = 3; row <= c.rowCount; ++row)
      for (long p = 1; p <= 7; ++p)
        EXPECT_EQ(r.centreCounts.at(row, p), r.centreCounts.at(2, p)) << c.through;
    EXPECT_EQ(tagsOf(r), "Surv:|Surv:|Surv:|Surv:|Surv:|Surv:|Surv:|") << c.through;
    EXPECT_EQ(r.survivorInitials, kStandard) << c.through;
    EXPECT_EQ(r.resultLine, c.resultLine) << c.through;
    EXPECT_EQ(r.resultTag, c.resultLine) << c.through;
  }
}

TEST(CentreChart, MissingYearIsFilledFromThePreviousRow) {
  GameRecord r = recordFor("aa000A");
  const Played played = play(
      r, summaryWith("F1904", standardRoster(),
                     {ownershipRow("1901", kOpening), ownershipRow("1902", {4, 2, 3, 3, 3, 5, 4}),
                      ownershipRow("1904", {5, 1, 3, 3, 3, 6, 4})}));
  EXPECT_EQ(r.chartRowCount, 4);
  const float years[] = {1901, 1902, 1903, 1904};
  for (long row = 1; row <= 4; ++row) EXPECT_EQ(r.rowYears.at(row), years[row - 1]) << row;
  const int england[] = {3, 2, 2, 1};
  for (long row = 1; row <= 4; ++row) EXPECT_EQ(r.centreCounts.at(row, 2), england[row - 1]) << row;

  std::string row1903 = " 1903 \n";
  const int counts1903[] = {4, 2, 3, 3, 3, 5, 4};
  const char* names[] = {"Austria", "England", "France", "Germany", "Italy", "Russia", "Turkey"};
  for (int p = 0; p < 7; ++p) row1903 += powerLine(names[p], counts1903[p]);
  row1903 += "\n";
  EXPECT_NE(played.chartScreen.find(row1903), std::string::npos) << played.chartScreen;
}

// Austria is replaced twice in 1903; England is replaced in 1903 and loses its
// last centre in that year.
TEST(CentreChart, ReplacementsAndEliminationInOneYear) {
  GameRecord r = recordFor("aa000A");
  std::vector<std::string> roster = standardRoster();
  roster.insert(roster.begin() + 1, {"from S1903:  p1b", "from F1903:  p1c"});
  roster.insert(roster.begin() + 4, "from F1903:  p2b");
  const Played played =
      play(r, summaryWith("F1904", roster,
                          {ownershipRow("1901", kOpening), ownershipRow("1902", kOpening),
                           ownershipRow("1903", {4, 0, 3, 3, 4, 5, 3}),
                           ownershipRow("1904", {4, 0, 3, 3, 4, 5, 3})}));
  // The power is shown once for each of its players in the replacement year.
  const std::string austria = powerLine("Austria", 4);
  EXPECT_NE(
      played.chartScreen.find(" 1903 \n" + austria + austria + austria + powerLine("England", 0) +
                              powerLine("England", 0) + powerLine("France", 3)),
      std::string::npos)
      << played.chartScreen;
  EXPECT_EQ(r.playerOutcome.at(1, 1), "Repl 03:");
  EXPECT_EQ(r.playerOutcome.at(2, 1), "Repl 03:");
  EXPECT_EQ(r.playerOutcome.at(3, 1), "Surv:");
  EXPECT_EQ(r.currentPlayer.at(1), 3);
  EXPECT_EQ(r.playerOutcome.at(1, 2), "Repl 03:");
  EXPECT_EQ(r.playerOutcome.at(2, 2), "Elim 03:");
  EXPECT_EQ(r.currentPlayer.at(2), 2);
  EXPECT_EQ(r.survivorInitials, "AFGIRT");
  EXPECT_EQ(r.resultLine, "AFGIRT survived F1904");
}

TEST(CentreChart, WinBeforeTheFinalRow) {
  GameRecord r = recordFor("aa000A");
  play(r, summaryWith("F1903", standardRoster(),
                      {ownershipRow("1901", kOpening), ownershipRow("1902", {2, 2, 2, 2, 2, 18, 2}),
                       ownershipRow("1903", {2, 2, 2, 2, 2, 17, 2})}));
  EXPECT_EQ(tagsOf(r), "Surv:|Surv:|Surv:|Surv:|Surv:|WIN:|Surv:|");
  EXPECT_EQ(r.wonFlag, 1);
  EXPECT_EQ(r.winnerText, "R");
  EXPECT_EQ(r.survivorInitials, "AEFGIT");
  EXPECT_EQ(r.resultLine, "R won in 1903");
  EXPECT_EQ(r.resultTag, "R won in 1903");
}

// Several participants named: a power at the victory count is in the draw, not
// the winner.
TEST(CentreChart, DrawParticipantsAndSurvivors) {
  GameRecord r = recordFor("aa000A");
  r.result = "AE";
  r.participantsGiven = 1;
  play(r, summaryWith("F1908", standardRoster(),
                      {ownershipRow("1901", kOpening), ownershipRow("1908", {18, 8, 2})}));
  EXPECT_EQ(r.chartRowCount, 8);
  EXPECT_EQ(tagsOf(r), "DRAW:|DRAW:|Surv:|Elim 08:|Elim 08:|Elim 08:|Elim 08:|");
  EXPECT_EQ(r.survivorInitials, "AEF");
  EXPECT_EQ(r.wonFlag, 0);
  EXPECT_EQ(r.resultLine, "AE draw in F1908");
}

// A single participant (a concession) wins at the final row whatever it holds.
TEST(CentreChart, ConcessionToOnePowerIsAWin) {
  GameRecord r = recordFor("aa000A");
  r.result = "E";
  r.participantsGiven = 1;
  play(r, summaryWith("F1902", standardRoster(),
                      {ownershipRow("1901", kOpening), ownershipRow("1902", kOpening)}));
  EXPECT_EQ(tagsOf(r), "Surv:|WIN:|Surv:|Surv:|Surv:|Surv:|Surv:|");
  EXPECT_EQ(r.resultLine, "E won in 1902");
}

TEST(CentreChart, NoParticipantsAndNoWinListsTheSurvivors) {
  GameRecord r = recordFor("aa000A");
  play(r, summaryWith("S1910", standardRoster(),
                      {ownershipRow("1901", kOpening), ownershipRow("1909", kOpening)}));
  EXPECT_EQ(r.chartRowCount, 9);
  EXPECT_EQ(r.resultLine, "AEFGIRT survived S1910");
}

TEST(CentreChart, CountFormatSetsEachPowersCount) {
  GameRecord r = recordFor("aa000A");
  play(r, summaryWith("F1902", standardRoster(),
                      {"1901 A3  E3  F3  G3  I3  R4  T3  ",
                       // Entries stand in any order; "." is no power's.
                       "1902 T4  R10 I3  G3  F3  .9  A2  "}));
  const int first[] = {3, 3, 3, 3, 3, 4, 3}, second[] = {2, 0, 3, 3, 3, 10, 4};
  for (long p = 1; p <= 7; ++p) {
    EXPECT_EQ(r.centreCounts.at(1, p), first[p - 1]) << p;
    EXPECT_EQ(r.centreCounts.at(2, p), second[p - 1]) << p;
  }
  EXPECT_EQ(tagsOf(r), "Surv:|Elim 02:|Surv:|Surv:|Surv:|Surv:|Surv:|");
}

// A board too big for one chart line in the count format: rows are shown by
// year only, nothing is examined and no continuation chart is looked for.
TEST(CentreChart, CountFormatOfABigBoardIsNotExamined) {
  GameRecord r = recordFor("ca001A");
  const std::vector<std::string> roster = {"Burgundy:  b", "Byzantium:  z", "Eire:  e",
                                           "Hungary:  h",  "Israel:  i",    "Poland:  p",
                                           "Sicily:  c",   "Spain:  s",     "Ukraine:  u"};
  const Played played = play(r, summaryWith("F1902", roster,
                                            {"1901 B4  Z4  E4  H4  I4  P4  C4  S4  U4  ",
                                             "1902 B5  Z4  E4  H4  I4  P4  C4  S4  U3  "}));
  EXPECT_EQ(played.chartScreen, " 1901 \n\n 1902 \n\n");
  EXPECT_EQ(r.centreCounts.at(2, 1), 5);
  EXPECT_EQ(tagsOf(r), "|||||||||");
  EXPECT_EQ(r.survivorInitials, "");
}

// ca001A has 52 centres, 36 on the first chart: the first chart is shown by
// year only, the continuation adds the other 16 row by row and examines.
TEST(CentreChart, ContinuationChartAddsTheRemainingCentres) {
  GameRecord r = recordFor("ca001A");
  const std::string initials = "BZEHIPCSU";
  const std::vector<std::string> roster = {"Burgundy:  b", "Byzantium:  z", "Eire:  e",
                                           "Hungary:  h",  "Israel:  i",    "Poland:  p",
                                           "Sicily:  c",   "Spain:  s",     "Ukraine:  u"};
  const Played played =
      play(r, summaryWith("F1902", roster,
                          {ownershipRow("1901", {4, 4, 4, 4, 4, 4, 4, 4, 0}, initials, 36),
                           ownershipRow("1902", {5, 4, 4, 4, 4, 4, 4, 4, 0}, initials, 36), "",
                           "Historical Supply Center Summary (continued)",
                           ownershipRow("1901", {2, 0, 0, 0, 0, 0, 0, 0, 4}, initials, 16),
                           ownershipRow("1902", {2, 0, 0, 0, 0, 0, 0, 0, 3}, initials, 16)}));
  const char* names[] = {"Burgundy", "Byzantium", "Eire",  "Hungary", "Israel",
                         "Poland",   "Sicily",    "Spain", "Ukraine"};
  const int totals1901[] = {6, 4, 4, 4, 4, 4, 4, 4, 4}, totals1902[] = {7, 4, 4, 4, 4, 4, 4, 4, 3};
  std::string expected = " 1901 \n\n 1902 \n\n 1901 \n";
  for (int p = 0; p < 9; ++p) expected += powerLine(names[p], totals1901[p]);
  expected += "\n 1902 \n";
  for (int p = 0; p < 9; ++p) expected += powerLine(names[p], totals1902[p]);
  expected += "\n";
  EXPECT_EQ(played.chartScreen, expected);
  EXPECT_EQ(r.chartRowCount, 2);
  EXPECT_EQ(r.survivorInitials, initials);
  EXPECT_EQ(r.resultLine, "BZEHIPCSU survived F1902");
}

TEST(CentreChart, ContinuationChartMissingEndsTheRun) {
  GameRecord r = recordFor("ca001A");
  const std::string initials = "BZEHIPCSU";
  const Ended ended =
      endOf(r, summaryWith("F1901",
                           {"Burgundy:  b", "Byzantium:  z", "Eire:  e", "Hungary:  h",
                            "Israel:  i", "Poland:  p", "Sicily:  c", "Spain:  s", "Ukraine:  u"},
                           {ownershipRow("1901", {4, 4, 4, 4, 4, 4, 4, 4, 4}, initials, 36), ""}));
  EXPECT_EQ(ended.status, ExitStatus::kError);
  EXPECT_EQ(ended.lines, std::vector<std::string>{"Input past end of file: test.sum"});
}

// In ab000A the first position also plays the last block's power: marks of
// either initial count for the position, and a win names both.
TEST(CentreChart, SecondPowerMarksCountForTheirPosition) {
  GameRecord r = recordFor("ab000A");
  const std::vector<std::string> roster = {"Red:  p1",    "Blue:  p2",   "Green:  p3",
                                           "Yellow:  p4", "Orange:  p5", "Purple:  p6",
                                           "White:  p7"};
  const std::string initials = "RBGYOPW";
  const Played played =
      play(r, summaryWith("F1902", roster,
                          {ownershipRow("1901", {3, 3, 3, 3, 3, 3, 2}, initials),
                           ownershipRow("1902", {10, 2, 2, 2, 2, 2, 8}, initials)}));
  EXPECT_EQ(r.centreCounts.at(1, 1), 5);
  EXPECT_EQ(r.centreCounts.at(2, 1), 18);
  EXPECT_EQ(r.centreCounts.at(2, 6), 2);
  EXPECT_NE(played.chartScreen.find(" 1901 \n" + powerLine("Red", 5) + powerLine("Blue", 3)),
            std::string::npos)
      << played.chartScreen;
  EXPECT_EQ(r.playerOutcome.at(1, 1), "WIN:");
  EXPECT_EQ(r.winnerText, "RW");
  EXPECT_EQ(r.resultLine, "RW won in 1902");
}

// cb060B: each player holds two powers and the board needs a continuation
// chart; marks of both powers of a position count for it in both charts.
TEST(CentreChart, SecondPowerPositionsOverAContinuationChart) {
  GameRecord r = recordFor("cb060B");
  const std::vector<std::string> roster = {
      "Austria1:  a", "England1:  e", "France1:  f",  "Germany1:  g", "Italy1:  i",
      "Russia1:  r",  "Turkey1:  t",  "Austria2:  a", "England2:  e", "France2:  f",
      "Germany2:  g", "Italy2:  i",   "Russia2:  r",  "Turkey2:  t"};
  const std::string initials = "AEFGIRT1234567";
  const Played played = play(
      r, summaryWith(
             "F1901", roster,
             {ownershipRow("1901", {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3}, initials, 36), "",
              ownershipRow("1901", {1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 4}, initials, 32)}));
  const int totals[] = {6, 4, 4, 4, 4, 4, 9};
  for (long i = 1; i <= 7; ++i) EXPECT_EQ(r.centreCounts.at(1, i), totals[i - 1]) << i;
  const char* names[] = {"Austria1", "England1", "France1", "Germany1",
                         "Italy1",   "Russia1",  "Turkey1"};
  std::string expected = " 1901 \n\n 1901 \n";
  for (int i = 0; i < 7; ++i) expected += powerLine(names[i], totals[i]);
  EXPECT_EQ(played.chartScreen, expected + "\n");
  EXPECT_EQ(tagsOf(r), "Surv:|Surv:|Surv:|Surv:|Surv:|Surv:|Surv:|");
  EXPECT_EQ(r.resultLine, "AEFGIRT survived F1901");
}

// An unknown mark, or the empty mark beyond the end of a short row (which must
// not count for a position whose second power is empty), halts the run.
TEST(CentreChart, UnknownMarkInSecondPowerVariantHalts) {
  const std::vector<std::string> roster = {"Red:  p1",    "Blue:  p2",   "Green:  p3",
                                           "Yellow:  p4", "Orange:  p5", "Purple:  p6",
                                           "White:  p7"};
  const std::string rows[] = {
      ownershipRow("1901", {3, 3, 3, 3, 3, 3, 2, 1}, "RBGYOPWX"),
      "1901 R R B B G G Y Y O O P P W",
  };
  for (const std::string& row : rows) {
    GameRecord r = recordFor("ab000A");
    const Ended ended = endOf(r, summaryWith("F1902", roster, {row}));
    EXPECT_EQ(ended.status, ExitStatus::kHalted) << row;
    EXPECT_EQ(ended.lines, std::vector<std::string>{"Run halted: no game record file written."})
        << row;
  }
}

// A roster block that starts with an empty line gives a power without an
// initial; the empty marks of a short row are still no power's.
TEST(CentreChart, EmptyMarkNeverMatchesAnEmptyInitial) {
  GameRecord r = recordFor("ab000J");
  const Ended ended = endOf(r, summaryWith("F1902", {"", "Red:  p1"}, {"1901 R R R"}));
  ASSERT_EQ(r.powerCount, 2);
  EXPECT_EQ(r.powerInitial.at(1), "");
  EXPECT_EQ(ended.status, ExitStatus::kError);
  EXPECT_EQ(ended.lines, (std::vector<std::string>{"Something is wrong at", "1901 R R R"}));
}

// ts030A advances 30 years a game year, so its tags carry four-digit years; a
// power without centres in the start year is not eliminated.
TEST(CentreChart, ThirtyYearStepWithFourDigitTags) {
  GameRecord r = recordFor("ts030A");
  const std::vector<std::string> roster = {"Dwarves:  d",  "Easterlings:  e", "Gondor:  g",
                                           "Haradrim:  h", "Elves:  l",       "Rohan:  r",
                                           "Saruman:  s",  "Sauron:  u"};
  const std::string initials = "DEGHLRSU";
  play(r, summaryWith("F2840", roster,
                      {ownershipRow("2750", {3, 3, 3, 3, 3, 3, 3, 0}, initials, 56),
                       ownershipRow("2780", {2, 3, 3, 3, 3, 3, 3, 2}, initials, 56),
                       ownershipRow("2810", {0, 3, 3, 3, 3, 3, 3, 4}, initials, 56)}));
  EXPECT_EQ(r.chartRowCount, 4);
  EXPECT_EQ(r.rowYears.at(4), 2840);
  EXPECT_EQ(tagsOf(r), "Elim 2810:|Surv:|Surv:|Surv:|Surv:|Surv:|Surv:|Surv:|");
  EXPECT_EQ(r.resultLine, "EGHLRSU survived F2840");
}

// A power without centres in the start year is eliminated in the next year,
// here a filled-in one, whose tag keeps four digits.
TEST(CentreChart, FilledRowTagKeepsFourDigits) {
  GameRecord r = recordFor("ts030A");
  const std::vector<std::string> roster = {"Dwarves:  d",  "Easterlings:  e", "Gondor:  g",
                                           "Haradrim:  h", "Elves:  l",       "Rohan:  r",
                                           "Saruman:  s",  "Sauron:  u"};
  const std::string initials = "DEGHLRSU";
  play(r, summaryWith("F2810", roster,
                      {ownershipRow("2750", {0, 3, 3, 3, 3, 3, 3, 3}, initials, 56),
                       ownershipRow("2810", {0, 3, 3, 3, 3, 3, 3, 2}, initials, 56)}));
  EXPECT_EQ(r.chartRowCount, 3);
  EXPECT_EQ(r.rowYears.at(2), 2780);
  EXPECT_EQ(r.playerOutcome.at(1, 1), "Elim 2780:");
  EXPECT_EQ(r.playerOutcome.at(1, 2), "Surv:");
}

// Rows that do not go forward, rows beyond four-digit years and unknown marks
// anywhere in a row stop the run at the line in question.
TEST(CentreChart, BadRowsEndTheRunAtTheirLine) {
  const std::string opening = ownershipRow("1901", kOpening);
  std::string unknownFirst = opening, unknownMiddle = opening, unknownLast = opening;
  unknownFirst[5] = 'X';
  unknownMiddle[5 + 2 * 10] = 'X';
  unknownLast[5 + 2 * 33] = 'Q';
  const struct {
    const char* label;
    const char* code;
    const char* through;
    std::vector<std::string> rows;
    std::string wrongLine;
  } cases[] = {
      {"repeated year",
       "aa000A",
       "F1905",
       {opening, ownershipRow("1902", kOpening), ownershipRow("1902", kOpening)},
       ownershipRow("1902", kOpening)},
      {"year going back",
       "aa000A",
       "F1905",
       {opening, ownershipRow("1903", kOpening), ownershipRow("1902", kOpening)},
       ownershipRow("1902", kOpening)},
      {"first row above 9999",
       "aa000A",
       "F1905",
       {ownershipRow("1E05", kOpening)},
       ownershipRow("1E05", kOpening)},
      {"later row above 9999",
       "aa000A",
       "F1905",
       {opening, ownershipRow("1E04", kOpening)},
       ownershipRow("1E04", kOpening)},
      {"unknown first mark", "aa000A", "F1905", {unknownFirst}, unknownFirst},
      {"unknown middle mark", "aa000A", "F1905", {opening, unknownMiddle}, unknownMiddle},
      {"unknown last mark", "aa000A", "F1905", {unknownLast}, unknownLast},
      // A mark that the variant allows elsewhere is no power's here.
      {"mark of another variant",
       "aa000A",
       "F1905",
       {ownershipRow("1901", {3, 1}, "AN")},
       ownershipRow("1901", {3, 1}, "AN")},
      // Beyond the end of a short row the marks are empty; they match no power.
      {"short row", "aa000A", "F1905", {"1901 A A A E E E"}, "1901 A A A E E E"},
      {"short count row", "aa000A", "F1905", {"1901 A3  E3  F3"}, "1901 A3  E3  F3"},
      {"unknown count mark",
       "aa000A",
       "F1905",
       {"1901 A3  E3  F3  G3  I3  R4  X3"},
       "1901 A3  E3  F3  G3  I3  R4  X3"},
  };
  for (const auto& c : cases) {
    GameRecord r = recordFor(c.code);
    const Ended ended = endOf(r, summaryWith(c.through, standardRoster(), c.rows));
    EXPECT_EQ(ended.status, ExitStatus::kError) << c.label;
    EXPECT_EQ(ended.lines, (std::vector<std::string>{"Something is wrong at", c.wrongLine}))
        << c.label;
  }
}

// A filled-in row that would pass 9999 shows the line it repeats.
TEST(CentreChart, FilledRowBeyondFourDigitYearsEndsTheRun) {
  GameRecord r = recordFor("ts030A");
  const std::vector<std::string> roster = {"Dwarves:  d",  "Easterlings:  e", "Gondor:  g",
                                           "Haradrim:  h", "Elves:  l",       "Rohan:  r",
                                           "Saruman:  s",  "Sauron:  u"};
  const std::string initials = "DEGHLRSU";
  const std::string row9960 = ownershipRow("9960", {3, 3, 3, 3, 3, 3, 3, 3}, initials, 56);
  const Ended ended = endOf(
      r, summaryWith("F9999", roster,
                     {row9960, ownershipRow("9999", {3, 3, 3, 3, 3, 3, 3, 3}, initials, 56)}));
  EXPECT_EQ(ended.status, ExitStatus::kError);
  EXPECT_EQ(ended.lines, (std::vector<std::string>{"Something is wrong at", row9960}));
  EXPECT_EQ(r.chartRowCount, 2);
}

// The chart may be the last thing in the file, in a Unix or a DOS file, with or
// without a last line end, a control-Z or trailing blanks.
TEST(CentreChart, EndOfFileAfterARowEndsTheChart) {
  const struct {
    bool dos;
    const char* end;
  } cases[] = {{false, "\n"}, {false, ""},        {false, "\n   "},    {true, "\r\n"},
               {true, ""},    {true, "\r\n\x1a"}, {true, "\r\n  \r\n"}};
  for (const auto& c : cases) {
    GameRecord r = recordFor("aa000A");
    std::string text =
        summaryWith("F1902", standardRoster(),
                    {ownershipRow("1901", kOpening), ownershipRow("1902", kOpening)});
    text.resize(text.size() - 1);
    if (c.dos) {
      for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2))
        text.replace(at, 1, "\r\n");
    }
    text += c.end;
    play(r, text);
    EXPECT_EQ(r.chartRowCount, 2) << c.dos << " " << testing::PrintToString(c.end);
    EXPECT_EQ(r.resultLine, "AEFGIRT survived F1902") << c.dos;
  }
}

TEST(CentreChart, EndOfFileBeforeAnyRowEndsTheRun) {
  GameRecord r = recordFor("aa000A");
  const Ended ended = endOf(r, summaryWith("F1902", standardRoster(), {"no rows"}));
  EXPECT_EQ(ended.status, ExitStatus::kError);
  EXPECT_EQ(ended.lines, std::vector<std::string>{"Input past end of file: test.sum"});
}

TEST(ChartLine, MarksSomeVariantsIgnore) {
  const struct {
    const char* code;
    const char* line;
    bool counted;
  } cases[] = {
      {"aa000A", "AE.T", true}, {"aa000A", "AEN", false}, {"rn039A", "AEN", true},
      {"rn039A", "AE-", false}, {"ru009A", "FI-S", true}, {"ru009A", "FIN", false},
      {"rx003A", "XYZ", true},  {"aa000A", "AE ", false},
  };
  for (const auto& c : cases) {
    GameRecord r = recordFor(c.code);
    EXPECT_EQ(countOwnershipLine(r, c.line, 1, 1, 1, 3), c.counted) << c.code << " " << c.line;
  }
}

TEST(ChartLine, CountsOnlyTheGivenMarks) {
  GameRecord r = recordFor("aa000A");
  // Three marks from column 2, three apart; what lies between is not read.
  ASSERT_TRUE(countOwnershipLine(r, "xAxxAxxEx", 1, 2, 3, 3));
  EXPECT_EQ(r.centreCounts.at(1, 1), 2);
  EXPECT_EQ(r.centreCounts.at(1, 2), 1);
  // Counts add up over lines of the same row.
  ASSERT_TRUE(countOwnershipLine(r, "A", 1, 1, 2, 1));
  EXPECT_EQ(r.centreCounts.at(1, 1), 3);
}

TEST(ResultSentence, Forms) {
  const struct {
    const char* label;
    int wonFlag;
    const char* winnerText;
    int participantsGiven;
    const char* result;
    int abandoned;
    const char* survivors;
    int overridden;
    float variantVictoryCentres, victoryCentres;
    const char* resultLine;
    const char* resultTag;
    int reducedFlag, increasedFlag;
  } cases[] = {
      {"win", 1, "R", 0, "", 0, "AEFGIT", 0, 0, 18, "R won in 1908", "R won in 1908", 0, 0},
      {"draw", 0, "", 1, "AE", 0, "AEF", 0, 0, 18, "AE draw in F1908", "AE draw in F1908", 0, 0},
      {"survivors", 0, "", 0, "", 0, "AEFGIRT", 0, 0, 18, "AEFGIRT survived F1908",
       "AEFGIRT survived F1908", 0, 0},
      {"abandoned draw", 0, "", 1, "AE", 1, "AEF", 0, 0, 18, "Game abandoned in F1908",
       "Abandoned in F1908", 0, 0},
      {"abandoned", 0, "", 0, "ABA", 1, "AEF", 0, 0, 18, "Game abandoned in F1908",
       "Abandoned in F1908", 0, 0},
      // A won game is a win even when it was abandoned.
      {"abandoned win", 1, "F", 0, "", 1, "AE", 0, 0, 18, "F won in 1908", "F won in 1908", 0, 0},
      {"lower victory count", 1, "G", 0, "", 0, "", 1, 18, 17, "G won in 1908 VC=17",
       "G won in 1908 VC=17", 1, 0},
      {"higher victory count", 0, "", 1, "AE", 0, "AE", 1, 18, 20, "AE draw in F1908 VC=20",
       "AE draw in F1908 VC=20", 0, 1},
      {"abandoned, lower count", 0, "", 0, "", 1, "AE", 1, 18, 17, "Game abandoned in F1908 VC=17",
       "Abandoned in F1908 VC=17", 1, 0},
      {"same victory count", 0, "", 0, "", 0, "AE", 1, 18, 18, "AE survived F1908",
       "AE survived F1908", 0, 0},
  };
  for (const auto& c : cases) {
    GameRecord r = recordFor("aa000A");
    r.finalSeason = "F";
    r.finalYearText = "1908";
    r.wonFlag = c.wonFlag;
    r.winnerText = c.winnerText;
    r.participantsGiven = c.participantsGiven;
    r.result = c.result;
    r.setFlag('C', c.abandoned);
    r.survivorInitials = c.survivors;
    r.victoryCentresOverridden = c.overridden;
    r.variantVictoryCentres = c.variantVictoryCentres;
    r.victoryCentres = c.victoryCentres;
    buildResultSentence(r);
    EXPECT_EQ(r.resultLine, c.resultLine) << c.label;
    EXPECT_EQ(r.resultTag, c.resultTag) << c.label;
    EXPECT_EQ(r.flag('G'), c.reducedFlag) << c.label;
    EXPECT_EQ(r.flag('R'), c.increasedFlag) << c.label;
  }
}

}  // namespace
}  // namespace gamrec
