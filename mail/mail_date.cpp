/*
 * Turns the text of a mail date into UTC seconds and such seconds back into fixed text. Reading
 * splits the value into words and sorts them by shape into month, time, zone and plain numbers, so
 * their order matters little; the pieces are checked and combined at the end. Both directions go
 * through a day count from 1970-01-01, with daysFromCivil and civilFromDays as inverses of each
 * other.
 */
#include "mail/mail_date.h"

#include <algorithm>
#include <array>
#include <vector>

#include "textio/text.h"

namespace gamrec {

namespace {

// Lower case, because mailDateTime compares these with the first three letters of a lowered word;
// "July" matches as "jul".
constexpr std::array<std::string_view, 12> kMonths{"jan", "feb", "mar", "apr", "may", "jun",
                                                   "jul", "aug", "sep", "oct", "nov", "dec"};
constexpr std::array<std::string_view, 12> kMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::array<std::string_view, 7> kDayNames{"Sun", "Mon", "Tue", "Wed",
                                                    "Thu", "Fri", "Sat"};

struct Zone {
  std::string_view name;
  int hours;
};
constexpr std::array kZones{Zone{"ut", 0},   Zone{"utc", 0},  Zone{"gmt", 0},  Zone{"z", 0},
                            Zone{"est", -5}, Zone{"edt", -4}, Zone{"cst", -6}, Zone{"cdt", -5},
                            Zone{"mst", -7}, Zone{"mdt", -6}, Zone{"pst", -8}, Zone{"pdt", -7}};

// Days from 1970-01-01 to the date (a proleptic Gregorian calendar).
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, which puts the leap day last; January and February belong to the
  // year before.
  y -= m <= 2;
  // An era is 400 years, or 146097 days. Subtracting 399 makes the division round down for
  // negative years.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  // The days before a month counted from March: 15 July has month index 4, so (612 + 2) / 5 = 122,
  // plus 14 gives 136.
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 719468 is the number of days from 1 March of year 0 to 1970-01-01.
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
  std::int64_t year;
  unsigned month, day;
};
Civil civilFromDays(std::int64_t z) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  // The corrections take out leap days before dividing by 365. Day 1460, a 29 February, gives 1459
  // / 365 = 3 and stays in year 3; undivided by them it would fall into year 4.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  return {static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2), m, d};
}

// Rounds down for a positive b: -1 / 86400 is 0 in C++, and the correction makes it -1, the day
// before 1970.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) { return a / b - (a % b != 0 && (a < 0)); }

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool allDigits(std::string_view t) {
  if (t.empty()) return false;
  for (char c : t)
    if (!isDigit(c)) return false;
  return true;
}
// Expects digits and does not check for overflow; the callers pass at most four digits.
long numberOf(std::string_view t) {
  long n = 0;
  for (char c : t) n = n * 10 + (c - '0');
  return n;
}

// The words of the value, comments taken out, split at blanks, tabs, line
// ends and commas.
std::vector<std::string_view> wordsOf(std::string_view value, std::string& storage) {
  // Depth lets comments nest. It rises before the test and falls after it, so both parentheses are
  // dropped with the text between them; one left open drops the rest.
  int depth = 0;
  for (char c : value) {
    if (c == '(') ++depth;
    if (depth == 0) storage += c;
    if (c == ')' && depth > 0) --depth;
  }
  std::vector<std::string_view> words;
  // The words are views into storage, so they are cut once it has stopped growing, and the caller
  // must keep it alive and unchanged.
  const std::string_view text = storage;
  size_t start = std::string_view::npos;
  // Runs one step past the end to close a last word that has no separator after it.
  for (size_t i = 0; i <= text.size(); ++i) {
    const bool apart = i == text.size() || text[i] == ' ' || text[i] == '\t' || text[i] == '\r' ||
                       text[i] == '\n' || text[i] == ',';
    if (apart) {
      if (start != std::string_view::npos) words.push_back(text.substr(start, i - start));
      start = std::string_view::npos;
    } else if (start == std::string_view::npos) {
      start = i;
    }
  }
  return words;
}

