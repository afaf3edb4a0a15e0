#include "recordfile/reader.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "record/test_support.h"
#include "recordfile/demo_record_test_support.h"
#include "recordfile/writer.h"

namespace gamrec {
namespace {

using Lines = std::vector<std::string>;

std::string crlf(const Lines& lines) { return joined(lines, "\r\n"); }

std::string written(const GameRecord& record) {
  std::ostringstream out;
  writeGameRecord(record, out);
  return out.str();
}

std::string described(const RecordReading& reading) {
  std::string text;
  if (reading.fault)
    text += std::to_string(reading.fault->line) + ": " + reading.fault->text + "\n";
  for (const RecordFinding& f : reading.findings)
    text += std::to_string(f.line) + ": " + f.text + " x" + std::to_string(f.count) + "\n";
  return text;
}

// Reads `bytes`, which must be sound, and checks that writing the record
// again gives them back.
RecordReading readSound(const std::string& bytes) {
  RecordReading reading = readGameRecord(bytes);
  EXPECT_TRUE(reading.sound()) << described(reading);
  EXPECT_EQ(written(reading.record), bytes);
  return reading;
}

// Reads `bytes` keeping the whole record, and again keeping only the layout,
// as --check does: the verdict must be the same.
RecordReading readBoth(const std::string& bytes) {
  RecordReading whole = readGameRecord(bytes);
  std::istringstream in(bytes);
  const RecordReading layout = readGameRecord(in, RecordKeeping::kLayoutOnly);
  EXPECT_EQ(described(layout), described(whole));
  EXPECT_EQ(layout.lineCount, whole.lineCount);
  return whole;
}

TEST(RecordReader, ReadsTheDemoRecordIntoItsFields) {
  const RecordReading reading = readSound(demoRecordFile());
  const GameRecord& r = reading.record;
  EXPECT_EQ(reading.lineCount, 80);
  EXPECT_EQ(r.judgeGameName, "demo1");
  EXPECT_EQ(r.judgeCode, "USTR      ");
  EXPECT_EQ(r.fullName, "Demo Game");
  EXPECT_EQ(r.variantCode, "aa000A");
  EXPECT_EQ(r.pressFlags, "W-P-");
  EXPECT_EQ(r.levelCode, "A");
  EXPECT_EQ(r.presetPoints, "0");
  EXPECT_EQ(r.powerCount, 7);
  EXPECT_EQ(r.gameKind, "A");
  EXPECT_EQ(r.victoryCentres, 18);
  EXPECT_EQ(r.masterName.at(1), "gm1");
  EXPECT_EQ(r.masterEndYear.at(1), 1902);
  EXPECT_EQ(r.endDate, "9507");
  EXPECT_EQ(r.startDate, "9412");
  EXPECT_EQ(r.playerCount.at(3), 2);
  EXPECT_EQ(r.playerName.at(2, 3), "p4");
  EXPECT_EQ(r.playerStartYear.at(2, 3), 1902);
  EXPECT_EQ(r.playerOutcome.at(1, 3), "Repl 02:");
  EXPECT_EQ(r.resultTag, "AE draw in F1902");
  EXPECT_EQ(r.chartRowCount, 2);
  EXPECT_EQ(r.rowYears.at(2), 1902);
  EXPECT_EQ(r.centreCounts.at(2, 3), 0);
  EXPECT_EQ(r.centreCounts.at(2, 6), 7);
}

// Damaged copies of the demo record, each refused at the line where a reader
// counting lines would first go wrong.
TEST(RecordReader, RefusesDamagedRecordsAtTheLineThatBreaks) {
  const struct {
    const char* damage;
    std::function<void(Lines&)> apply;
    long line;
    const char* fault;
  } cases[] = {
      {"a line dropped (the name of France's second player)",
       [](Lines& l) { l.erase(l.begin() + 39); }, 43,
       "expected a number line (last year of player 2 of power 3), found \"Elim 02: AE draw in "
       "F1902\""},
      {"a line added (the EP number twice)", [](Lines& l) { l.insert(l.begin() + 2, ""); }, 5,
       "expected the settings line (variant code, XX, 4 press flags, XX, 14 irregularity columns, "
       "level, preset points), found \"12345\""},
      {"a number made text", [](Lines& l) { l[19] = "Smith"; }, 20,
       "expected a number line (players of power 3), found \"Smith\""},
      {"a count made too large", [](Lines& l) { l[16] = " 3 "; }, 81,
       "expected a number line (year of chart row 3), found the end of the file"},
      {"the file cut short", [](Lines& l) { l.resize(60); }, 61,
       "expected a text line (extra of player 1 of power 7), found the end of the file"},
      {"a line added at the end", [](Lines& l) { l.push_back(""); }, 81,
       "expected the end of the file, found \"\""},
      {"a count that is not whole", [](Lines& l) { l[7] = " 1.5 "; }, 8,
       "expected a whole number line (number of masters), found \" 1.5 \""},
      {"the final season dropped", [](Lines& l) { l.erase(l.begin() + 13); }, 14,
       "expected a text line of at most one character (final season), found \"1902\""},
      {"a power list in a variant without one", [](Lines& l) { l.insert(l.begin() + 5, " 7 "); }, 6,
       "expected the game kind line (game kind, XX, victory centres), found \" 7 \""},
      {"a judge line without XX", [](Lines& l) { l[1] = "USTR Demo Game"; }, 2,
       "expected the judge line (judge code in 10 columns, XX, full name) or \"NNNN\", found "
       "\"USTR Demo Game\""},
      {"a control byte in a number line", [](Lines& l) { l[6] = " 1\x07 "; }, 7,
       "expected a number line (master listed), found \" 1\\x07 \""},
  };
  for (const auto& c : cases) {
    Lines lines = demoLines();
    c.apply(lines);
    const RecordReading reading = readBoth(crlf(lines));
    ASSERT_TRUE(reading.fault) << c.damage;
    EXPECT_EQ(reading.fault->line, c.line) << c.damage;
    EXPECT_EQ(reading.fault->text, c.fault) << c.damage;
    EXPECT_FALSE(reading.sound()) << c.damage;
  }
}

// Records whose lines count right but that hold something a reader could trip
// over; each kind is reported once, on its first line, with how many lines.
TEST(RecordReader, ReportsWhatAReaderCouldTripOver) {
  const struct {
    const char* damage;
    std::function<std::string()> bytes;
    const char* findings;
  } cases[] = {
      {"LF line ends", [] { return joined(demoLines(), "\n"); },
       "1: line ends in LF alone, not CR LF x80\n"},
      {"no final line end",
       [] {
         std::string text = demoRecordFile();
         text.resize(text.size() - 2);
         return text;
       },
       "80: the last line has no line end x1\n"},
      {"a CR alone",
       [] {
         Lines lines = demoLines();
         return crlf(Lines(lines.begin(), lines.begin() + 2)) + lines[2] + "\r" +
                crlf(Lines(lines.begin() + 3, lines.end()));
       },
       "3: line ends in CR alone, not CR LF x1\n"},
      {"numbers not in the printed form",
       [] {
         Lines lines = demoLines();
         lines[6] = "1";
         lines[10] = " 1900.0 ";
         lines[5] = "AXX18";
         return crlf(lines);
       },
       "6: number not in the printed-number form: \"18\" is written \" 18 \" x3\n"},
      {"dates not yymm",
       [] {
         Lines lines = demoLines();
         lines[12] = "9513XX12";
         return crlf(lines);
       },
       "13: end date \"9513\" is not yymm x2\n"},
      {"a negative count",
       [] {
         Lines lines = demoLines();
         lines[7] = "-1 ";
         lines.erase(lines.begin() + 8, lines.begin() + 12);
         return crlf(lines);
       },
       "8: negative count -1 (number of masters), read as none x1\n"},
      {"control-Z after the last line", [] { return demoRecordFile() + "\x1a"; },
       "81: control-Z, where readers take the file to end x1\n"},
      {"byte 0 in a text",
       [] {
         Lines lines = demoLines();
         lines[2] = std::string("\0", 1);
         return crlf(lines);
       },
       "3: byte 0 in the line, which readers drop x1\n"},
  };
  for (const auto& c : cases) {
    const std::string bytes = c.bytes();
    const RecordReading reading = readBoth(bytes);
    EXPECT_FALSE(reading.fault) << c.damage << "\n" << described(reading);
    EXPECT_EQ(described(reading), c.findings) << c.damage;
    EXPECT_FALSE(reading.sound()) << c.damage;
  }
}

// The file is read a piece at a time: a line end split between two pieces is
// still one line end.
TEST(RecordReader, LineEndsAcrossThePiecesRead) {
  const struct {
    size_t nameLength;
    std::string end;
    const char* findings;
  } cases[] = {
      {65534, "\r\n", ""},  // both bytes in the first piece of 65536
      {65535, "\r\n", ""},  // CR the last byte of a piece, LF the first of the next
      {65536, "\r\n", ""},
      {65535, "\r", "1: line ends in CR alone, not CR LF x1\n"},
  };
  for (const auto& c : cases) {
    Lines lines = demoLines();
    lines[0] = std::string(c.nameLength, 'n');
    const std::string bytes = lines[0] + c.end + crlf(Lines(lines.begin() + 1, lines.end()));
    const RecordReading reading = readBoth(bytes);
    EXPECT_EQ(described(reading), c.findings) << c.nameLength;
    EXPECT_EQ(reading.lineCount, 80) << c.nameLength;
  }
}

// A line is held up to kMostTextKept bytes. A longer text line still counts
// as a text line when only the layout is kept; a reading of the whole record
// refuses it, as it cannot give the value exactly. No other kind of line may be
// that long. A message quotes only the start of a line.
TEST(RecordReader, LinesLongerThanWhatIsKept) {
  const std::string longText(kMostTextKept + 1, 'n');
  // How a message quotes the start of a line.
  auto start = [](const std::string& line) { return "\"" + line.substr(0, 60) + "...\"\n"; };
  const std::string outcome = "DRAW: " + longText + " AE draw in F1902";
  const std::string number = std::string(kMostTextKept, ' ') + "1";
  const std::string tooLong = "expected a text line of at most 1048576 bytes (";
  const struct {
    size_t line;  // from 0
    std::string text;
    std::string layoutOnly;
    std::string whole;
  } cases[] = {
      {0, longText, "", "1: " + tooLong + "game name), found " + start(longText)},
      {8, longText, "", "9: " + tooLong + "name of master 1), found " + start(longText)},
      {28, outcome, "29: the players' outcome lines do not end in one shared result x1\n",
       "29: " + tooLong + "outcome of player 1 of power 1), found " + start(outcome)},
      {6, number, "7: expected a number line (master listed), found " + start(number),
       "7: expected a number line (master listed), found " + start(number)},
  };
  for (const auto& c : cases) {
    Lines lines = demoLines();
    lines[c.line] = c.text;
    const std::string bytes = crlf(lines);
    std::istringstream in(bytes);
    const RecordReading layout = readGameRecord(in, RecordKeeping::kLayoutOnly);
    const RecordReading whole = readGameRecord(bytes);
    EXPECT_EQ(described(layout), c.layoutOnly) << c.line;
    EXPECT_EQ(described(whole), c.whole) << c.line;
    EXPECT_EQ(layout.lineCount, 80) << c.line;
    EXPECT_EQ(whole.lineCount, 80) << c.line;
  }
  // A single field keeps the start of a long text; no list grows.
  Lines lines = demoLines();
  lines[0] = longText;
  std::istringstream in(crlf(lines));
  const RecordReading layout = readGameRecord(in, RecordKeeping::kLayoutOnly);
  EXPECT_EQ(layout.record.judgeGameName, longText.substr(0, kMostTextKept));
  EXPECT_EQ(layout.record.masterName.size(), 0);
  EXPECT_EQ(layout.record.playerCount.at(3), 2);
  EXPECT_EQ(layout.record.resultTag, "AE draw in F1902");
}

TEST(RecordReader, ReadsBothFormsOfTheJudgeLine) {
  const struct {
    Lines judgeLines;
    const char* judgeCode;
    const char* fullName;
  } cases[] = {
      {{"NNNN", "Demo Game"}, "NNNN", "Demo Game"},
      {{"NNNN", ""}, "NNNN", ""},
      {{"USTR      XX"}, "USTR      ", ""},
      {{"NNNN      XXDemo Game"}, "NNNN      ", "Demo Game"},
      {{"ABCDEFGHIJXXXX"}, "ABCDEFGHIJ", "XX"},
  };
  for (const auto& c : cases) {
    Lines lines = demoLines();
    lines.erase(lines.begin() + 1);
    lines.insert(lines.begin() + 1, c.judgeLines.begin(), c.judgeLines.end());
    const RecordReading reading = readSound(crlf(lines));
    EXPECT_EQ(reading.record.judgeCode, c.judgeCode) << c.judgeLines[0];
    EXPECT_EQ(reading.record.fullName, c.fullName) << c.judgeLines[0];
  }
}

// The lines of several fields are split as their parts lay them out: fixed
// columns from the end of the settings line, the game kind as long as the line
// gives it, the dates at their first mark.
TEST(RecordReader, SplitsTheLinesOfSeveralFields) {
  const struct {
    size_t line;  // from 0
    const char* text;
    const char* fields;  // the line's fields joined by "|", or the fault
  } cases[] = {
      {4, "aa000AXXW-P-XX              A0", "aa000A|W-P-|              |A|0"},
      {4, "XXW-P-XXBH            A0", "|W-P-|BH            |A|0"},
      {4, "aa000AXXXXXXXXABCDEFGHIJKLMN-0", "aa000A|XXXX|ABCDEFGHIJKLMN|-|0"},
      {4, "aa000AXXW-P-X              A0",
       "5: expected the settings line (variant code, XX, 4 press flags, XX, 14 irregularity "
       "columns, level, preset points), found \"aa000AXXW-P-X              A0\""},
      {4, "XXW-P-XX             A0",
       "5: expected the settings line (variant code, XX, 4 press flags, XX, 14 irregularity "
       "columns, level, preset points), found \"XXW-P-XX             A0\""},
      {5, "AXX 18 ", "A|18"},
      {5, "XXX 18 ", "X|18"},  // the kind takes its one character where it can
      {5, "XX 18 ", "|18"},
      {5, "AXX", "6: expected the game kind line (game kind, XX, victory centres), found \"AXX\""},
      {5, "ABXX 18 ",
       "6: expected the game kind line (game kind, XX, victory centres), found \"ABXX 18 \""},
      {12, "9507XX9412", "9507|9412"},
      {12, "XX", "|"},
      {12, "9507XX9412XX", "9507|9412XX"},  // the first mark parts the dates
      {12, "95079412",
       "13: expected the dates line (end date, XX, start date), found \"95079412\""},
  };
  for (const auto& c : cases) {
    Lines lines = demoLines();
    lines[c.line] = c.text;
    const RecordReading reading = readGameRecord(crlf(lines));
    const GameRecord& r = reading.record;
    std::string fields;
    if (reading.fault) {
      fields = std::to_string(reading.fault->line) + ": " + reading.fault->text;
    } else if (c.line == 4) {
      fields = r.variantCode + "|" + r.pressFlags + "|" + r.irregularText + "|" + r.levelCode +
               "|" + r.presetPoints;
    } else if (c.line == 5) {
      fields = r.gameKind + "|" + std::to_string(static_cast<int>(r.victoryCentres));
    } else {
      fields = r.endDate + "|" + r.startDate;
    }
    EXPECT_EQ(fields, c.fields) << c.text;
    // Written again, a line read whole gives its bytes back.
    if (!reading.fault) {
      EXPECT_EQ(written(r), crlf(lines)) << c.text;
    }
  }
}

// A small finished game of `powers` powers with one player each and one chart
// row, as the tool would hold it before writing.
GameRecord smallRecord(const std::string& variantCode, long powers) {
  GameRecord r;
  r.judgeGameName = "small";
  r.judgeCode = "USTR";
  r.variantCode = variantCode;
  r.pressFlags = "W-P-";
  r.levelCode = "A";
  r.presetPoints = "0";
  r.gameKind = "A";
  r.victoryCentres = 18;
  r.masterCount = 1;
  r.startDate = "9412";
  r.endDate = "9507";
  r.finalSeason = "F";
  r.finalYearText = "1901";
  r.resultLine = r.resultTag = "A won in 1901";
  r.powerCount = powers;
  r.chartRowCount = 1;
  r.rowYears[1] = 1901;
  for (long p = 1; p <= powers; ++p) {
    r.powerName[p] = "Power" + std::to_string(p);
    r.powerInitial[p] = std::string(1, static_cast<char>('A' + p - 1));
    r.playerCount[p] = 1;
    r.playerName(1, p) = "p" + std::to_string(p);
    r.playerStartYear(1, p) = 1900;
    r.playerEndYear(1, p) = 1901;
    r.playerOutcome(1, p) = p == 1 ? "WIN:" : "Surv:";
    r.centreCounts(1, p) = p == 1 ? 18 : 2;
  }
  return r;
}

// The blocks of power names, of positions and of preset points are read where
// the variant has them, and the number of powers with them.
TEST(RecordReader, FollowsTheBlocksOfPowerNamesPositionsAndPoints) {
  const struct {
    const char* variantCode;
    long powers;  // as the roster left them
    bool names, positions, points;
  } cases[] = {
      {"aa000A", 7, false, false, false}, {"rf007A", 3, true, false, false},
      {"rm080A", 34, true, false, false}, {"cb060B", 7, false, true, false},
      {"xm023B", 5, false, true, false},  {"ab000A", 6, true, true, false},
      {"", 7, false, false, true},        {"ab000A", 0, true, true, true},
  };
  for (const auto& c : cases) {
    GameRecord record = smallRecord(c.variantCode, c.powers);
    record.variablePowerNames = c.names;
    record.secondPowerMode = c.positions ? 1 : 0;
    for (long p = 1; p <= c.powers; ++p) {
      record.positionPowers(p, 1) = record.powerInitial.at(p);
      record.positionPowers(p, 2) = p == 1 ? "Z" : "";
    }
    if (c.points && c.powers >= 3) {
      record.presetPoints = "1";
      const float points[] = {0.5f, -0.25f, 12345678, 1.5e-7f, 7.0f / 3, 0, 18};
      for (long p = 1; p <= c.powers; ++p) record.powerPoints[p] = points[(p - 1) % 7];
    }
    const std::string bytes = written(record);
    const RecordReading reading = readSound(bytes);
    const GameRecord& r = reading.record;
    EXPECT_EQ(r.powerCount, c.powers) << c.variantCode;
    EXPECT_EQ(r.variablePowerNames != 0, c.names) << c.variantCode;
    EXPECT_EQ(r.secondPowerMode != 0, c.positions) << c.variantCode;
    if (c.names && c.powers > 1) {
      EXPECT_EQ(r.powerName.at(2), "Power2") << c.variantCode;
    }
    if (c.positions && c.powers > 1) {
      EXPECT_EQ(r.positionPowers.at(1, 2), "Z") << c.variantCode;
    }
    if (c.points && c.powers >= 3) {
      EXPECT_EQ(r.powerPoints.at(3), 12345680) << c.variantCode;
    }
  }
}

// For a variant code the tool does not know, the number of powers is taken
// from the record's own blocks; without them it cannot be told.
TEST(RecordReader, TellsThePowersOfAnUnknownVariantOnlyFromItsBlocks) {
  const struct {
    bool names, positions;
    long powers;
  } cases[] = {{true, false, 4}, {false, true, 3}, {true, true, 2}, {true, false, 0}};
  for (const auto& c : cases) {
    GameRecord record = smallRecord("zz001A", c.powers);
    record.variablePowerNames = c.names;
    record.secondPowerMode = c.positions;
    for (long p = 1; p <= c.powers; ++p) record.positionPowers(p, 1) = record.powerInitial.at(p);
    const RecordReading reading = readSound(written(record));
    EXPECT_EQ(reading.record.powerCount, c.powers) << c.names << c.positions;
  }

  const RecordReading open = readGameRecord(written(smallRecord("zz001A", 7)));
  ASSERT_TRUE(open.fault);
  EXPECT_EQ(open.fault->line, 6);
  EXPECT_EQ(open.fault->text,
            "cannot tell the number of powers: variant code \"zz001A\" is not one this tool knows, "
            "and the record lists neither power names nor positions");
}

// Each player's line is the outcome, a blank and the result tag they share.
TEST(RecordReader, SplitsTheOutcomeFromTheSharedResultTag) {
  const struct {
    const char* resultLine;
    const char* resultTag;
    const char* outcome;
  } cases[] = {
      {"A won in 1901", "A won in 1901", "Surv:"},
      {"Game abandoned in F1903 VC=17", "Abandoned in F1903 VC=17", "Not significant"},
      {"", "", "Elim 01:"},
      {"AB draw in F1901", "", "DRAW:"},
  };
  for (const auto& c : cases) {
    GameRecord record = smallRecord("aa000A", 7);
    record.resultLine = c.resultLine;
    record.resultTag = c.resultTag;
    for (long p = 1; p <= 7; ++p) record.playerOutcome(1, p) = c.outcome;
    const RecordReading reading = readSound(written(record));
    EXPECT_EQ(reading.record.resultTag, c.resultTag) << c.resultLine;
    EXPECT_EQ(reading.record.playerOutcome.at(1, 2), c.outcome) << c.resultLine;
  }
}

}  // namespace
}  // namespace gamrec
