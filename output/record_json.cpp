/*
 * Turns a game record into one indented JSON object whose keys keep the order in which they are
 * set here. Text fields go through textOf and float fields through numberOf, while plain integer
 * fields are stored directly. The lists run from 1 to the record's own counts, and the optional
 * blocks are left out when the record's mode or flag fields say they are absent.
 */
#include "output/record_json.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "textio/number_text.h"
#include "textio/text.h"

namespace gamrec {

namespace {

using Json = nlohmann::ordered_json;

// Each byte as the character of the same number, in UTF-8.
Json textOf(std::string_view bytes) {
  std::string utf8;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      utf8 += c;
    } else {
      // Bytes from 0x80 up need two UTF-8 bytes, the top two bits in the first and the low six in
      // the second: 0xE9 becomes 0xC3 0xA9.
      utf8 += static_cast<char>(0xC0 | (byte >> 6));
      utf8 += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return utf8;
}

// The value the printed number shows: whole values as integers, others as the
// decimal the number text writes.
Json numberOf(float x) {
  // Going through the text avoids digits that widening the float would add: 0.1f as a double is
  // 0.10000000149011612.
  const std::string text = numberText(x);
  const double shownValue = std::stod(text);
  // The bound keeps the cast well inside the range of long long; larger whole values stay doubles.
  if (shownValue == std::floor(shownValue) && std::fabs(shownValue) < 1e15)
    return static_cast<long long>(shownValue);
  return shownValue;
}

}  // namespace

std::string recordJson(const GameRecord& r) {
  Json j;
  j["judgeGameName"] = textOf(r.judgeGameName);
  // The reader keeps the padding of this column, so it is cut here, as for irregularText below.
  j["judgeCode"] = textOf(trimRight(r.judgeCode));
  j["fullName"] = textOf(r.fullName);
  j["epNumber"] = textOf(r.epNumber);
  j["bncNumber"] = textOf(r.bncNumber);
  j["variantCode"] = textOf(r.variantCode);
  j["pressFlags"] = textOf(r.pressFlags);
  j["irregularText"] = textOf(trimRight(r.irregularText));
  j["levelCode"] = textOf(r.levelCode);
  j["presetPoints"] = textOf(r.presetPoints);
  j["powerCount"] = r.powerCount;
  if (r.variablePowerNames != 0) {
    // Starting from an explicit array makes an empty list print as [] rather than null.
    Json powers = Json::array();
    for (long p = 1; p <= r.powerCount; ++p)
      powers.push_back({{"powerName", textOf(r.powerName.at(p))},
                        {"powerInitial", textOf(r.powerInitial.at(p))}});
    j["powers"] = powers;
  }
  if (r.secondPowerMode != 0) {
    Json positions = Json::array();
    for (long p = 1; p <= r.powerCount; ++p)
      positions.push_back(
          Json::array({textOf(r.positionPowers.at(p, 1)), textOf(r.positionPowers.at(p, 2))}));
    j["positionPowers"] = positions;
  }
  j["gameKind"] = textOf(r.gameKind);
  j["victoryCentres"] = numberOf(r.victoryCentres);
  j["masterListed"] = r.masterListed;
  Json masters = Json::array();
  for (long k = 1; k <= r.masterCount; ++k)
    masters.push_back({{"masterName", textOf(r.masterName.at(k))},
                       {"masterExtra", textOf(r.masterExtra.at(k))},
                       {"masterStartYear", numberOf(r.masterStartYear.at(k))},
                       {"masterEndYear", numberOf(r.masterEndYear.at(k))}});
  j["masters"] = masters;
  j["endDate"] = textOf(r.endDate);
  j["startDate"] = textOf(r.startDate);
  j["finalSeason"] = textOf(r.finalSeason);
  j["finalYearText"] = textOf(r.finalYearText);
  j["resultLine"] = textOf(r.resultLine);
  j["resultTag"] = textOf(r.resultTag);
  Json players = Json::array();
  // Every power gets an entry, an empty array when it has no players, so the place in the list
  // still tells the power.
  for (long p = 1; p <= r.powerCount; ++p) {
    Json ofPower = Json::array();
    for (long k = 1; k <= r.playerCount.at(p); ++k)
      ofPower.push_back({{"playerName", textOf(r.playerName.at(k, p))},
                         {"playerExtra", textOf(r.playerExtra.at(k, p))},
                         {"playerStartYear", numberOf(r.playerStartYear.at(k, p))},
                         {"playerEndYear", numberOf(r.playerEndYear.at(k, p))},
                         {"playerOutcome", textOf(r.playerOutcome.at(k, p))}});
    players.push_back(ofPower);
  }
  j["players"] = players;
  Json chart = Json::array();
  for (long row = 1; row <= r.chartRowCount; ++row) {
    Json counts = Json::array();
    for (long p = 1; p <= r.powerCount; ++p) counts.push_back(numberOf(r.centreCounts.at(row, p)));
    chart.push_back({{"rowYear", numberOf(r.rowYears.at(row))}, {"centreCounts", counts}});
  }
  j["chart"] = chart;
  // The same test decides in the reader whether the points block is read, so the key appears only
  // when the values were filled.
  if (r.presetPoints == "1") {
    Json points = Json::array();
    for (long p = 1; p <= r.powerCount; ++p) points.push_back(numberOf(r.powerPoints.at(p)));
    j["powerPoints"] = points;
  }
  return j.dump(2, ' ', true) + "\n";
}

}  // namespace gamrec