// "hh:mm" or "hh:mm:ss" as seconds into the day.
std::optional<long> timeOfDay(std::string_view word) {
  long parts[3] = {0, 0, 0};
  int count = 0;
  size_t start = 0;
  for (size_t i = 0; i <= word.size(); ++i) {
    if (i < word.size() && word[i] != ':') continue;
    const std::string_view part = word.substr(start, i - start);
    // Testing count first keeps a fourth part from being written past the array.
    if (count == 3 || part.size() > 2 || !allDigits(part)) return std::nullopt;
    parts[count++] = numberOf(part);
    start = i + 1;
  }
  if (count < 2 || parts[0] > 23 || parts[1] > 59 || parts[2] > 60) return std::nullopt;
  // A leap second, 60, counts as 59 and so stays within its minute.
  return parts[0] * 3600 + parts[1] * 60 + std::min(parts[2], 59L);
}

}  // namespace

std::optional<std::int64_t> mailDateTime(std::string_view value) {
  std::string storage;
  std::optional<unsigned> month;
  std::optional<long> seconds;
  std::optional<long> offset;  // of the zone, in seconds east of UTC
  std::vector<std::string_view> numbers;
  for (std::string_view word : wordsOf(value, storage)) {
    const std::string low = lower(word);
    // A word that matches no month, such as a day name or a zone, goes on to the tests below.
    if (!month && low.size() >= 3 && !isDigit(low[0])) {
      for (unsigned m = 0; m < kMonths.size(); ++m)
        if (low.substr(0, 3) == kMonths[m]) month = m + 1;
      if (month) continue;
    }
    if (word.find(':') != std::string_view::npos) {
      if (!seconds) seconds = timeOfDay(word);
      continue;
    }
    if ((word[0] == '+' || word[0] == '-') && word.size() == 5 && allDigits(word.substr(1))) {
      const long hhmm = numberOf(word.substr(1));
      // "+0530" gives 530, so 5 * 3600 + 30 * 60 = 19800 seconds.
      offset = (word[0] == '-' ? -1 : 1) * ((hhmm / 100) * 3600 + (hhmm % 100) * 60);
      continue;
    }
    if (allDigits(word)) {
      numbers.push_back(word);
      continue;
    }
    for (const Zone& zone : kZones)
      if (low == zone.name) offset = zone.hours * 3600L;
  }
  // The day is the first number of one or two digits, the year the other.
  if (!month || !seconds || numbers.size() < 2) return std::nullopt;
  size_t dayAt = numbers[0].size() <= 2 ? 0 : 1;
  const std::string_view dayText = numbers[dayAt], yearText = numbers[1 - dayAt];
  if (dayText.size() > 2 || yearText.size() > 4) return std::nullopt;
  const long day = numberOf(dayText);
  long year = numberOf(yearText);
  // 49 becomes 2049 and 50 becomes 1950. Three digits count from 1900, so 100 is 2000.
  if (yearText.size() == 2) year += year < 50 ? 2000 : 1900;
  if (yearText.size() == 3) year += 1900;
  if (year < 1900 || year > 9999 || day < 1) return std::nullopt;
  // The day must be one of the month's.
  const std::int64_t first = daysFromCivil(year, *month, 1);
  // The distance between two firsts is the month's length, leap years included.
  const std::int64_t next =
      *month == 12 ? daysFromCivil(year + 1, 1, 1) : daysFromCivil(year, *month + 1, 1);
  if (day > next - first) return std::nullopt;
  // East is positive, so the offset is subtracted: 10:22:29 at -0400 becomes 14:22:29.
  return (first + day - 1) * 86400 + *seconds - offset.value_or(0);
}

std::string asctimeText(std::int64_t time) {
  const std::int64_t days = floorDiv(time, 86400);
  const std::int64_t inDay = time - days * 86400;
  const Civil date = civilFromDays(days);
  // The remainder can be as low as -6, and adding 11 keeps the index positive: day -1 gives 10 % 7
  // = 3, Wednesday.
  const auto weekday = static_cast<size_t>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
  const auto two = [](std::int64_t n) {
    return std::string{static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
  };
  std::string text;
  text += kDayNames[weekday];
  text += ' ';
  text += kMonthNames[date.month - 1];
  text += ' ';
  text += date.day < 10 ? " " + std::to_string(date.day) : std::to_string(date.day);
  text += ' ' + two(inDay / 3600) + ':' + two(inDay / 60 % 60) + ':' + two(inDay % 60) + ' ';
  text += std::to_string(date.year);
  return text;
}

}  // namespace gamrec
