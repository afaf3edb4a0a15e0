#include "textio/number_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "record/ascii.h"

namespace gamrec {

namespace {

bool ignorable(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Adds one to the decimal digit string `digits` at its last position; returns
// true when a carry ran off the front (e.g. "999" became "000").
bool incrementDigits(std::string& digits) {
  for (size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return false;
    }
    digits[i] = '0';
  }
  return true;
}

}  // namespace

float numericValue(std::string_view t) {
  // Gather the bytes that count, in the shape sign digits [. digits] [e sign digits].
  std::string s;
  size_t i = 0;
  auto next = [&]() -> int {
    while (i < t.size() && ignorable(t[i])) ++i;
    return i < t.size() ? static_cast<unsigned char>(t[i]) : -1;
  };
  int c = next();
  if (c == '+' || c == '-') {
    s += static_cast<char>(c);
    ++i;
    c = next();
  }
  bool digits = false, point = false;
  for (;;) {
    if (c >= 0 && isAsciiDigit(static_cast<char>(c))) {
      s += static_cast<char>(c);
      digits = true;
    } else if (c == '.' && !point) {
      s += '.';
      point = true;
    } else {
      break;
    }
    ++i;
    c = next();
  }
  if (!digits) return 0.0f;
  if (c == 'e' || c == 'E' || c == 'd' || c == 'D') {
    std::string exponent = "e";
    ++i;
    c = next();
    if (c == '+' || c == '-') {
      exponent += static_cast<char>(c);
      ++i;
      c = next();
    }
    bool exponentDigits = false;
    while (c >= 0 && isAsciiDigit(static_cast<char>(c))) {
      exponent += static_cast<char>(c);
      exponentDigits = true;
      ++i;
      c = next();
    }
    if (exponentDigits) s += exponent;  // a letter without digits is no exponent
  }
  const char* first = s.data();
  if (*first == '+') ++first;
  float value = 0.0f;
  auto [end, ec] = std::from_chars(first, s.data() + s.size(), value);
  (void)end;
  if (ec == std::errc::result_out_of_range) {
    // Beyond the single range: saturate, or go to zero when the value is tiny.
    // strtod tells the two apart even beyond the double range (HUGE_VAL or 0),
    // where from_chars would leave its value untouched.
    double wide = std::strtod(first, nullptr);
    bool negative = s.front() == '-';
    bool huge = std::isinf(wide) || std::fabs(wide) > 1.0;
    if (huge)
      return negative ? -std::numeric_limits<float>::max() : std::numeric_limits<float>::max();
    return negative ? -0.0f : 0.0f;
  }
  return value;
}

std::string numberText(float x) {
  if (std::isnan(x)) x = 0.0f;
  if (std::isinf(x))
    x = x < 0 ? -std::numeric_limits<float>::max() : std::numeric_limits<float>::max();
  std::string text = x < 0 ? "-" : " ";
  double magnitude = std::fabs(static_cast<double>(x));
  if (magnitude == 0.0) return text + "0";
  // Whole numbers of up to seven digits, the common case, are written as they are.
  if (magnitude < 1e7 && magnitude == std::floor(magnitude))
    return text + std::to_string(static_cast<long>(magnitude));

  // The exact decimal expansion of the stored value, as d.ddd...e±XX.
  std::array<char, 200> buffer{};
  auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                              std::chars_format::scientific, 120);
  std::string_view sci(buffer.data(), static_cast<size_t>(result.ptr - buffer.data()));
  size_t ePos = sci.find('e');
  int exponent = 0;
  std::from_chars(sci.data() + ePos + 1 + (sci[ePos + 1] == '+' ? 1 : 0), sci.data() + sci.size(),
                  exponent);
  std::string all;
  for (char c : sci.substr(0, ePos))
    if (isAsciiDigit(c)) all += c;

  // Seven significant digits, half up on the exact expansion.
  std::string digits = all.substr(0, 7);
  if (all.size() > 7 && all[7] >= '5' && incrementDigits(digits)) {
    digits.insert(digits.begin(), '1');
    digits.pop_back();
    ++exponent;
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  const int n = static_cast<int>(digits.size());
  const int e = exponent - (n - 1);  // power of ten of the last kept digit
  if (e >= -7 && e <= 7 && n + e <= 7) {
    if (e >= 0) return text + digits + std::string(static_cast<size_t>(e), '0');
    if (n + e >= 1)
      return text + digits.substr(0, static_cast<size_t>(n + e)) + "." +
             digits.substr(static_cast<size_t>(n + e));
    return text + "." + std::string(static_cast<size_t>(-(n + e)), '0') + digits;
  }
  text += digits[0];
  if (n > 1) text += "." + digits.substr(1);
  text += exponent < 0 ? "E-" : "E+";
  int power = std::abs(exponent);
  if (power < 10) text += '0';
  return text + std::to_string(power);
}

std::string printedNumber(float x) { return numberText(x) + " "; }

std::string twoDecimal(float x) {
  if (std::isnan(x)) x = 0.0f;
  const bool negative = x < 0;
  double magnitude = std::fabs(static_cast<double>(x));
  if (std::isinf(magnitude)) magnitude = std::numeric_limits<float>::max();

  // The exact fixed expansion, then half up at the second decimal.
  std::array<char, 400> buffer{};
  auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                              std::chars_format::fixed, 160);
  std::string_view fixed(buffer.data(), static_cast<size_t>(result.ptr - buffer.data()));
  size_t point = fixed.find('.');
  std::string digits =
      std::string(fixed.substr(0, point)) + std::string(fixed.substr(point + 1, 2));
  if (fixed[point + 3] >= '5' && incrementDigits(digits)) digits.insert(digits.begin(), '1');
  std::string integer = digits.substr(0, digits.size() - 2);
  std::string decimals = digits.substr(digits.size() - 2);
  while (integer.size() > 1 && integer.front() == '0') integer.erase(integer.begin());
  if (integer == "0") integer.clear();

  std::string sign = negative ? "-" : "";
  if (sign.size() + integer.size() > 2) return "%" + sign + integer + "." + decimals;
  std::string head = sign + integer;
  if (head.size() < 2 && integer.empty()) head += "0";  // a free position shows the 0
  return std::string(2 - head.size(), ' ') + head + "." + decimals;
}

}  // namespace gamrec
