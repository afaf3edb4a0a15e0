// The forms of values that the phases make and the record file's reader
// checks, stated once for both.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gamrec {

// The preset-points flag: whether the summary gave each power's points, which
// the record file then lists after the chart.
inline constexpr std::string_view kPresetPoints = "1";
inline constexpr std::string_view kNoPresetPoints = "0";

// The press flags: one column for each of white, grey, partial and fake
// partial press, its letter where that press was allowed, "-" where not.
inline constexpr std::string_view kPressFlagLetters = "WGPF";
inline constexpr char kNoPressFlag = '-';

// Whether `date` is a date as the record keeps one, yymm: the last two digits
// of the year, then the month from 01 to 12.
bool isYymm(std::string_view date);

// The result line of a game abandoned in `phase` (its season and year,
// "F1905"), and the result tag that ends every player's outcome line then.
std::string abandonedResultLine(std::string_view phase);
std::string abandonedResultTag(std::string_view phase);
// The result tag of a game whose result line is `resultLine`, when that is an
// abandoned game's; none otherwise.
std::optional<std::string> abandonedTagFor(std::string_view resultLine);

}  // namespace gamrec
