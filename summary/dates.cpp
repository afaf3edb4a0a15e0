#include "summary/dates.h"

#include <array>

#include "textio/number_text.h"
#include "textio/readers.h"
#include "textio/text.h"

namespace gamrec {

namespace {

constexpr std::array<std::string_view, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// A date is kept only as four digits yymm with a real month.
std::string validDate(const std::string& date) {
  if (date.size() != 4) return "";
  for (char c : date)
    if (c < '0' || c > '9') return "";
  const std::string month = date.substr(2);
  return month >= "01" && month <= "12" ? date : "";
}

bool isDigitText(const std::string& c) { return c.size() == 1 && c[0] >= '0' && c[0] <= '9'; }

void numericDateLine(PassContext& pass, std::string_view keyword, std::string& date) {
  if (startsWith(pass.record.summaryItem, keyword))
    date = parseNumericDate(pass.record.summaryItem, static_cast<long>(keyword.size()));
}

// Event lines are matched in any case; the month is expected after the keyword,
// a blank and a three-letter weekday with its blank.
void writtenDateLine(PassContext& pass, std::string_view keyword, std::string& date) {
  if (startsWithAnyCase(pass.record.summaryItem, keyword))
    date = parseWrittenDate(pass.record.summaryItem, static_cast<long>(keyword.size()) + 5);
}

}  // namespace

std::string parseNumericDate(std::string_view field, long k) {
  const std::string t = trim(fromChar(field, k + 1));
  const float y = numericValue(left(t, 2));
  if (y == 19 || y == 20) return validDate(mid(t, 3, 2) + mid(t, 6, 2));
  if (y < 88 || y > 99) return "";
  if (isDigitText(charAt(t, 3))) return validDate(left(t, 4));
  return validDate(left(t, 2) + mid(t, 4, 2));
}

std::string parseWrittenDate(std::string& field, long k) {
  field = trim(field);
  const std::string month = mid(field, k + 1, 3);
  for (size_t m = 0; m < kMonths.size(); ++m) {
    if (month != kMonths[m]) continue;
    std::string number = std::to_string(m + 1);
    if (number.size() < 2) number = "0" + number;
    return validDate(right(field, 2) + number);
  }
  return "";
}

void startedTest(PassContext& pass) { numericDateLine(pass, "Started:", pass.record.startDate); }
void startTest(PassContext& pass) { numericDateLine(pass, "Start:", pass.record.startDate); }
void endedTest(PassContext& pass) { numericDateLine(pass, "Ended:", pass.record.endDate); }
void endTest(PassContext& pass) { numericDateLine(pass, "End:", pass.record.endDate); }

void gameStartedTest(PassContext& pass) {
  writtenDateLine(pass, "GAME STARTED:", pass.record.startDate);
}
void gameWonTest(PassContext& pass) { writtenDateLine(pass, "GAME WON:", pass.record.endDate); }
void drawDeclaredTest(PassContext& pass) {
  writtenDateLine(pass, "DRAW DECLARED:", pass.record.endDate);
}
void gameTerminatedTest(PassContext& pass) {
  writtenDateLine(pass, "GAME TERMINATED:", pass.record.endDate);
}

void drawOrWinTest(PassContext& pass) {
  GameRecord& r = pass.record;
  if (startsWith(r.summaryItem, "Draw:") || startsWith(r.summaryItem, "Win:"))
    r.result = upper(trim(fromChar(r.summaryItem, 6)));
}

void wonByTest(PassContext& pass) {
  if (startsWith(pass.record.summaryItem, "The game was won by ")) pass.record.result = "WIN";
}

void concessionTest(PassContext& pass) {
  GameRecord& r = pass.record;
  const std::string& f = r.summaryItem;
  if (!r.result.empty() || !(startsWith(f, "Game '") || startsWith(f, "The game was "))) return;
  const std::string form1 = "Game '" + r.judgeGameName + "' has been conceded to ";
  const std::string form2 = "The game was conceded to ";
  std::string name;
  if (r.result.empty() && startsWith(f, form1)) {
    const long p = static_cast<long>(form1.size()) + 1;
    name = mid(f, p, lengthToBlank(f, p));
  } else if (r.result.empty() && startsWith(f, form2)) {
    // The name runs to the sentence's closing character.
    const long p = static_cast<long>(form2.size()) + 1;
    name = mid(f, p, static_cast<long>(f.size()) - p);
  } else {
    return;
  }
  r.drawList[1] = dropFinalStop(name);
  r.drawCount = 1;
  r.result = "drawlist";
}

void drawSentenceTest(PassContext& pass) {
  GameRecord& r = pass.record;
  if (!r.result.empty()) return;
  if (!(startsWith(r.summaryItem, "Game '") || startsWith(r.summaryItem, "The game was "))) return;
  const std::string form1 = "Game '" + r.judgeGameName + "' has been declared a draw between ";
  const std::string form2 = "The game was declared a draw between ";
  long p;
  if (startsWith(r.summaryItem, form1)) {
    p = static_cast<long>(form1.size()) + 1;
  } else if (startsWith(r.summaryItem, form2)) {
    p = static_cast<long>(form2.size()) + 1;
  } else {
    return;
  }
  // Names end at a blank or a "."; the list may go on in the next fields (a
  // comma ends a field), and it ends with the name that a "." follows.
  r.drawCount = 1;
  for (;;) {
    std::string& f = r.summaryItem;
    const long length = static_cast<long>(f.size());
    long n = lengthToBreak(f, p);
    if (n == 0) n = length;
    std::string entry = trim(mid(f, p, n));
    const std::string breakChar = trimRight(charAt(f, p + n));
    entry = dropFinalStop(entry);
    p += static_cast<long>(entry.size()) + 1;
    const bool counted = entry != "and" && breakChar != ".";
    r.drawList[r.drawCount] = std::move(entry);
    if (counted) ++r.drawCount;
    if (n == length) {
      f = pass.summary.field();
      p = 1;
    }
    if (breakChar == ".") break;
  }
  r.result = "drawlist";
}

}  // namespace gamrec
