#include "outcome/roster.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "outcome/outcome_test_support.h"
#include "platform/fakes.h"
#include "reader/readers.h"
#include "record/game_record.h"
#include "record/run_end.h"
#include "record/test_support.h"
#include "varparm/variant_params.h"

namespace gamrec {
namespace {

// A summary from its mail header to the chart's opening line, with the roster
// lines in between.
std::string summaryWith(const std::vector<std::string>& roster,
                        const std::string& heading = "Summary of game 'demo1' through F1905.") {
  std::vector<std::string> lines = {"From judge@alpha.example Mon Jan  1 00:00:00 1996", "",
                                    heading, ""};
  lines.insert(lines.end(), roster.begin(), roster.end());
  lines.push_back("");
  lines.push_back("Historical Supply Center Summary");
  lines.push_back("1901 A A A E E E F F F G G G I I I R R R R T T T . . . . . . . . . . . .");
  return joined(lines);
}

const std::vector<std::string> kPlayers = {
    "Austria:  p1", "England:  p2", "France:   p3", "Germany:  p4",
    "Italy:    p5", "Russia:   p6", "Turkey:   p7",
};

// The roster lines of the standard game with `master` lines first and the
// lines of `replaced` after the named power's first line.
std::vector<std::string> rosterOf(std::vector<std::string> master, long replacedPower = 0,
                                  const std::vector<std::string>& replaced = {}) {
  std::vector<std::string> lines = std::move(master);
  for (long p = 1; p <= 7; ++p) {
    lines.push_back(kPlayers[static_cast<size_t>(p - 1)]);
    if (p == replacedPower) lines.insert(lines.end(), replaced.begin(), replaced.end());
  }
  return lines;
}

struct Read {
  std::string screen;
  std::unique_ptr<SummaryFile> file;  // left where the roster reader stopped
};

Read readFrom(GameRecord& r, const std::string& text) {
  CapturedScreen screen;
  Read read{"", std::make_unique<SummaryFile>(memoryFile(text))};
  readRoster(r, screen.screen(), *read.file);
  read.screen = screen.text();
  return read;
}

// Runs the roster reader where it must end the run; gives the end and the screen.
struct Ended {
  ExitStatus status = ExitStatus::kWritten;
  std::vector<std::string> lines;
  std::string screen;
};

Ended endOf(GameRecord& r, const std::string& text) {
  CapturedScreen screen;
  SummaryFile file(memoryFile(text));
  const std::optional<RunEnd> end = runEndOf([&] { readRoster(r, screen.screen(), file); });
  if (!end) ADD_FAILURE() << "the roster was read to its end";
  return end ? Ended{end->status(), end->lines(), screen.text()} : Ended{};
}

const std::string kHeadingScreen = "demo1         F             1905\n\n";

TEST(RosterColumns, SplitAtRunsOfTwoBlanks) {
  const struct {
    const char* line;
    const char* label;
    const char* name;
    const char* extra;
  } cases[] = {
      {"Austria:   p1  First Player", "Austria:", "p1", "First Player"},
      {"from S1903:  p2", "from S1903:", "p2", ""},
      {"Austria:  John Smith  js@host  ", "Austria:", "John Smith", "js@host  "},
      {"Austria:  p1    a  b", "Austria:", "p1", "a  b"},
      {"Austria:", "Austria:", "", ""},
      {"Austria: p1", "Austria: p1", "", ""},
      {"Austria:     ", "Austria:", "", ""},
      {"", "", "", ""},
  };
  for (const auto& c : cases) {
    const RosterColumns columns = splitRosterLine(c.line);
    EXPECT_EQ(columns.label, c.label) << c.line;
    EXPECT_EQ(columns.name, c.name) << c.line;
    EXPECT_EQ(columns.extra, c.extra) << c.line;
  }
}

TEST(Roster, HeadingGivesNameSeasonAndYear) {
  GameRecord r = recordFor("aa000A");
  const Read read = readFrom(r, summaryWith(rosterOf({})));
  EXPECT_EQ(read.screen, kHeadingScreen);
  EXPECT_EQ(r.judgeGameName, "demo1");
  EXPECT_EQ(r.finalSeason, "F");
  EXPECT_EQ(r.finalYearText, "1905");
  EXPECT_EQ(r.finalYear, 1905);
}

TEST(Roster, MastersWithReplacementsAndPlayers) {
  GameRecord r = recordFor("aa000A");
  // Replacement lines may stand indented; their year is counted without the blanks.
  readFrom(r, summaryWith(rosterOf(
                  {"Master:   jm  Judge Keeper", "   from S1902:  jm2", "from F1903:  jm3  Third"},
                  2, {"from S1902:  p2b  second@host", "from W1904:  p2c"})));
  EXPECT_EQ(r.masterListed, 1);
  EXPECT_EQ(r.masterCount, 3);
  const char* masters[] = {"jm", "jm2", "jm3"};
  const char* masterExtras[] = {"Judge Keeper", "", "Third"};
  const float masterStarts[] = {1900, 1902, 1903}, masterEnds[] = {1902, 1903, 1905};
  for (long n = 1; n <= 3; ++n) {
    EXPECT_EQ(r.masterName.at(n), masters[n - 1]) << n;
    EXPECT_EQ(r.masterExtra.at(n), masterExtras[n - 1]) << n;
    EXPECT_EQ(r.masterStartYear.at(n), masterStarts[n - 1]) << n;
    EXPECT_EQ(r.masterEndYear.at(n), masterEnds[n - 1]) << n;
  }

  EXPECT_EQ(r.playerCount.at(2), 3);
  const char* players[] = {"p2", "p2b", "p2c"};
  const char* playerExtras[] = {"", "second@host", ""};
  const float starts[] = {1900, 1902, 1904}, ends[] = {1902, 1904, 1905};
  for (long k = 1; k <= 3; ++k) {
    EXPECT_EQ(r.playerName.at(k, 2), players[k - 1]) << k;
    EXPECT_EQ(r.playerExtra.at(k, 2), playerExtras[k - 1]) << k;
    EXPECT_EQ(r.playerStartYear.at(k, 2), starts[k - 1]) << k;
    EXPECT_EQ(r.playerEndYear.at(k, 2), ends[k - 1]) << k;
  }
  for (long p = 1; p <= 7; ++p) {
    EXPECT_EQ(r.currentPlayer.at(p), 1) << p;
    if (p == 2) continue;
    EXPECT_EQ(r.playerCount.at(p), 1) << p;
    EXPECT_EQ(r.playerName.at(1, p), "p" + std::to_string(p)) << p;
    EXPECT_EQ(r.playerStartYear.at(1, p), 1900) << p;
    EXPECT_EQ(r.playerEndYear.at(1, p), 1905) << p;
  }

  // Persons: the masters first, then the players in file order.
  EXPECT_EQ(r.personCount, 3 + 9);
  EXPECT_EQ(r.personName.at(3), "jm3");
  EXPECT_EQ(r.personSlot.at(3), 1);
  EXPECT_EQ(r.personName.at(6), "p2b");
  EXPECT_EQ(r.personSlot.at(6), 3);
  EXPECT_EQ(r.personName.at(12), "p7");
  EXPECT_EQ(r.personSlot.at(12), 8);
}

TEST(Roster, WithoutMasterTheFirstLineIsPowerOne) {
  GameRecord r = recordFor("aa000A");
  readFrom(r, summaryWith(rosterOf({})));
  EXPECT_EQ(r.masterListed, 0);
  EXPECT_EQ(r.masterCount, 0);
  EXPECT_EQ(r.playerName.at(1, 1), "p1");
  EXPECT_EQ(r.personCount, 7);
}

TEST(Roster, NamesAndLabelOnlyLines) {
  GameRecord r = recordFor("aa000A");
  std::vector<std::string> roster = rosterOf({});
  roster[0] = "Austria:  John Q Smith  js@host";
  roster[1] = "England:";
  readFrom(r, summaryWith(roster));
  EXPECT_EQ(r.playerName.at(1, 1), "John Q Smith");
  EXPECT_EQ(r.playerExtra.at(1, 1), "js@host");
  EXPECT_EQ(r.playerName.at(1, 2), "");
  EXPECT_EQ(r.playerExtra.at(1, 2), "");
}

// Blocks are only told apart by their "from" lines: an empty line between two
// blocks is the next power's first line, and the last power's block is lost.
TEST(Roster, EmptyLineBetweenBlocksIsTakenAsAPower) {
  GameRecord r = recordFor("aa000A");
  std::vector<std::string> roster = rosterOf({});
  roster.insert(roster.begin() + 3, "");
  readFrom(r, summaryWith(roster));
  EXPECT_EQ(r.playerName.at(1, 3), "p3");
  EXPECT_EQ(r.playerName.at(1, 4), "");
  EXPECT_EQ(r.playerName.at(1, 5), "p4");
  EXPECT_EQ(r.playerName.at(1, 7), "p6");
}

TEST(Roster, ReplacementYearWithoutNumberIsZero) {
  GameRecord r = recordFor("aa000A");
  readFrom(r, summaryWith(rosterOf({}, 1, {"from later:  p1b"})));
  EXPECT_EQ(r.playerStartYear.at(2, 1), 0);
  EXPECT_EQ(r.playerEndYear.at(1, 1), 0);
}

TEST(Roster, PlayerBackInTheSamePowerIsNoRepeat) {
  GameRecord r = recordFor("aa000A");
  const Read read =
      readFrom(r, summaryWith(rosterOf({}, 3, {"from S1902:  p3b", "from S1904:  p3"})));
  EXPECT_EQ(read.screen, kHeadingScreen);
  EXPECT_EQ(r.unflaggedRepeat, 0);
  EXPECT_EQ(r.playerCount.at(3), 3);
}

// Players of the roster with only a label have no name; two of them are not
// one person in two powers.
TEST(Roster, EmptyNamesAreNeverRepeats) {
  GameRecord r = recordFor("aa000A");
  std::vector<std::string> roster = rosterOf({"Master:"});
  roster[1] = "Austria:";
  roster[4] = "Germany:";
  const Read read = readFrom(r, summaryWith(roster));
  EXPECT_EQ(read.screen, kHeadingScreen);
  EXPECT_EQ(r.unflaggedRepeat, 0);
}

TEST(Roster, RepeatCoveredByAFlagIsReportedAndTheRunGoesOn) {
  const struct {
    char flag;
    std::vector<std::string> master;
    long power;
    const char* line;
    const char* report;
  } cases[] = {
      {'N', {"Master:  jm"}, 3, "France:   jm", "Master jm also appeared as France player jm.\n\n"},
      {'S', {"Master:  jm"}, 3, "France:   jm", "Master jm also appeared as France player jm.\n\n"},
      {'W', {"Master:  jm"}, 3, "France:   jm", "Master jm also appeared as France player jm.\n\n"},
      {'I', {}, 4, "Germany:  p1", "Austria player p1 also appeared as Germany player p1.\n\n"},
      {'M', {}, 4, "Germany:  p1", "Austria player p1 also appeared as Germany player p1.\n\n"},
  };
  for (const auto& c : cases) {
    GameRecord r = recordFor("aa000A");
    r.setFlag(c.flag, 1);
    std::vector<std::string> roster = rosterOf(c.master);
    roster[c.master.size() + static_cast<size_t>(c.power) - 1] = c.line;
    const Read read = readFrom(r, summaryWith(roster));
    EXPECT_EQ(read.screen, kHeadingScreen + c.report) << c.flag;
    EXPECT_EQ(r.unflaggedRepeat, 0) << c.flag;
  }
}

// The closing piece of an unflagged report does not fit on the 80-column row,
// so it starts the next one.
const std::string kNoFlags = "\n and there are no appropriate flags set.\n";

// Every earlier person of another slot is reported; a flag of the other kind
// does not cover a repeat (N covers a master who played, I to M a player who
// held two powers).
TEST(Roster, UnflaggedRepeatsHaltAfterTheWholeRoster) {
  const struct {
    char flag;
    std::vector<std::string> master;
    const char* name;
    std::string reports;
  } cases[] = {
      {0,
       {"Master:  jm"},
       "jm",
       "Master jm also appeared as France player jm" + kNoFlags +
           "Master jm also appeared as Russia player jm" + kNoFlags +
           "France player jm also appeared as Russia player jm" + kNoFlags},
      {'N',
       {},
       "p1",
       "Austria player p1 also appeared as France player p1" + kNoFlags +
           "Austria player p1 also appeared as Russia player p1" + kNoFlags +
           "France player p1 also appeared as Russia player p1" + kNoFlags},
      {'I',
       {"Master:  jm"},
       "jm",
       "Master jm also appeared as France player jm" + kNoFlags +
           "Master jm also appeared as Russia player jm" + kNoFlags +
           "France player jm also appeared as Russia player jm.\n\n"},
  };
  for (const auto& c : cases) {
    GameRecord r = recordFor("aa000A");
    if (c.flag != 0) r.setFlag(c.flag, 1);
    std::vector<std::string> roster = rosterOf(c.master);
    const size_t first = c.master.size();
    roster[first + 2] = std::string("France:   ") + c.name;
    roster[first + 5] = std::string("Russia:   ") + c.name;
    const Ended ended = endOf(r, summaryWith(roster));
    EXPECT_EQ(ended.status, ExitStatus::kHalted) << c.flag;
    EXPECT_EQ(ended.lines, std::vector<std::string>{"Run halted: no game record file written."})
        << c.flag;
    EXPECT_EQ(ended.screen, kHeadingScreen + c.reports) << c.flag;
    // The blocks after the repeats were still read.
    EXPECT_EQ(r.playerName.at(1, 7), "p7") << c.flag;
    EXPECT_EQ(r.unflaggedRepeat, 1) << c.flag;
  }
}

TEST(Roster, SecondHeadingIsNotUsed) {
  GameRecord r = recordFor("aa000A");
  std::string text = summaryWith(rosterOf({"Master:  jm"}));
  text += "Summary of game 'other' through S1910.\n\n";
  text += joined(rosterOf({"Master:  someone"}));
  readFrom(r, text);
  EXPECT_EQ(r.judgeGameName, "demo1");
  EXPECT_EQ(r.finalYear, 1905);
  EXPECT_EQ(r.masterName.at(1), "jm");
}

// The item after the heading is thrown away, whatever it holds: without the
// usual empty line, that is the roster's first line.
TEST(Roster, NoEmptyLineAfterHeadingLosesTheFirstRosterLine) {
  GameRecord r = recordFor("aa000A");
  std::string text = summaryWith(rosterOf({"Master:  jm"}));
  const std::string blankAfterHeading = "F1905.\n\n";
  text.replace(text.find(blankAfterHeading), blankAfterHeading.size(), "F1905.\n");
  readFrom(r, text);
  EXPECT_EQ(r.masterListed, 0);
  EXPECT_EQ(r.masterCount, 0);
  EXPECT_EQ(r.playerName.at(1, 1), "p1");
  EXPECT_EQ(r.playerName.at(1, 7), "p7");
}

// A game whose names change from game to game takes them from the labels; the
// roster ends at an empty or "Game param" line, and its blocks are the powers.
TEST(Roster, VariablePowerNamesComeFromTheLabels) {
  const struct {
    const char* code;
    std::vector<std::string> roster;
    long powerCount;
    const char* names[5];
    const char* initials[5];
  } cases[] = {
      {"ab000J",
       {"Red:  p1", "from S1903:  p1b", "  blue sky:  p2", "Green:   p3", ""},
       3,
       {"Red", "blue sky", "Green"},
       {"R", "b", "G"}},
      {"rh012A",
       {"Red:  p1", "Blue:  p2", "Game parameters: none"},
       2,
       {"Red", "Blue"},
       {"R", "B"}},
      // A blank-only line is empty once its leading blanks are gone.
      {"ab000J", {"Red:  p1", "     "}, 1, {"Red"}, {"R"}},
      // A block whose first line is empty has neither name nor initial.
      {"ab000J", {"", "Red:  p1"}, 2, {"", "Red"}, {"", "R"}},
      // More blocks than the variant has powers: reading stops after its count.
      {"rf007A",
       {"North:  p1", "East:  p2", "South:  p3", "West:  p4", "Centre:  p5"},
       4,
       {"North", "East", "South", "West"},
       {"N", "E", "S", "W"}},
  };
  for (const auto& c : cases) {
    GameRecord r = recordFor(c.code);
    readFrom(r, summaryWith(c.roster));
    EXPECT_EQ(r.powerCount, c.powerCount) << c.code;
    for (long p = 1; p <= c.powerCount; ++p) {
      EXPECT_EQ(r.powerName.at(p), c.names[p - 1]) << c.code << " " << p;
      EXPECT_EQ(r.powerInitial.at(p), c.initials[p - 1]) << c.code << " " << p;
    }
  }
}

// Mode 1: each player holds two powers, and position i joins blocks i and i + 7;
// each block's power is the one its label names, not the one of its place.
TEST(Roster, SecondPowerModeOnePairsBlocksHalfARosterApart) {
  GameRecord r = recordFor("cb060B");
  const std::vector<std::string> roster = {
      "England1:  e",  "Austria1:  a", "France1:  f",  "Germany1:  g", "Italy1:  i",
      "Russia1:  r",   "Turkey1:  t",  "Austria2:  a", "England2:  e", "France2:  f",
      "Germany2:  g2", "Italy2:  i",   "Russia2:  r",  "Turkey2:  t",
  };
  const Read read = readFrom(r, summaryWith(roster));
  EXPECT_EQ(r.powerCount, 7);
  const char* first = "EAFGIRT";
  const char* second = "1234567";
  for (long i = 1; i <= 7; ++i) {
    EXPECT_EQ(r.positionPowers.at(i, 1), std::string(1, first[i - 1])) << i;
    EXPECT_EQ(r.positionPowers.at(i, 2), std::string(1, second[i - 1])) << i;
  }
  // A player named in two blocks is how these games are played: reported, no halt.
  EXPECT_EQ(r.unflaggedRepeat, 0);
  EXPECT_NE(read.screen.find("France1 player f also appeared as France2 player f.\n\n"),
            std::string::npos)
      << read.screen;
}

// Mode 2: the first position also holds the last block's power.
TEST(Roster, SecondPowerModeTwoGivesTheLastBlockToTheFirstPosition) {
  GameRecord r = recordFor("ab000A");
  const std::vector<std::string> roster = {
      "Red:  p1",    "Blue:  p2",   "Green:  p3", "Yellow:  p4",
      "Orange:  p5", "Purple:  p6", "White:  p7",
  };
  readFrom(r, summaryWith(roster));
  EXPECT_EQ(r.powerCount, 6);
  const char* names[] = {"Red", "Blue", "Green", "Yellow", "Orange", "Purple"};
  for (long i = 1; i <= 6; ++i) {
    EXPECT_EQ(r.powerName.at(i), names[i - 1]) << i;
    EXPECT_EQ(r.positionPowers.at(i, 1), std::string(1, names[i - 1][0])) << i;
    EXPECT_EQ(r.positionPowers.at(i, 2), i == 1 ? "W" : "") << i;
  }
}

TEST(Roster, UnknownCountryInSecondPowerVariantHalts) {
  GameRecord r = recordFor("cb060B");
  const Ended ended = endOf(r, summaryWith({"Austria1:  a", "Atlantis:  b", "France1:  f"}));
  EXPECT_EQ(ended.status, ExitStatus::kHalted);
  EXPECT_EQ(ended.lines, (std::vector<std::string>{"Couldn't identify country in list of countries",
                                                   "Run halted: no game record file written."}));
}

TEST(Roster, PressLinesBeforeTheChartAreEchoed) {
  GameRecord r = recordFor("aa000A");
  r.pressFlags = "W-P-";
  std::vector<std::string> roster = rosterOf({});
  roster.push_back("");
  roster.push_back("Press: Grey.");
  roster.push_back("Other text");
  roster.push_back("   Press: White, Partial.");
  const Read read = readFrom(r, summaryWith(roster));
  EXPECT_EQ(read.screen, kHeadingScreen +
                             "Press: Grey.\nPress: W-P-\n\n"
                             "Press: White, Partial.\nPress: W-P-\n\n");
  EXPECT_EQ(r.pressLine, "Press: White, Partial.");
  // The chart is read from the line after "Historical".
  EXPECT_EQ(read.file->line().substr(0, 4), "1901");
}

// An indented "Historical" line is not the chart's opening line.
TEST(Roster, HistoricalLineMustStartInColumnOne) {
  GameRecord r = recordFor("aa000A");
  std::vector<std::string> roster = rosterOf({});
  roster.push_back("  Historical note");
  roster.push_back("Press: None.");
  readFrom(r, summaryWith(roster));
  EXPECT_EQ(r.pressLine, "Press: None.");
}

TEST(Roster, CityChartOpensTheChartForPw002A) {
  GameRecord r = recordFor("pw002A");
  const std::vector<std::string> roster = {
      "Austria:  a", "Florence:  l", "France:  f", "Milan:  m",
      "Naples:  n",  "Papacy:  p",   "Turkey:  t", "Venice:  v",
  };
  std::string text = summaryWith(roster, "Summary of game 'demo1' through F1460.");
  text += "Press: Grey.\nHistorical City Summary\n1454 city row\n";
  const Read read = readFrom(r, text);
  EXPECT_EQ(read.screen, "demo1         F             1460\n\n");
  EXPECT_EQ(r.pressLine, "");
  EXPECT_EQ(read.file->line(), "1454 city row");
}

// A heading whose year is not where it is expected would make every chart row
// final and every outcome wrong.
TEST(Roster, FinalYearBeforeTheStartEndsTheRun) {
  const char* headings[] = {
      "Summary of game 'demo1' through Fall 1905.",
      "Summary of game 'demo1' through F1899.",
  };
  for (const char* heading : headings) {
    GameRecord r = recordFor("aa000A");
    const Ended ended = endOf(r, summaryWith(rosterOf({}), heading));
    EXPECT_EQ(ended.status, ExitStatus::kError) << heading;
    EXPECT_EQ(ended.lines, (std::vector<std::string>{"Something is wrong at", heading})) << heading;
    // The heading's line is shown before the run ends.
    EXPECT_EQ(ended.screen.substr(0, 5), "demo1") << heading;
  }
}

TEST(Roster, SummaryEndingBeforeTheChartEndsTheRun) {
  const std::string texts[] = {
      "no heading here\n",
      "Summary of game 'demo1' through F1905.\n\nAustria:  p1\n",
      joined({"Summary of game 'demo1' through F1905.", ""}) + joined(rosterOf({})),
  };
  for (const std::string& text : texts) {
    GameRecord r = recordFor("aa000A");
    const Ended ended = endOf(r, text);
    EXPECT_EQ(ended.status, ExitStatus::kError) << text;
    EXPECT_EQ(ended.lines, std::vector<std::string>{"Input past end of file: test.sum"}) << text;
  }
}

}  // namespace
}  // namespace gamrec
