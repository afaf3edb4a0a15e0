#include "textio/number_text.h"

#include <gtest/gtest.h>

namespace gamrec {
namespace {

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

}  // namespace
}  // namespace gamrec
