#include "summary/dates.h"

#include <array>

#include "reader/readers.h"
#include "record/ascii.h"
#include "record/forms.h"
#include "summary/field_text.h"
#include "textio/number_text.h"
#include "textio/text.h"

namespace gamrec {

namespace {

constexpr std::array<std::string_view, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// A date is kept only in the record's form.
std::string validDate(const std::string& date) { return isYymm(date) ? date : ""; }

bool isDigitText(const std::string& c) { return c.size() == 1 && isAsciiDigit(c[0]); }

void numericDateLine(PassContext& pass, std::string_view keyword, std::string& date) {
  date = parseNumericDate(pass.field, static_cast<long>(keyword.size()));
}

// Event lines are matched in any case; the month is expected after the keyword,
// a blank and a three-letter weekday with its blank. The field in hand stays
// trimmed for the tests after.
void writtenDateLine(PassContext& pass, std::string_view keyword, std::string& date) {
  std::string_view field = pass.field;
  date = parseWrittenDate(field, static_cast<long>(keyword.size()) + 5);
  pass.replaceField(field);
}

// The length of the sentence "Game '<name><tail>" that `field` begins with; 0
// when it begins with none. It is compared where it stands.
size_t gameSentence(std::string_view field, std::string_view name, std::string_view tail) {
  constexpr std::string_view kGame = "Game '";
  if (!field.starts_with(kGame)) return 0;
  field.remove_prefix(kGame.size());
  if (!field.starts_with(name)) return 0;
  field.remove_prefix(name.size());
  return field.starts_with(tail) ? kGame.size() + name.size() + tail.size() : 0;
}

}  // namespace

std::string parseNumericDate(std::string_view field, long k) {
  // Seen where it stands: only the few characters of the date are copied.
  const std::string_view t = trimmedFrom(field, k + 1);
  const float y = numericValue(t.substr(0, 2));
  if (y == 19 || y == 20) return validDate(mid(t, 3, 2) + mid(t, 6, 2));
  if (y < 88 || y > 99) return "";
  if (isDigitText(charAt(t, 3))) return validDate(left(t, 4));
  return validDate(left(t, 2) + mid(t, 4, 2));
}

std::string parseWrittenDate(std::string_view& field, long k) {
  field = trimmedOf(field);
  // The month's three characters from k + 1 and the year's last two, seen where
  // they stand.
  const std::string_view month = midOf(field, k + 1, 3);
  for (size_t m = 0; m < kMonths.size(); ++m) {
    if (month != kMonths[m]) continue;
    const std::string_view year = field.substr(field.size() - 2);
    const char date[4] = {year[0], year[1], static_cast<char>('0' + (m + 1) / 10),
                          static_cast<char>('0' + (m + 1) % 10)};
    return validDate(std::string(date, 4));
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
  assignUpper(r.result, trimmedFrom(pass.field, 6));
  r.resultKind = r.result.empty() ? ResultKind::kNone : ResultKind::kStated;
}

void wonByTest(PassContext& pass) {
  pass.record.result = kWinKeyword;
  pass.record.resultKind = ResultKind::kWon;
}

void concessionTest(PassContext& pass) {
  GameRecord& r = pass.record;
  const std::string_view f = pass.field;
  constexpr std::string_view form2 = "The game was conceded to ";
  std::string name;
  if (const size_t form1 = gameSentence(f, r.judgeGameName, "' has been conceded to ")) {
    const long p = static_cast<long>(form1) + 1;
    name = mid(f, p, lengthToBlank(f, p));
  } else if (startsWith(f, form2)) {
    // The name runs to the sentence's closing character.
    const long p = static_cast<long>(form2.size()) + 1;
    name = mid(f, p, static_cast<long>(f.size()) - p);
  } else {
    return;
  }
  r.drawList[1] = dropFinalStop(name);
  r.drawCount = 1;
  r.resultKind = ResultKind::kDrawList;
}

void drawSentenceTest(PassContext& pass) {
  GameRecord& r = pass.record;
  constexpr std::string_view form2 = "The game was declared a draw between ";
  long p;
  if (const size_t form1 =
          gameSentence(pass.field, r.judgeGameName, "' has been declared a draw between ")) {
    p = static_cast<long>(form1) + 1;
  } else if (startsWith(pass.field, form2)) {
    p = static_cast<long>(form2.size()) + 1;
  } else {
    return;
  }
  // Names end at a blank or a "."; the list may go on in the next fields (a
  // comma ends a field), and it ends with the name that a "." follows.
  r.drawCount = 1;
  for (;;) {
    const std::string_view f = pass.field;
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
      pass.readOn();
      p = 1;
    }
    if (breakChar == ".") break;
  }
  r.resultKind = ResultKind::kDrawList;
}

}  // namespace gamrec
