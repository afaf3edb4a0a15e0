#include "recordfile/writer.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "record/test_support.h"
#include "recordfile/demo_record_test_support.h"
#include "recordfile/reader.h"

namespace gamrec {
namespace {

// A standard game with seven powers, drawn between Austria and England in Fall
// 1902; France's first player was replaced in 1902 by one who was eliminated.
GameRecord demoRecord() {
  GameRecord r;
  r.gameName = "demo1";
  r.judgeGameName = "demo1";
  r.judgeCode = "USTR";
  r.fullName = "Demo Game";
  r.bncNumber = "12345";
  r.variantCode = "aa000A";
  r.pressFlags = "W-P-";
  r.levelCode = "A";
  r.presetPoints = "0";
  r.gameKind = "A";
  r.victoryCentres = 18;
  r.startYear = 1900;
  r.powerCount = 7;
  const char* initials[] = {"A", "E", "F", "G", "I", "R", "T"};
  const char* names[] = {"Austria", "England", "France", "Germany", "Italy", "Russia", "Turkey"};
  for (long p = 1; p <= 7; ++p) {
    r.powerName[p] = names[p - 1];
    r.powerInitial[p] = initials[p - 1];
  }

  r.masterListed = 1;
  r.masterCount = 1;
  r.masterName[1] = "gm1";
  r.masterExtra[1] = "x0";
  r.masterStartYear[1] = 1900;
  r.masterEndYear[1] = 1902;
  r.startDate = "9412";
  r.endDate = "9507";
  r.finalSeason = "F";
  r.finalYearText = "1902";
  r.finalYear = 1902;
  r.resultLine = "AE draw in F1902";
  r.resultTag = "AE draw in F1902";

  // Players in roster order: p1, p2, p3 then p4 for France, p5 to p8.
  auto player = [&](long k, long p, const std::string& name, float from, const char* outcome) {
    r.playerCount[p] = k;
    r.playerName(k, p) = name;
    r.playerExtra(k, p) = "x" + name.substr(1);
    r.playerStartYear(k, p) = from;
    r.playerEndYear(k, p) = 1902;
    r.playerOutcome(k, p) = outcome;
  };
  player(1, 1, "p1", 1900, "DRAW:");
  player(1, 2, "p2", 1900, "DRAW:");
  player(1, 3, "p3", 1900, "Repl 02:");
  player(2, 3, "p4", 1902, "Elim 02:");
  player(1, 4, "p5", 1900, "Surv:");
  player(1, 5, "p6", 1900, "Surv:");
  player(1, 6, "p7", 1900, "Surv:");
  player(1, 7, "p8", 1900, "Surv:");

  r.chartRowCount = 2;
  r.rowYears[1] = 1901;
  r.rowYears[2] = 1902;
  const float counts[2][7] = {{5, 5, 5, 5, 4, 6, 4}, {6, 6, 0, 6, 5, 7, 4}};
  for (long row = 1; row <= 2; ++row)
    for (long p = 1; p <= 7; ++p) r.centreCounts(row, p) = counts[row - 1][p - 1];
  return r;
}

std::string written(const GameRecord& record) {
  std::ostringstream out;
  writeGameRecord(record, out);
  return out.str();
}

// The file's lines; every line must end in CR LF, and no other CR or LF may
// occur, or a reader counting lines would lose its place.
std::vector<std::string> writtenLines(GameRecord& record) {
  const std::string text = written(record);
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      ADD_FAILURE() << "last line has no CR LF: " << text.substr(start);
      break;
    }
    std::string line = text.substr(start, end - start);
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << "stray line end in: " << line;
    lines.push_back(line);
    start = end + 2;
  }
  return lines;
}

TEST(GameRecordFile, WorkedExampleByteForByte) {
  GameRecord record = demoRecord();
  const std::vector<std::string> expected = demoLines();
  ASSERT_EQ(expected.size(), 80u);
  EXPECT_EQ(written(record), joined(expected, "\r\n"));
}

