#include "textio/number_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace gamrec {
namespace {

constexpr float kMax = std::numeric_limits<float>::max();

TEST(NumberText, Forms) {
  const struct {
    float x;
    const char* text;
  } cases[] = {
      {0, " 0"},
      {18, " 18"},
      {1901, " 1901"},
      {-3, "-3"},
      {0.5f, " .5"},
      {2.33f, " 2.33"},
      {-0.25f, "-.25"},
      {7.0f / 3.0f, " 2.333333"},
      {1234567, " 1234567"},
      {12345678, " 1.234568E+07"},
      {10000000, " 1E+07"},
      {0.001f, " .001"},
      {0.00000015f, " 1.5E-07"},
      {-0.0f, " 0"},
  };
  for (const auto& c : cases) EXPECT_EQ(numberText(c.x), c.text) << c.x;
}

// The fixed form is used while the last kept digit's power e lies in -7..7 and
// n + e <= 7; every other value takes the exponent form.
TEST(NumberText, FixedAndExponentBoundaries) {
  const struct {
    float x;
    const char* text;
  } cases[] = {
      {1000000, " 1000000"},  // n + e = 7
      {9999999, " 9999999"},  // the largest whole number of seven digits
      {-9999999, "-9999999"},
      {12345670, " 1.234567E+07"},      // n + e = 8
      {99999992, " 9.999999E+07"},      // 8th digit dropped, no carry
      {123.4567f, " 123.4567"},         // point inside the digits
      {0.1234567f, " .1234567"},        // n + e = 0: point first, no leading 0
      {0.0123f, " .0123"},              // n + e < 0: zeros after the point
      {0.01234567f, " 1.234567E-02"},   // e = -8
      {0.099999994f, " 9.999999E-02"},  // seven nines reach e = -8
      {1e-7f, " .0000001"},             // e = -7 is still fixed
      {1e-8f, " 1E-08"},                // e = -8
      {1e20f, " 1E+20"},
      {-12345678, "-1.234568E+07"},
      {-0.001f, "-.001"},
      {kMax, " 3.402823E+38"},
      {std::numeric_limits<float>::denorm_min(), " 1.401298E-45"},
  };
  for (const auto& c : cases) EXPECT_EQ(numberText(c.x), c.text) << c.x;
}

// Rounding to seven digits is half up on the exact expansion of the stored
// value: a true tie goes up (half-even would not), and a value just below a tie
// goes down even where printing it to eight digits first would show a 5.
TEST(NumberText, RoundsHalfUpOnExactValue) {
  const struct {
    float x;
    const char* text;
  } cases[] = {
      {1234566.5f, " 1234567"},     // tie on an even digit: half-even keeps 1234566
      {1234564.5f, " 1234565"},     // likewise
      {123456.25f, " 123456.3"},    // half-even gives 123456.2
      {12345665, " 1.234567E+07"},  // half-even gives 1.234566E+07
      {1234567.5f, " 1234568"},     // tie on an odd digit
      {1.00000048f, " 1"},          // exact 1.000000476..., 8 digits would be 1.0000005
      {1.00000346f, " 1.000003"},   // exact 1.000003457..., 8 digits would be 1.0000035
      {1.99999988f, " 2"},          // the carry runs through every digit
      {999999.96875f, " 1000000"},  // a carry that adds a digit before the point
      {1e-20f, " 1E-20"},           // exact 9.99999968E-21 carries into the exponent
  };
  for (const auto& c : cases) EXPECT_EQ(numberText(c.x), c.text) << c.x;
}

TEST(NumberText, PrintedNumberHasOneTrailingBlank) {
  const struct {
    float x;
    const char* text;
  } cases[] = {
      {1901, " 1901 "}, {0, " 0 "}, {-3, "-3 "}, {0.5f, " .5 "}, {12345678, " 1.234568E+07 "},
  };
  for (const auto& c : cases) EXPECT_EQ(printedNumber(c.x), c.text) << c.x;
}

TEST(TwoDecimal, Forms) {
  const struct {
    float x;
    const char* text;
  } cases[] = {
      {2.33f, " 2.33"},
      {0.5f, " 0.50"},
      {10.5f, "10.50"},
      {-0.5f, "-0.50"},
      {1, " 1.00"},
      {0, " 0.00"},
      {-0.0f, " 0.00"},  // a negative zero is not below
                         // 0
      {99.99f, "99.99"},
      {-9.5f, "-9.50"},     // the minus sign takes the second integer position
      {100, "%100.00"},     // three integer digits do not fit
      {-10.5f, "%-10.50"},  // two digits and a sign do not fit
      {123456, "%123456.00"},
      {-0.001f, "-0.00"},  // the sign follows the stored value, not the
                           // rounded one
  };
  for (const auto& c : cases) EXPECT_EQ(twoDecimal(c.x), c.text) << c.x;
}

// Half up at the second decimal, on the exact value that is stored: a value
// written as x.xx5 is usually a little above or below the tie.
TEST(TwoDecimal, RoundsHalfUpOnExactValue) {
  const struct {
    float x;
    const char* text;
  } cases[] = {
      {0.125f, " 0.13"},                           // a true tie goes up (half-even gives 0.12)
      {0.375f, " 0.38"},    {0.005f, " 0.00"},     // stored as 0.00499999988...
      {0.015f, " 0.01"},                           // stored as 0.01499999966...
      {0.045f, " 0.05"},                           // stored as 0.04500000178...
      {1.005f, " 1.00"},                           // stored as 1.00499999523...
      {0.995f, " 1.00"},                           // stored as 0.99500000476...
      {2.675f, " 2.67"},                           // stored as 2.67499995231...
      {9.995f, " 9.99"},                           // stored as 9.99499988555...
      {-9.995f, "-9.99"},   {-9.996f, "%-10.00"},  // the carry makes the integer part too wide
      {99.995f, "%100.00"},  // stored as 99.99500274...: the carry needs a third digit
  };
  for (const auto& c : cases) EXPECT_EQ(twoDecimal(c.x), c.text) << c.x;
}

TEST(NumericValue, Reads) {
  const struct {
    const char* text;
    float value;
  } cases[] = {
      {"1901", 1901},
      {" 19 01", 1901},
      {"18.", 18},
      {"12abc", 12},
      {"1.2.3", 1.2f},
      {"abc", 0},
      {"", 0},
      {".5", 0.5f},
      {".", 0},
      {"\t1\r\n2", 12},  // tabs, line feeds and carriage returns are ignored too
      {"1 2 . 5", 12.5f},
      {"12-3", 12},
      // Signs.
      {"+7", 7},
      {"-7", -7},
      {"- 7", -7},
      {"-.5", -0.5f},
      {"--7", 0},
      {"+-7", 0},
      {"-", 0},
      // Exponents: E or D in either case, with an optional sign.
      {"1E3", 1000},
      {"1e3", 1000},
      {"1D3", 1000},
      {"1d3", 1000},
      {"2.5E-1", 0.25f},
      {"2.5d+1", 25},
      {"1 e 2", 100},
      {"1e2.5", 100},
      {"E5", 0},  // no digit before the exponent
      // An exponent letter without digits counts as no exponent.
      {"1E", 1},
      {"1E+", 1},
      {"1Ex", 1},
      {"3d-", 3},
      // The nearest single value, ties to even.
      {"0.1", 0.1f},
      {"16777217", 16777216},
      {"16777219", 16777220},
      {"1e-40", 1e-40f},  // a subnormal value is kept, not flushed
  };
  for (const auto& c : cases) EXPECT_EQ(numericValue(c.text), c.value) << c.text;
}

// Values beyond the single range give the largest finite value of their sign,
// however far beyond they are; values too small to hold give zero.
TEST(NumericValue, SaturatesBeyondSingleRange) {
  const std::string manyDigits(400, '1');
  const std::string tinyFraction = "." + std::string(400, '0') + "1";
  const struct {
    std::string text;
    float value;
    const char* shown;
  } cases[] = {
      {"3.4028235e38", kMax, " 3.402823E+38"},  // rounds to the largest value itself
      {"1e39", kMax, " 3.402823E+38"},
      {"-1e39", -kMax, "-3.402823E+38"},
      {"1e400", kMax, " 3.402823E+38"},  // beyond the double range as well
      {"-1e400", -kMax, "-3.402823E+38"},
      {"1D99999999999999999999", kMax, " 3.402823E+38"},
      {manyDigits, kMax, " 3.402823E+38"},
      {"-" + manyDigits, -kMax, "-3.402823E+38"},
      {"1e-46", 0, " 0"},
      {"1e-400", 0, " 0"},
      {tinyFraction, 0, " 0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(numericValue(c.text), c.value) << c.text;
    EXPECT_EQ(numberText(numericValue(c.text)), c.shown) << c.text;
  }
}

// A negative zero, read or underflowed, must never show a minus sign.
TEST(NumericValue, NegativeZeroIsNotNegative) {
  for (const char* text : {"-0", "-0.0", "- 0e5", "-1e-46", "-1e-400"}) {
    float value = numericValue(text);
    EXPECT_FALSE(value < 0) << text;
    EXPECT_EQ(numberText(value), " 0") << text;
    EXPECT_EQ(twoDecimal(value), " 0.00") << text;
  }
}

}  // namespace
}  // namespace gamrec
