// Reading game records back on any bytes: --check and --json (through the
// functions behind them) end on every input with a verdict, and never crash,
// hang or read out of range; keeping only the layout gives the same verdict as
// keeping the whole record; no finding or fault names a line past the end of
// the file; the JSON of a record read is valid and holds the record's values
// (built here again, field by field); and a record judged sound, written again,
// gives the same bytes.
#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "recordfile/json.h"
#include "recordfile/reader.h"
#include "recordfile/writer.h"
#include "textio/number_text.h"
#include "textio/text.h"

namespace {

using gamrec::GameRecord;
using Json = nlohmann::ordered_json;

// The verdict as --check gives it, without the file's name.
std::string verdict(const gamrec::RecordReading& reading) {
  std::string text = std::to_string(reading.lineCount) + " lines\n";
  if (reading.fault)
    text += std::to_string(reading.fault->line) + ": " + reading.fault->text + "\n";
  for (const gamrec::RecordFinding& f : reading.findings)
    text += std::to_string(f.line) + ": " + f.text + " x" + std::to_string(f.count) + "\n";
  return text;
}

bool linesWithinTheFile(const gamrec::RecordReading& reading) {
  // The end of the file is met on the line after the last one.
  const long last = reading.lineCount + 1;
  if (reading.fault && (reading.fault->line < 1 || reading.fault->line > last)) return false;
  for (const gamrec::RecordFinding& f : reading.findings)
    if (f.line < 1 || f.line > last || f.count < 1 || f.count > reading.lineCount + 1) return false;
  return true;
}

// The JSON with each text turned back into bytes: every character is the byte
// of the same number, or the text is not one the tool writes.
bool bytesOf(Json& j) {
  if (j.is_structured()) {
    for (Json& item : j)
      if (!bytesOf(item)) return false;
    return true;
  }
  if (!j.is_string()) return true;
  const std::string utf8 = j.get<std::string>();
  std::string bytes;
  for (size_t i = 0; i < utf8.size(); ++i) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x80) {
      bytes += static_cast<char>(c);
    } else if ((c == 0xC2 || c == 0xC3) && i + 1 < utf8.size()) {
      bytes += static_cast<char>(((c & 0x03) << 6) | (utf8[++i] & 0x3F));
    } else {
      return false;
    }
  }
  j = bytes;
  return true;
}

Json numberOf(float x) {
  const double shown = std::stod(gamrec::numberText(x));
  if (shown == std::floor(shown) && std::fabs(shown) < 1e15) return static_cast<long long>(shown);
  return shown;
}

// The JSON that recordJson documents, built straight from the record's fields,
// its texts as the record's bytes.
Json expectedJson(const GameRecord& r) {
  Json j;
  j["judgeGameName"] = Json(r.judgeGameName);
  j["judgeCode"] = Json(gamrec::trimRight(r.judgeCode));
  j["fullName"] = Json(r.fullName);
  j["epNumber"] = Json(r.epNumber);
  j["bncNumber"] = Json(r.bncNumber);
  j["variantCode"] = Json(r.variantCode);
  j["pressFlags"] = Json(r.pressFlags);
  j["irregularText"] = Json(gamrec::trimRight(r.irregularText));
  j["levelCode"] = Json(r.levelCode);
  j["presetPoints"] = Json(r.presetPoints);
  j["powerCount"] = r.powerCount;
  if (r.variablePowerNames) {
    j["powers"] = Json::array();
    for (long p = 1; p <= r.powerCount; ++p)
      j["powers"].push_back(
          {{"powerName", Json(r.powerName.at(p))}, {"powerInitial", Json(r.powerInitial.at(p))}});
  }
  if (r.secondPowerMode != 0) {
    j["positionPowers"] = Json::array();
    for (long p = 1; p <= r.powerCount; ++p)
      j["positionPowers"].push_back(
          Json::array({Json(r.positionPowers.at(p, 1)), Json(r.positionPowers.at(p, 2))}));
  }
  j["gameKind"] = Json(r.gameKind);
  j["victoryCentres"] = numberOf(r.victoryCentres);
  j["masterListed"] = r.masterListed;
  j["masters"] = Json::array();
  for (long k = 1; k <= r.masterCount; ++k)
    j["masters"].push_back({{"masterName", Json(r.masterName.at(k))},
                            {"masterExtra", Json(r.masterExtra.at(k))},
                            {"masterStartYear", numberOf(r.masterStartYear.at(k))},
                            {"masterEndYear", numberOf(r.masterEndYear.at(k))}});
  j["endDate"] = Json(r.endDate);
  j["startDate"] = Json(r.startDate);
  j["finalSeason"] = Json(r.finalSeason);
  j["finalYearText"] = Json(r.finalYearText);
  j["resultLine"] = Json(r.resultLine);
  j["resultTag"] = Json(r.resultTag);
  j["players"] = Json::array();
  for (long p = 1; p <= r.powerCount; ++p) {
    Json ofPower = Json::array();
    for (long k = 1; k <= r.playerCount.at(p); ++k)
      ofPower.push_back({{"playerName", Json(r.playerName.at(k, p))},
                         {"playerExtra", Json(r.playerExtra.at(k, p))},
                         {"playerStartYear", numberOf(r.playerStartYear.at(k, p))},
                         {"playerEndYear", numberOf(r.playerEndYear.at(k, p))},
                         {"playerOutcome", Json(r.playerOutcome.at(k, p))}});
    j["players"].push_back(ofPower);
  }
  j["chart"] = Json::array();
  for (long row = 1; row <= r.chartRowCount; ++row) {
    Json counts = Json::array();
    for (long p = 1; p <= r.powerCount; ++p) counts.push_back(numberOf(r.centreCounts.at(row, p)));
    j["chart"].push_back({{"rowYear", numberOf(r.rowYears.at(row))}, {"centreCounts", counts}});
  }
  if (r.presetPoints == "1") {
    j["powerPoints"] = Json::array();
    for (long p = 1; p <= r.powerCount; ++p)
      j["powerPoints"].push_back(numberOf(r.powerPoints.at(p)));
  }
  return j;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const gamrec::RecordReading whole = gamrec::readGameRecord(bytes);
  std::istringstream in(bytes);
  const gamrec::RecordReading layout =
      gamrec::readGameRecord(in, gamrec::RecordKeeping::kLayoutOnly);
  if (verdict(layout) != verdict(whole)) __builtin_trap();
  if (!linesWithinTheFile(whole)) __builtin_trap();

  if (!whole.fault) {
    Json printed;
    try {
      printed = Json::parse(gamrec::recordJson(whole.record));
    } catch (const Json::exception&) {
      __builtin_trap();
    }
    // The keys in the documented order, and the values of the record read,
    // its texts to the byte.
    if (!bytesOf(printed) || printed != expectedJson(whole.record)) __builtin_trap();
  }
  if (whole.sound()) {
    std::ostringstream again;
    gamrec::writeGameRecord(whole.record, again);
    if (again.str() != bytes) __builtin_trap();
  }
  return 0;
}