TEST(GameRecordFile, JudgeCodeNNNNTakesTwoLines) {
  // Every later line moves down by one.
  GameRecord record = demoRecord();
  record.judgeCode = "NNNN";
  std::vector<std::string> expected = demoLines();
  expected[1] = "NNNN";
  expected.insert(expected.begin() + 2, "Demo Game");
  EXPECT_EQ(written(record), joined(expected, "\r\n"));

  GameRecord noName = demoRecord();
  noName.judgeCode = "NNNN";
  noName.fullName = "";
  const std::vector<std::string> lines = writtenLines(noName);
  ASSERT_EQ(lines.size(), 81u);
  EXPECT_EQ(lines[1], "NNNN");
  EXPECT_EQ(lines[2], "");
}

TEST(GameRecordFile, JudgeCodeFillsTenColumnsBeforeXX) {
  const struct {
    const char* judgeCode;
    const char* fullName;
    const char* line;
  } cases[] = {
      {"USTR", "Demo Game", "USTR      XXDemo Game"},
      {"USTR", "", "USTR      XX"},
      {"ABCDEFGHIJKL", "Demo Game", "ABCDEFGHIJXXDemo Game"},
      {"ABCDEFGHIJ", "x", "ABCDEFGHIJXXx"},
      {"", "x", "          XXx"},
      {"nnnn", "x", "nnnn      XXx"},  // only "NNNN" exactly has the two-line form
      {"NNNNN", "x", "NNNNN     XXx"},
  };
  for (const auto& c : cases) {
    GameRecord record = demoRecord();
    record.judgeCode = c.judgeCode;
    record.fullName = c.fullName;
    const std::vector<std::string> lines = writtenLines(record);
    ASSERT_EQ(lines.size(), 80u) << c.judgeCode;
    EXPECT_EQ(lines[1], c.line) << c.judgeCode;
    EXPECT_EQ(lines[2], "") << c.judgeCode;
  }
}

TEST(GameRecordFile, SettingsLineColumns) {
  const struct {
    const char* variantCode;
    const char* irregularText;
    const char* levelCode;
    const char* line;
  } cases[] = {
      {"aa000A", "", "A", "aa000AXXW-P-XX              A0"},
      {"aa000A", "CH", "D", "aa000AXXW-P-XXCH            D0"},
      {"aa000A", "ABCDEFGHIJKLMN", "A", "aa000AXXW-P-XXABCDEFGHIJKLMNA0"},
      {"aa000A", "ABCDEFGHIJKLMNOP", "A", "aa000AXXW-P-XXABCDEFGHIJKLMNA0"},
      {"aa000A", "", " ", "aa000AXXW-P-XX               0"},
      // No variant: the line starts with "XX" and every column moves six left.
      {"", "", "A", "XXW-P-XX              A0"},
  };
  for (const auto& c : cases) {
    GameRecord record = demoRecord();
    record.variantCode = c.variantCode;
    record.irregularText = c.irregularText;
    record.levelCode = c.levelCode;
    const std::vector<std::string> lines = writtenLines(record);
    ASSERT_EQ(lines.size(), 80u) << c.irregularText;
    EXPECT_EQ(lines[4], c.line) << "variant '" << c.variantCode << "' irregular '"
                                << c.irregularText << "'";
  }
}

TEST(GameRecordFile, VariablePowerNamesComeBeforePositions) {
  // Two positions, each holding two powers named in the roster.
  GameRecord record = demoRecord();
  record.variablePowerNames = 1;
  record.secondPowerMode = 1;
  record.powerCount = 2;
  record.powerName[1] = "North";
  record.powerInitial[1] = "N";
  record.powerName[2] = "South";
  record.powerInitial[2] = "S";
  record.positionPowers(1, 1) = "N";
  record.positionPowers(1, 2) = "W";
  record.positionPowers(2, 1) = "S";
  record.positionPowers(2, 2) = "E";
  record.playerCount[1] = 1;
  record.playerCount[2] = 1;
  record.chartRowCount = 0;

  const std::vector<std::string> lines = writtenLines(record);
  const std::vector<std::string> blocks(lines.begin() + 5, lines.begin() + 15);
  const std::vector<std::string> expected = {" 2 ", "North", "N", "South", "S",
                                             "N",   "W",     "S", "E",     "AXX 18 "};
  EXPECT_EQ(blocks, expected);
}

