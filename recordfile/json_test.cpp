/*
 * Each test swaps one line of the demo record file, reads the result back through readGameRecord
 * and checks what recordJson writes for that record. So the reader, the layout walk and the JSON
 * writer are exercised together. The tests cover text bytes, key order with values, and the form
 * of numbers.
 */
#include "recordfile/json.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "record/test_support.h"
#include "recordfile/demo_record_test_support.h"
#include "recordfile/reader.h"

namespace gamrec {
namespace {

// `line` counts from 1 and must lie within demoLines(). A reader fault fails the test but does not
// stop it; mere findings, such as an odd number form, pass.
GameRecord demoWith(long line, const std::string& text) {
  std::vector<std::string> lines = demoLines();
  lines[static_cast<size_t>(line - 1)] = text;
  RecordReading reading = readGameRecord(joined(lines, "\r\n"));
  EXPECT_FALSE(reading.fault) << reading.fault->text;
  return reading.record;
}

// Texts are 8-bit: every byte keeps its number as a character, and whatever
// is not plain printable ASCII is escaped, so the output is ASCII and valid
// JSON whatever the record holds.
TEST(RecordJson, EscapesControlAndHighBytesAsTheirOwnCodePoints) {
  // No CR, LF or Control-Z here: each would end the line in the reader and cut the name short.
  const std::string name = "a\x01\x1f\x7f\x80\xe9\xff\"\\\t z";
  const std::string json = recordJson(demoWith(2, "USTR      XX" + name));
  EXPECT_NE(json.find(R"("fullName": "a\u0001\u001f\u007f\u0080\u00e9\u00ff\"\\\t z")"),
            std::string::npos)
      << json;
  for (const char c : json) EXPECT_TRUE(c == '\n' || (c >= 32 && c < 127)) << static_cast<int>(c);

  // Read back as UTF-8, each character gives the byte of the same number.
  const std::string back = nlohmann::json::parse(json)["fullName"].get<std::string>();
  std::string bytes;
  for (size_t i = 0; i < back.size(); ++i) {
    // Bytes 0xC3 0xA9 give (3 << 6) | 0x29 = 0xE9; the inner ++i consumes the second byte.
    const auto c = static_cast<unsigned char>(back[i]);
    bytes +=
        c < 0x80
            ? static_cast<char>(c)
            : static_cast<char>(((c & 0x1F) << 6) | (static_cast<unsigned char>(back[++i]) & 0x3F));
  }
  EXPECT_EQ(bytes, name);
}

TEST(RecordJson, GivesTheFieldsInTheFilesOrderWithNumbersAsNumbers) {
  const nlohmann::ordered_json j = nlohmann::ordered_json::parse(recordJson(demoWith(1, "demo1")));
  std::string keys;
  for (const auto& item : j.items()) keys += item.key() + " ";
  EXPECT_EQ(keys,
            "judgeGameName judgeCode fullName epNumber bncNumber variantCode pressFlags "
            "irregularText levelCode presetPoints powerCount gameKind victoryCentres masterListed "
            "masters endDate startDate finalSeason finalYearText resultLine resultTag players "
            "chart ");
  EXPECT_EQ(j["judgeCode"], "USTR");  // without its padding
  EXPECT_EQ(j["irregularText"], "");
  EXPECT_EQ(j["victoryCentres"], 18);
  EXPECT_EQ(j["masters"][0]["masterStartYear"], 1900);
  EXPECT_EQ(j["players"].size(), 7u);
  // Index 2 is the third power, the one with two players; the outcome has lost the shared tag "AE
  // draw in F1902".
  EXPECT_EQ(j["players"][2][1]["playerName"], "p4");
  EXPECT_EQ(j["players"][2][0]["playerOutcome"], "Repl 02:");
  EXPECT_EQ(j["chart"][1]["rowYear"], 1902);
  EXPECT_EQ(j["chart"][1]["centreCounts"].dump(), "[6,6,0,6,5,7,4]");
}

TEST(RecordJson, WritesEachNumberAsItsPrintedNumberShowsIt) {
  const struct {
    const char* line;
    const char* json;
  } cases[] = {
      {" .5 ", "0.5"},
      {"-.25 ", "-0.25"},
      {" 2.333333 ", "2.333333"},
      {" 1.234568E+07 ", "12345680"},
      {" 1.5E-07 ", "1.5e-07"},
      {"-3 ", "-3"},
      {" 3.402823E+38 ", "3.402823e+38"},
  };
  for (const auto& c : cases) {
    const nlohmann::json j = nlohmann::json::parse(recordJson(demoWith(11, c.line)));
    EXPECT_EQ(j["masters"][0]["masterStartYear"].dump(), c.json) << c.line;
  }
}

}  // namespace
}  // namespace gamrec
