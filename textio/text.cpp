/*
 * Cuts, trims, searches and pads 8-bit text, translating positions counted from 1 into the
 * zero-based offsets of the standard library. Positions and counts are signed, so a request below
 * the text is caught by a comparison before it is converted to size_t. Where an operation has a
 * view form and a copying form, the view form does the work and the other copies its result. A
 * view stays valid only while the storage of the text it was taken from does.
 */
#include "textio/text.h"

#include <algorithm>

#include "record/ascii.h"

namespace gamrec {

namespace {
long len(std::string_view t) { return static_cast<long>(t.size()); }
}  // namespace

std::string left(std::string_view t, long n) {
  if (n <= 0) return {};
  return std::string(t.substr(0, static_cast<size_t>(std::min(n, len(t)))));
}

std::string right(std::string_view t, long n) {
  if (n <= 0) return {};
  // Clipping n to the length first keeps the start, len(t) - n, from going below 0.
  n = std::min(n, len(t));
  return std::string(t.substr(static_cast<size_t>(len(t) - n)));
}

std::string_view midOf(std::string_view t, long p, long n) {
  // substr throws when its start lies beyond the end, so p is checked here; a count that is too
  // long it clips itself. For "Press:" with p 5 and n 10, substr(4, 10) gives "s:".
  if (p < 1 || n < 0 || p > len(t)) return {};
  return t.substr(static_cast<size_t>(p - 1), static_cast<size_t>(n));
}

std::string_view fromCharOf(std::string_view t, long p) {
  if (p < 1 || p > len(t)) return {};
  return t.substr(static_cast<size_t>(p - 1));
}

std::string mid(std::string_view t, long p, long n) { return std::string(midOf(t, p, n)); }

std::string fromChar(std::string_view t, long p) { return std::string(fromCharOf(t, p)); }

std::string charAt(std::string_view t, long p) { return mid(t, p, 1); }

bool startsWithAnyCase(std::string_view t, std::string_view prefix) {
  if (t.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (asciiUpper(t[i]) != asciiUpper(prefix[i])) return false;
  return true;
}

void assignUpper(std::string& into, std::string_view t) {
  into.assign(t);
  for (char& c : into) c = asciiUpper(c);
}

std::string upper(std::string_view t) {
  std::string s;
  assignUpper(s, t);
  return s;
}

std::string lower(std::string_view t) {
  std::string s(t);
  for (char& c : s) c = asciiLower(c);
  return s;
}

std::string trimLeft(std::string_view t) {
  size_t i = t.find_first_not_of(' ');
  return i == std::string_view::npos ? std::string() : std::string(t.substr(i));
}

std::string trimRight(std::string_view t) {
  size_t i = t.find_last_not_of(' ');
  return i == std::string_view::npos ? std::string() : std::string(t.substr(0, i + 1));
}

std::string_view trimmedOf(std::string_view t) {
  const size_t first = t.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  // A first non-blank exists here, so the search for the last one cannot fail. In "  a b  " they
  // stand at 2 and 4, which gives a length of 3.
  return t.substr(first, t.find_last_not_of(' ') - first + 1);
}

std::string trim(std::string_view t) { return std::string(trimmedOf(t)); }

long find(std::string_view t, std::string_view sought) {
  // Without this line an empty sought text would be found in an empty text and give 1.
  if (t.empty()) return 0;
  size_t i = t.find(sought);
  return i == std::string_view::npos ? 0 : static_cast<long>(i) + 1;
}

void overwrite(std::string& t, long p, char c) {
  if (p >= 1 && p <= len(t)) t[static_cast<size_t>(p - 1)] = c;
}

std::string_view withoutFinalStop(std::string_view t) {
  if (t.ends_with('.')) t.remove_suffix(1);
  return t;
}

std::string dropFinalStop(std::string_view t) { return std::string(withoutFinalStop(t)); }

std::string_view withoutQuotes(std::string_view t) {
  if (!t.starts_with('\'')) return t;
  // For a lone quote, size() - 2 would wrap round to a huge count.
  if (t.size() < 2) return {};
  return t.substr(1, t.size() - 2);
}

long lengthToBlank(std::string_view t, long p) {
  // In "Variant: Standard" (17 characters) from p 10, n grows to 8, where p + n passes the end.
  // With p beyond the end the remaining length is 0 or less, and the outer max still gives 1, so a
  // caller stepping by the result moves on.
  long n = 1;
  while (p + n <= len(t) && charAt(t, p + n) != " ") ++n;
  // No blank follows: the word runs to the end of the text.
  return std::max(1L, std::min(n, len(t) - p + 1));
}

long lengthToBreak(std::string_view t, long p) {
  for (long n = 1; p + n <= len(t); ++n) {
    std::string c = charAt(t, p + n);
    if (c == " " || c == ".") return n;
  }
  return 0;
}

std::string padToWidth(std::string_view t, long width) {
  // left gives "" for a width of 0 or less, and the test below then fails, so a negative width
  // never reaches the cast.
  std::string s = left(t, width);
  if (len(s) < width) s.append(static_cast<size_t>(width - len(s)), ' ');
  return s;
}

std::string visibleBytes(std::string_view text) {
  constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : text) {
    // Where char is signed, bytes from 128 up would be negative and pass the test for below 32; as
    // unsigned they are copied unchanged. Byte 27 splits into 1 and 11 and is written \x1B.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 32 || byte == 127) {
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace gamrec