TEST(GameRecordFile, PositionsAloneWhenPowerNamesAreFixed) {
  // Mode 2: only the first position has a second power; the others write an
  // empty second line all the same.
  GameRecord record = demoRecord();
  record.secondPowerMode = 2;
  record.powerCount = 2;
  record.positionPowers(1, 1) = "A";
  record.positionPowers(1, 2) = "T";
  record.positionPowers(2, 1) = "E";
  record.chartRowCount = 0;

  const std::vector<std::string> lines = writtenLines(record);
  const std::vector<std::string> blocks(lines.begin() + 5, lines.begin() + 10);
  const std::vector<std::string> expected = {"A", "T", "E", "", "AXX 18 "};
  EXPECT_EQ(blocks, expected);
}

TEST(GameRecordFile, RosterWithoutMasterWritesOneEmptyMasterGroup) {
  // The review raised masterCount from 0 to 1; no master was ever filled in.
  GameRecord record = demoRecord();
  record.masterListed = 0;
  record.masterCount = 1;
  record.masterName = {};
  record.masterExtra = {};
  record.masterStartYear = {};
  record.masterEndYear = {};

  std::vector<std::string> expected = demoLines();
  expected[6] = " 0 ";
  expected[8] = "";
  expected[9] = "";
  expected[10] = " 0 ";
  expected[11] = " 0 ";
  EXPECT_EQ(written(record), joined(expected, "\r\n"));
}

TEST(GameRecordFile, SeveralMastersEachWriteFourLines) {
  GameRecord record = demoRecord();
  record.masterCount = 2;
  record.masterEndYear[1] = 1901;
  record.masterName[2] = "gm2";
  record.masterStartYear[2] = 1901;
  record.masterEndYear[2] = 1902;

  const std::vector<std::string> lines = writtenLines(record);
  ASSERT_EQ(lines.size(), 84u);
  const std::vector<std::string> masters(lines.begin() + 7, lines.begin() + 17);
  const std::vector<std::string> expected = {" 2 ", "gm1", "x0",     " 1900 ", " 1901 ",
                                             "gm2", "",    " 1901 ", " 1902 ", "9507XX9412"};
  EXPECT_EQ(masters, expected);
}

TEST(GameRecordFile, PresetPointsEndTheFile) {
  GameRecord record = demoRecord();
  record.presetPoints = "1";
  const float points[] = {2.5f, 2.5f, 0, 0, 0, 0, -1};
  for (long p = 1; p <= 7; ++p) record.powerPoints[p] = points[p - 1];

  std::vector<std::string> expected = demoLines();
  expected[4] = "aa000AXXW-P-XX              A1";
  for (const char* line : {" 2.5 ", " 2.5 ", " 0 ", " 0 ", " 0 ", " 0 ", "-1 "})
    expected.push_back(line);
  EXPECT_EQ(written(record), joined(expected, "\r\n"));
}

TEST(GameRecordFile, LineEndsInsideValuesAreWrittenAsBlanks) {
  // A quoted summary field can carry a line end into a value; the layout must
  // keep its line count all the same.
  GameRecord record = demoRecord();
  record.fullName = "Big\r\nGame";
  record.bncNumber = "123\n45";
  record.playerExtra(1, 1) = "x1\r";
  record.masterName[1] = "\ngm1";
  record.resultTag = "AE draw\r\nin F1902";

  const std::vector<std::string> lines = writtenLines(record);
  ASSERT_EQ(lines.size(), 80u);
  EXPECT_EQ(lines[1], "USTR      XXBig  Game");
  EXPECT_EQ(lines[3], "123 45");
  EXPECT_EQ(lines[8], " gm1");
  EXPECT_EQ(lines[25], "x1 ");
  EXPECT_EQ(lines[28], "DRAW: AE draw  in F1902");
}

