#include "output/record_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "textio/number_text.h"
#include "textio/text.h"
#include "varparm/variant_params.h"

namespace gamrec {

namespace {

constexpr char kControlZ = 26;

// One line of the file as a reader sees it, without its line end.
struct FileLine {
  std::string_view text;
};

// The kinds of finding; each is reported once, on the first line that has it.
enum class Finding {
  kLfEnd,
  kCrEnd,
  kNoFinalEnd,
  kControlZ,
  kByteZero,
  kNumberForm,
  kDate,
  kNegativeCount,
  kOutcomeTag,
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The text of a line as a message shows it: control bytes as \xNN, and a long
// line cut short.
std::string shown(std::string_view t) {
  constexpr size_t kMost = 60;
  std::string out;
  for (size_t i = 0; i < t.size() && i < kMost; ++i) {
    const auto c = static_cast<unsigned char>(t[i]);
    if (c < 32 || c == 127) {
      constexpr char kHex[] = "0123456789ABCDEF";
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  if (t.size() > kMost) out += "...";
  return out;
}

std::string quoted(std::string_view t) { return "\"" + shown(t) + "\""; }

// The value of a line that holds one number with blanks around it: an optional
// sign, digits with at most one point, an optional exponent. Anything else, or
// a value beyond the single range, is no number.
std::optional<float> numberIn(std::string_view t) {
  while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  const size_t body = i;
  bool digits = false, point = false;
  for (; i < t.size(); ++i) {
    if (isDigit(t[i])) {
      digits = true;
    } else if (t[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (!digits) return std::nullopt;
  if (i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    const size_t exponent = i;
    while (i < t.size() && isDigit(t[i])) ++i;
    if (i == exponent) return std::nullopt;
  }
  if (i != t.size()) return std::nullopt;
  std::string s(t.substr(body));
  if (t.front() == '-') s.insert(s.begin(), '-');
  float value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

// yymm: two digits of the year, then a month 01 to 12.
bool isYymm(std::string_view date) {
  if (date.size() != 4 || !std::all_of(date.begin(), date.end(), isDigit)) return false;
  const int month = (date[2] - '0') * 10 + (date[3] - '0');
  return month >= 1 && month <= 12;
}

// The game kind line: one letter, "XX", the victory centres as a printed number.
struct KindLine {
  std::string gameKind;
  std::string_view number;
};

std::optional<KindLine> kindLineIn(std::string_view t) {
  KindLine kind;
  if (t.size() >= 3 && t.substr(1, 2) == "XX") {
    kind = {std::string(t.substr(0, 1)), t.substr(3)};
  } else if (startsWith(t, "XX")) {
    kind = {"", t.substr(2)};  // a kind left empty
  } else {
    return std::nullopt;
  }
  if (!numberIn(kind.number)) return std::nullopt;
  return kind;
}

std::vector<FileLine> splitLines(std::string_view bytes, RecordReading& reading,
                                 std::vector<std::pair<Finding, RecordFinding>>& found) {
  auto note = [&](Finding kind, long line, std::string text) {
    found.push_back({kind, {line, std::move(text), 1}});
  };
  std::vector<FileLine> lines;
  const size_t stop = bytes.find(kControlZ);
  const std::string_view data = bytes.substr(0, stop);
  size_t start = 0;
  while (start < data.size()) {
    const size_t end = data.find_first_of("\r\n", start);
    FileLine line{data.substr(start, end == std::string_view::npos ? end : end - start)};
    const long number = static_cast<long>(lines.size()) + 1;
    if (end == std::string_view::npos) {
      start = data.size();
      note(Finding::kNoFinalEnd, number, "the last line has no line end");
    } else if (data[end] == '\n') {
      start = end + 1;
      note(Finding::kLfEnd, number, "line ends in LF alone, not CR LF");
    } else if (end + 1 < data.size() && data[end + 1] == '\n') {
      start = end + 2;
    } else {
      start = end + 1;
      note(Finding::kCrEnd, number, "line ends in CR alone, not CR LF");
    }
    if (line.text.find('\0') != std::string_view::npos)
      note(Finding::kByteZero, number, "byte 0 in the line, which readers drop");
    lines.push_back(line);
  }
  if (stop != std::string_view::npos)
    note(Finding::kControlZ, static_cast<long>(lines.size()) + 1,
         "control-Z, where readers take the file to end");
  reading.lineCount = static_cast<long>(lines.size());
  return lines;
}

// Follows the layout line by line, filling the record. The first line that
// does not fit stops the reading: every later read then gives nothing.
class RecordParser {
 public:
  RecordParser(const std::vector<FileLine>& lines, RecordReading& reading,
               std::vector<std::pair<Finding, RecordFinding>>& found)
      : lines_(lines), reading_(reading), r_(reading.record), found_(found) {}

  void read() {
    r_.judgeGameName = text("game name");
    readJudgeLine();
    r_.epNumber = text("EP number");
    r_.bncNumber = text("Boardman or Miller number");
    readSettingsLine();
    readPowerBlocks();
    readKindLine();
    r_.masterListed = static_cast<int>(count("master listed", false));
    r_.masterCount = count("number of masters", true);
    for (long k = 1; k <= r_.masterCount && !failed(); ++k) {
      const std::string who = "master " + std::to_string(k);
      r_.masterName[k] = text("name of " + who);
      r_.masterExtra[k] = text("extra of " + who);
      r_.masterStartYear[k] = number("first year of " + who);
      r_.masterEndYear[k] = number("last year of " + who);
    }
    readDatesLine();
    r_.finalSeason = shortText("final season", 1);
    r_.finalYearText = shortText("final year", 4);
    r_.resultLine = text("result");
    r_.chartRowCount = count("number of chart rows", true);
    readPlayers();
    for (long row = 1; row <= r_.chartRowCount && !failed(); ++row) {
      const std::string inRow = "chart row " + std::to_string(row);
      r_.rowYears[row] = number("year of " + inRow);
      for (long p = 1; p <= r_.powerCount && !failed(); ++p)
        r_.centreCounts(row, p) = number("centres of power " + std::to_string(p) + " in " + inRow);
    }
    if (r_.presetPoints == "1")
      for (long p = 1; p <= r_.powerCount && !failed(); ++p)
        r_.powerPoints[p] = number("preset points of power " + std::to_string(p));
    if (!failed() && next_ < lines_.size())
      fail(lineNumber(), "expected the end of the file, found " + quoted(lines_[next_].text));
    if (!failed()) splitOutcomes();
  }

 private:
  bool failed() const { return reading_.fault.has_value(); }
  long lineNumber() const { return static_cast<long>(next_) + 1; }
  const FileLine* peek() const { return next_ < lines_.size() ? &lines_[next_] : nullptr; }

  void fail(long line, std::string text) {
    if (!failed()) reading_.fault = RecordFault{line, std::move(text)};
  }
  void refuse(const std::string& expected, const FileLine* line) {
    fail(lineNumber(), "expected " + expected + ", found " +
                           (line ? quoted(line->text) : std::string("the end of the file")));
  }
  void note(Finding kind, std::string text) {
    found_.push_back({kind, {lineNumber(), std::move(text), 1}});
  }

  // The next line, taken; nothing at the end of the file or after a fault.
  const FileLine* take(const std::string& expected) {
    if (failed()) return nullptr;
    const FileLine* line = peek();
    if (!line) refuse(expected, line);
    return line;
  }
  void advance() { ++next_; }

  std::string text(const std::string& what) {
    const FileLine* line = take("a text line (" + what + ")");
    if (!line) return {};
    advance();
    return std::string(line->text);
  }

  // A text line that the writer never makes longer than `most` characters.
  std::string shortText(const std::string& what, size_t most) {
    const std::string expected = "a text line of at most " +
                                 std::string(most == 1 ? "one character" : "four characters") +
                                 " (" + what + ")";
    const FileLine* line = take(expected);
    if (!line) return {};
    if (line->text.size() > most) {
      refuse(expected, line);
      return {};
    }
    advance();
    return std::string(line->text);
  }

  // The value of a number that stands in `t`; a number not written the way the
  // writer writes it is noted.
  void checkPrintedForm(std::string_view t, float value) {
    const std::string printed = printedNumber(value);
    if (t != printed)
      note(Finding::kNumberForm, "number not in the printed-number form: " + quoted(t) +
                                     " is written " + quoted(printed));
  }

  float number(const std::string& what) {
    const std::string expected = "a number line (" + what + ")";
    const FileLine* line = take(expected);
    if (!line) return 0;
    const std::optional<float> value = numberIn(line->text);
    if (!value) {
      refuse(expected, line);
      return 0;
    }
    checkPrintedForm(line->text, *value);
    advance();
    return *value;
  }

  // A whole number that the writer writes from a count or a flag; a negative
  // count, which the writer's loops take as none, is noted.
  long count(const std::string& what, bool isCount) {
    const FileLine* line = take("a number line (" + what + ")");
    if (!line) return 0;
    const std::optional<float> value = numberIn(line->text);
    if (!value || *value != std::floor(*value) || std::fabs(*value) > 2147483647.0f) {
      refuse((value ? "a whole number line (" : "a number line (") + what + ")", line);
      return 0;
    }
    checkPrintedForm(line->text, *value);
    const long result = static_cast<long>(*value);
    if (isCount && result < 0)
      note(Finding::kNegativeCount,
           "negative count " + std::to_string(result) + " (" + what + "), read as none");
    advance();
    return result;
  }

  void readJudgeLine() {
    constexpr const char* kExpected =
        "the judge line (judge code in 10 columns, XX, full name) or \"NNNN\"";
    const FileLine* line = take(kExpected);
    if (!line) return;
    if (line->text == "NNNN") {
      advance();
      r_.judgeCode = "NNNN";
      r_.fullName = text("full name");
      return;
    }
    if (line->text.size() < 12 || line->text.substr(10, 2) != "XX") return refuse(kExpected, line);
    advance();
    r_.judgeCode = std::string(line->text.substr(0, 10));
    r_.fullName = std::string(line->text.substr(12));
  }

  // Variant code, "XX", four press flags, "XX", 14 columns of irregularity
  // letters, level code, preset-points flag: read from the end, as the code
  // before them has no fixed width.
  void readSettingsLine() {
    constexpr const char* kExpected =
        "the settings line (variant code, XX, 4 press flags, XX, 14 irregularity columns, "
        "level, preset points)";
    const FileLine* line = take(kExpected);
    if (!line) return;
    const std::string_view t = line->text;
    const size_t n = t.size();
    if (n < 24 || t.substr(n - 24, 2) != "XX" || t.substr(n - 18, 2) != "XX")
      return refuse(kExpected, line);
    advance();
    r_.variantCode = std::string(t.substr(0, n - 24));
    r_.pressFlags = std::string(t.substr(n - 22, 4));
    r_.irregularText = std::string(t.substr(n - 16, 14));
    r_.levelCode = std::string(t.substr(n - 2, 1));
    r_.presetPoints = std::string(t.substr(n - 1, 1));
  }

  // The optional blocks of power names and of positions, and with them the
  // number of powers the later blocks run over.
  void readPowerBlocks() {
    if (failed()) return;
    setVariantParameters(r_);
    if (r_.variantCode.empty() || knownVariantCode(r_.variantCode)) {
      // The variant's parameters say which blocks there are; the roster halves
      // the powers of a variant whose players hold two, or drops the last one.
      if (r_.variablePowerNames != 0) {
        readPowerNames();
      } else if (r_.secondPowerMode == 1) {
        r_.powerCount /= 2;
      } else if (r_.secondPowerMode == 2) {
        r_.powerCount -= 1;
      }
      if (r_.secondPowerMode != 0) readPositions(r_.powerCount);
      return;
    }
    // A variant this tool does not know: the power list starts with its count,
    // and the positions are lines of at most one character, where the game kind
    // line is longer.
    const FileLine* line = take("the game kind line (game kind, XX, victory centres)");
    if (!line) return;
    r_.variablePowerNames = line->text.size() >= 2 && numberIn(line->text) ? 1 : 0;
    if (r_.variablePowerNames != 0) readPowerNames();
    line = peek();
    r_.secondPowerMode = line && line->text.size() <= 1 ? 1 : 0;
    if (r_.secondPowerMode != 0)
      readPositions(r_.variablePowerNames != 0 ? std::optional(r_.powerCount) : std::nullopt);
    if (r_.variablePowerNames == 0 && r_.secondPowerMode == 0)
      fail(lineNumber(), "cannot tell the number of powers: variant code " +
                             quoted(r_.variantCode) +
                             " is not one this tool knows, and the record lists neither power "
                             "names nor positions");
  }

  void readPowerNames() {
    r_.powerCount = count("number of powers", true);
    for (long p = 1; p <= r_.powerCount && !failed(); ++p) {
      r_.powerName[p] = text("name of power " + std::to_string(p));
      r_.powerInitial[p] = shortText("initial of power " + std::to_string(p), 1);
    }
  }

  // `positions` pairs of initials; without it, as many pairs as there are,
  // which then gives the number of powers.
  void readPositions(std::optional<long> positions) {
    long i = 1;
    for (; (positions ? i <= *positions : peek() && peek()->text.size() <= 1) && !failed(); ++i) {
      r_.positionPowers(i, 1) = shortText("first power of position " + std::to_string(i), 1);
      r_.positionPowers(i, 2) = shortText("second power of position " + std::to_string(i), 1);
    }
    if (!positions) r_.powerCount = i - 1;
  }

  void readKindLine() {
    constexpr const char* kExpected = "the game kind line (game kind, XX, victory centres)";
    const FileLine* line = take(kExpected);
    if (!line) return;
    const std::optional<KindLine> kind = kindLineIn(line->text);
    if (!kind) return refuse(kExpected, line);
    const float value = *numberIn(kind->number);
    checkPrintedForm(kind->number, value);
    advance();
    r_.gameKind = kind->gameKind;
    r_.victoryCentres = value;
  }

  void readDatesLine() {
    constexpr const char* kExpected = "the dates line (end date, XX, start date)";
    const FileLine* line = take(kExpected);
    if (!line) return;
    const size_t xx = line->text.find("XX");
    if (xx == std::string_view::npos) return refuse(kExpected, line);
    r_.endDate = std::string(line->text.substr(0, xx));
    r_.startDate = std::string(line->text.substr(xx + 2));
    for (const auto& [which, date] : {std::pair{"end", &r_.endDate}, {"start", &r_.startDate}})
      if (!date->empty() && !isYymm(*date))
        note(Finding::kDate, std::string(which) + " date " + quoted(*date) + " is not yymm");
    advance();
  }

  void readPlayers() {
    for (long p = 1; p <= r_.powerCount && !failed(); ++p)
      r_.playerCount[p] = count("players of power " + std::to_string(p), true);
    for (long p = 1; p <= r_.powerCount && !failed(); ++p) {
      for (long k = 1; k <= r_.playerCount.at(p) && !failed(); ++k) {
        const std::string who = "player " + std::to_string(k) + " of power " + std::to_string(p);
        r_.playerName(k, p) = text("name of " + who);
        r_.playerExtra(k, p) = text("extra of " + who);
        r_.playerStartYear(k, p) = number("first year of " + who);
        r_.playerEndYear(k, p) = number("last year of " + who);
        if (!failed()) outcomeLines_.push_back({k, p, lineNumber()});
        r_.playerOutcome(k, p) = text("outcome of " + who);
      }
    }
  }

  // Every player's line is the outcome, one blank and the result tag that all
  // share: the result line itself, or "Abandoned in " and the phase where the
  // result line says "Game abandoned in ". Failing that, the longest ending
  // after a blank that all the lines share is taken.
  void splitOutcomes() {
    if (outcomeLines_.empty()) return;
    auto line = [&](const OutcomeLine& o) -> const std::string& {
      return r_.playerOutcome.at(o.k, o.p);
    };
    auto sharedByAll = [&](const std::string& tag) {
      return std::all_of(outcomeLines_.begin(), outcomeLines_.end(),
                         [&](const OutcomeLine& o) { return endsWith(line(o), " " + tag); });
    };
    std::vector<std::string> candidates;
    constexpr std::string_view kAbandoned = "Game abandoned in ";
    if (startsWith(r_.resultLine, kAbandoned))
      candidates.push_back("Abandoned in " + r_.resultLine.substr(kAbandoned.size()));
    candidates.push_back(r_.resultLine);
    const std::string& first = line(outcomeLines_.front());
    for (size_t blank = first.find(' '); blank != std::string::npos;
         blank = first.find(' ', blank + 1))
      candidates.push_back(first.substr(blank + 1));
    for (const std::string& tag : candidates) {
      if (!sharedByAll(tag)) continue;
      r_.resultTag = tag;
      for (const OutcomeLine& o : outcomeLines_) {
        std::string& outcome = r_.playerOutcome(o.k, o.p);
        outcome.resize(outcome.size() - tag.size() - 1);
      }
      return;
    }
    found_.push_back({Finding::kOutcomeTag,
                      {outcomeLines_.front().line,
                       "the players' outcome lines do not end in one shared result", 1}});
  }

  struct OutcomeLine {
    long k, p, line;
  };

  const std::vector<FileLine>& lines_;
  RecordReading& reading_;
  GameRecord& r_;
  std::vector<std::pair<Finding, RecordFinding>>& found_;
  size_t next_ = 0;
  std::vector<OutcomeLine> outcomeLines_;
};

}  // namespace

RecordReading readGameRecord(std::string_view bytes) {
  RecordReading reading;
  std::vector<std::pair<Finding, RecordFinding>> found;
  const std::vector<FileLine> lines = splitLines(bytes, reading, found);
  RecordParser(lines, reading, found).read();

  // One finding per kind, on the first line that has it.
  std::stable_sort(found.begin(), found.end(),
                   [](const auto& a, const auto& b) { return a.second.line < b.second.line; });
  std::vector<Finding> kinds;
  for (const auto& [kind, finding] : found) {
    const auto at = std::find(kinds.begin(), kinds.end(), kind);
    if (at == kinds.end()) {
      kinds.push_back(kind);
      reading.findings.push_back(finding);
    } else {
      ++reading.findings[static_cast<size_t>(at - kinds.begin())].count;
    }
  }
  return reading;
}

}  // namespace gamrec
