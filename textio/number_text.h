// The tool's text forms of numbers, and the reading of a number from a text.
// Numbers are single-precision values throughout, as the record files expect.
#pragma once

#include <string>
#include <string_view>

namespace gamrec {

// The value of the number written in `t`: blanks, tabs, line feeds and carriage
// returns are ignored wherever they stand; then an optional sign, digits with at
// most one point, an optional exponent (E or D, either case, optional sign,
// digits). Reading stops at the first byte that does not fit; no digit gives 0.
// The value is the nearest single value; beyond the single range it is the
// largest finite value of that sign.
float numericValue(std::string_view t);

// The number text: a sign position ("-" or " "), then the value rounded half up
// to 7 significant digits in fixed form (" 18", " .5", " 2.333333") or, when it
// does not fit, exponent form (" 1.234568E+07", " 1.5E-07").
std::string numberText(float x);

// The printed number: the number text followed by one blank (" 1901 ").
std::string printedNumber(float x);

// Five columns: up to two integer positions (a minus sign taking one), the point
// and two decimals, rounded half up (" 2.33", " 0.50", "-0.50"). A value whose
// integer part does not fit is written whole after "%" ("%100.00").
std::string twoDecimal(float x);

}  // namespace gamrec