// Whatever byte a value holds (from an answer, a summary or a reference file),
// the file keeps its layout: every kind of value line carries the byte, and the
// file reads back sound, as the same record. CR, LF and Control-Z become blanks;
// byte 0 is left out, as every reader drops it before it can reach a value.
TEST(GameRecordFile, NoByteInAValueBreaksTheLayout) {
  for (int byte = 1; byte < 256; ++byte) {
    const std::string b(1, static_cast<char>(byte));
    GameRecord r = demoRecord();
    r.variablePowerNames = 1;
    r.secondPowerMode = 1;
    r.presetPoints = "1";
    for (long p = 1; p <= r.powerCount; ++p) {
      r.powerName[p] += b;
      r.powerInitial[p] = b;
      r.positionPowers(p, 1) = b;
      r.positionPowers(p, 2) = "E";
      r.powerPoints[p] = static_cast<float>(p);
    }
    for (std::string* text :
         {&r.judgeGameName, &r.fullName, &r.epNumber, &r.bncNumber, &r.variantCode,
          &r.masterName[1], &r.masterExtra[1], &r.resultLine, &r.resultTag})
      *text = "a" + b + "b";
    r.judgeCode = "US" + b;
    r.pressFlags = "W" + b + "P-";
    r.irregularText = "A" + b;
    r.levelCode = b;
    r.gameKind = b;
    r.finalSeason = b;
    r.finalYearText = "19" + b;
    for (long p = 1; p <= r.powerCount; ++p) {
      for (long k = 1; k <= r.playerCount.at(p); ++k) {
        r.playerName(k, p) += b;
        r.playerExtra(k, p) = b;
        r.playerOutcome(k, p) += b;
      }
    }

    const std::string file = written(r);
    const RecordReading reading = readGameRecord(file);
    EXPECT_TRUE(reading.sound()) << "byte " << byte << ": "
                                 << (reading.fault ? reading.fault->text
                                                   : reading.findings.front().text);
    EXPECT_EQ(reading.lineCount, 80 + 1 + 14 + 14 + 7) << "byte " << byte;
    EXPECT_EQ(written(reading.record), file) << "byte " << byte;
    const std::string stored = byte == '\r' || byte == '\n' || byte == 26 ? " " : b;
    EXPECT_EQ(reading.record.fullName, "a" + stored + "b") << "byte " << byte;
    EXPECT_EQ(reading.record.finalSeason, stored) << "byte " << byte;
  }
}

TEST(GameRecordFile, OtherBytesAndLongLinesAreWrittenAsTheyAre) {
  // Only CR, LF and Control-Z are changed; a file line has no width limit.
  GameRecord record = demoRecord();
  record.fullName = std::string("Tab\there \x01\x7f\xe9 ") + std::string(100, 'n');
  const std::vector<std::string> lines = writtenLines(record);
  ASSERT_EQ(lines.size(), 80u);
  EXPECT_EQ(lines[1], "USTR      XX" + record.fullName);
}

TEST(GameRecordFile, AbandonedGameTagsFollowEveryOutcome) {
  // The result line and the tag differ: line 16 carries the one, every
  // player's outcome the other.
  GameRecord record = demoRecord();
  record.resultLine = "Game abandoned in F1902";
  record.resultTag = "Abandoned in F1902";

  const std::vector<std::string> lines = writtenLines(record);
  ASSERT_EQ(lines.size(), 80u);
  EXPECT_EQ(lines[15], "Game abandoned in F1902");
  EXPECT_EQ(lines[28], "DRAW: Abandoned in F1902");
  EXPECT_EQ(lines[38], "Repl 02: Abandoned in F1902");
  EXPECT_EQ(lines[43], "Elim 02: Abandoned in F1902");
  EXPECT_EQ(lines[63], "Surv: Abandoned in F1902");
}

TEST(GameRecordFile, LoopsRunOverThePowerCountAtWritingTime) {
  // Powers beyond powerCount (their players and chart counts) are not written.
  GameRecord record = demoRecord();
  record.powerCount = 6;
  const std::vector<std::string> lines = writtenLines(record);
  // 80 lines less Turkey's count, its player group and its two chart counts.
  ASSERT_EQ(lines.size(), 80u - 1 - 5 - 2);
  EXPECT_EQ(lines.back(), " 7 ");
}

}  // namespace
}  // namespace gamrec
