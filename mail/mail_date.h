// The date of a message: its Date: field read as a time, and the fixed form in
// which an mbox's separator line gives a time.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace gamrec {

// The time a Date: value gives, in seconds since 1970-01-01 UTC: "Sat, 15 Jul
// 1995 10:22:29 -0400" and its usual variants (no day name, no seconds, a
// two-digit year, a zone named GMT, EST, ..., comments in parentheses, the
// order of an mbox separator's date). None when it is no date of the years
// 1900 to 9999; a zone it does not know counts as UTC.
std::optional<std::int64_t> mailDateTime(std::string_view value);

// `time` (seconds since 1970-01-01 UTC) in UTC, as "Sat Jul 15 14:22:29 1995":
// the 24 characters of C's asctime, the day padded with a blank.
std::string asctimeText(std::int64_t time);

}  // namespace gamrec
