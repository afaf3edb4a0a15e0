#include "summary/dates.h"

#include <array>
#include <optional>

#include "reader/readers.h"
#include "record/ascii.h"
#include "record/forms.h"
#include "textio/number_text.h"
#include "textio/text.h"

namespace gamrec {

namespace {

// Where an event line's month stands after its word: after a blank and a
// three-letter weekday with its blank.
constexpr long kMonthAt = 6;
constexpr std::array<std::string_view, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// A date is kept only in the record's form.
std::string validDate(const std::string& date) { return isYymm(date) ? date : ""; }

bool isDigitText(const std::string& c) { return c.size() == 1 && isAsciiDigit(c[0]); }

// Event lines are matched in any case. The field in hand stays trimmed for the
// tests after.
void writtenDateLine(PassContext& pass, std::string& date) {
  pass.replaceField(trimmedOf(pass.field));
  date = parseWrittenDate(pass.rest);
}

// The text after `name` and `tail`, when `text` begins with them; none
// otherwise. It is compared where it stands.
std::optional<std::string_view> after(std::string_view text, std::string_view name,
                                      std::string_view tail) {
  if (!text.starts_with(name)) return std::nullopt;
  text.remove_prefix(name.size());
  if (!text.starts_with(tail)) return std::nullopt;
  return text.substr(tail.size());
}

// The names of a draw sentence, from `names`, the text after its opening
// words. Names end at a blank or a "."; the list may go on in the next fields
// (a comma ends a field), and it ends with the name that a "." follows.
void readDrawList(PassContext& pass, std::string_view names) {
  GameRecord& r = pass.record;
  r.drawCount = 1;
  std::string_view f = names;
  long p = 1;
  for (;;) {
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
      f = pass.readOn();
      p = 1;
    }
    if (breakChar == ".") break;
  }
  r.resultKind = ResultKind::kDrawList;
}

// The value of a "Draw:" or "Win:" line, which names no result when it is
// empty.
void statedResult(GameRecord& r, std::string_view value) {
  assignUpper(r.result, trimmedOf(value));
  r.resultKind = r.result.empty() ? ResultKind::kNone : ResultKind::kStated;
}

// The sentence's name of one that concedes the game.
void concededTo(GameRecord& r, std::string_view name) {
  r.drawList[1] = dropFinalStop(name);
  r.drawCount = 1;
  r.resultKind = ResultKind::kDrawList;
}

}  // namespace

std::string parseNumericDate(std::string_view text) {
  // Seen where it stands: only the few characters of the date are copied.
  const std::string_view t = trimmedOf(text);
  const float y = numericValue(t.substr(0, 2));
  if (y == 19 || y == 20) return validDate(mid(t, 3, 2) + mid(t, 6, 2));
  if (y < 88 || y > 99) return "";
  if (isDigitText(charAt(t, 3))) return validDate(left(t, 4));
  return validDate(left(t, 2) + mid(t, 4, 2));
}

std::string parseWrittenDate(std::string_view text) {
  text = text.substr(0, text.find_last_not_of(' ') + 1);
  // The month's three characters and the year's last two, seen where they
  // stand.
  const std::string_view month = midOf(text, kMonthAt, 3);
  for (size_t m = 0; m < kMonths.size(); ++m) {
    if (month != kMonths[m]) continue;
    const std::string_view year = text.substr(text.size() - 2);
    const char date[4] = {year[0], year[1], static_cast<char>('0' + (m + 1) / 10),
                          static_cast<char>('0' + (m + 1) % 10)};
    return validDate(std::string(date, 4));
  }
  return "";
}

void startDateTest(PassContext& pass) { pass.record.startDate = parseNumericDate(pass.rest); }
void endDateTest(PassContext& pass) { pass.record.endDate = parseNumericDate(pass.rest); }

void writtenStartTest(PassContext& pass) { writtenDateLine(pass, pass.record.startDate); }
void writtenEndTest(PassContext& pass) { writtenDateLine(pass, pass.record.endDate); }

void drawLineTest(PassContext& pass) { statedResult(pass.record, pass.rest); }

// The value stands from the second character after the word, where it stands
// after "Draw:" too: both start at the line's sixth character.
void winLineTest(PassContext& pass) { statedResult(pass.record, fromCharOf(pass.rest, 2)); }

void wonByTest(PassContext& pass) {
  pass.record.result = kWinKeyword;
  pass.record.resultKind = ResultKind::kWon;
}

void namedConcessionTest(PassContext& pass) {
  GameRecord& r = pass.record;
  // The name is the word that follows.
  if (const std::optional<std::string_view> t =
          after(pass.rest, r.judgeGameName, "' has been conceded to "))
    concededTo(r, midOf(*t, 1, lengthToBlank(*t, 1)));
}

void concessionTest(PassContext& pass) {
  // The name runs to the sentence's closing character.
  const std::string_view t = pass.rest;
  concededTo(pass.record, midOf(t, 1, static_cast<long>(t.size()) - 1));
}

void namedDrawTest(PassContext& pass) {
  if (const std::optional<std::string_view> names =
          after(pass.rest, pass.record.judgeGameName, "' has been declared a draw between "))
    readDrawList(pass, *names);
}

void drawSentenceTest(PassContext& pass) { readDrawList(pass, pass.rest); }

}  // namespace gamrec
