/*
 * Checks mailDateTime by passing its result through asctimeText, so the expected values are
 * readable UTC dates, and then checks asctimeText alone on fixed times. A mistake in asctimeText
 * can therefore show up in both tests.
 */
#include "mail/mail_date.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace gamrec {
namespace {

// The weekday expected is worked out from the time, not copied from the value: "Wed, 31 Dec 9999"
// comes back as "Fri".
TEST(MailDateTime, ReadsTheDateFieldInItsForms) {
  const struct {
    const char* value;
    const char* utc;  // as asctimeText gives it; "" for no date
  } cases[] = {
      {"Sat, 15 Jul 1995 10:22:29 -0400", "Sat Jul 15 14:22:29 1995"},
      {"15 Jul 1995 10:22:29 +0000", "Sat Jul 15 10:22:29 1995"},
      {"Sat, 15 Jul 1995 10:22 GMT", "Sat Jul 15 10:22:00 1995"},
      {"Sat, 15 jul 95 10:22:29 EDT", "Sat Jul 15 14:22:29 1995"},
      {"Mon, 1 Jan 2001 00:30:00 +0100", "Sun Dec 31 23:30:00 2000"},
      {"Fri, 5 Jan 24 12:00:00 +0530 (IST)", "Fri Jan  5 06:30:00 2024"},
      {"Thu, 29 Feb 2024 23:59:60 -0000", "Thu Feb 29 23:59:59 2024"},
      {"Sat Jul 15 10:22:31 1995", "Sat Jul 15 10:22:31 1995"},
      {"Tue,\r\n 2 Jan 1900 00:00:00 +0000", "Tue Jan  2 00:00:00 1900"},
      {"Wed, 31 Dec 9999 23:59:59 +0000", "Fri Dec 31 23:59:59 9999"},
      {"1 Jan 1970 00:00:00 XYZ", "Thu Jan  1 00:00:00 1970"},  // an unknown zone is UTC
      {"", ""},
      {"yesterday", ""},
      {"30 Feb 2024 10:00:00 +0000", ""},
      {"15 Jul 1995", ""},
      {"15 Jul 1995 25:00:00", ""},
      {"15 Jul 1899 10:00:00", ""},
      {"0 Jul 1995 10:00:00", ""},
  };
  for (const auto& c : cases) {
    const std::optional<std::int64_t> time = mailDateTime(c.value);
    // A value that gives no time becomes "", which keeps refused and accepted dates in one table.
    EXPECT_EQ(time ? asctimeText(*time) : "", c.utc) << c.value;
  }
}

// -1 needs rounding down to the day before, and 951782400 falls on the leap day of 2000, a century
// year divisible by 400.
TEST(AsctimeText, PadsTheDayAndCountsBefore1970) {
  EXPECT_EQ(asctimeText(0), "Thu Jan  1 00:00:00 1970");
  EXPECT_EQ(asctimeText(-1), "Wed Dec 31 23:59:59 1969");
  EXPECT_EQ(asctimeText(1700000000), "Tue Nov 14 22:13:20 2023");
  EXPECT_EQ(asctimeText(951782400), "Tue Feb 29 00:00:00 2000");
}

}  // namespace
}  // namespace gamrec
