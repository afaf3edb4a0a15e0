#include "summary/judge.h"

#include <gtest/gtest.h>

#include "summary/pass_test_support.h"

namespace gamrec {
namespace {

TEST(JudgeFromSender, HostTable) {
  const struct {
    const char* field;
    const char* code;
  } cases[] = {
      // One case per host prefix; the host is upper-cased before it is compared.
      {"From judge@alpha.example.org Mon Jan  1 10:00:00 1996", "AUGV"},
      {"From: judge@Bravo.example.ca", "CAMA"},
      {"From: judge@BRAVO-net.ca", "CAMA"},
      {"From judge@charlie.example.nz", "NZWN"},
      {"From judge@delta.example.ar", "USAR"},
      {"From judge@golf.example.edu", "USEF"},
      {"From judge@hotel.example.edu", "USIN"},
      {"From judge@india.example.edu", "USNM"},
      {"From judge@India-Net.example.edu", "USNM"},
      {"From judge@juliet.example.edu", "USTO"},
      {"From judge@kilo.example.edu", "USWA"},
      {"From judge@kilo-example.edu", "USWA"},
      {"From judge@lima.example.edu", "USWI"},
      {"From judge@mike.example.za", "ZADU"},
      {"From judge@mike-example.za", "ZADU"},
      // Row 5: the mailbox names the judge, and only the four listed codes count.
      {"From ustr@echo.example.edu", "USTR"},
      {"From: uswi@echo.example.edu", "USWI"},
      {"From usnm@ECHO.example.edu", "USNM"},
      {"From CaWa@echo.example.edu", "CAWA"},
      {"From xyustr@echo.example.edu", "USTR"},  // the four characters before the at sign
      {"From judge@echo.example.edu", ""},
      {"From usca@echo.example.edu", ""},
      // Row 6: the mailbox fragment tells the two judges of one host apart.
      {"From ctjudg@foxtrot.example.com", "USCT"},
      {"From: CTJudg@foxtrot.example.com", "USCT"},
      {"From xctjudg@foxtrot.example.com", "USCT"},
      {"From judges@foxtrot.example.com", "USCA"},
      {"From:@foxtrot.example.com", "USCA"},       // fewer than six characters before the at sign
      {"From ctjud@foxtrot.example.com", "USCA"},  // " ctjud" before the at sign
      // Hosts that match no prefix exactly.
      {"From judge@alpha", ""},  // five characters only
      {"From judge@alphax.example.org", ""},
      {"From judge@zulu.example.org", ""},
      {"From judge@", ""},
      {"From judge at alpha.example.org", ""},  // no at sign at all
      // Only the first at sign counts.
      {"From judge@zulu.example.org via judge@alpha.example.org", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(judgeFromSender(c.field), c.code) << c.field;
}

TEST(SenderTest, KeywordAndFieldRules) {
  const struct {
    const char* summary;
    const char* code;
  } cases[] = {
      {"From judge@alpha.example.org Mon Jan  1 10:00:00 1996\n", "AUGV"},
      {"From: judge@alpha.example.org\n", "AUGV"},
      {"From:judge@alpha.example.org\n", "AUGV"},
      // The keyword is case-sensitive.
      {"from: judge@alpha.example.org\n", ""},
      {"FROM: judge@alpha.example.org\n", ""},
      {"Fromjudge@alpha.example.org\n", ""},
      {"Reply-To: judge@alpha.example.org\n", ""},
      // A comma ends the field: the address after it is never seen.
      {"From: Judge Keeper, judge@alpha.example.org\n", ""},
      // The first sender line that gives a code wins.
      {"From judge@alpha.example.org\nFrom: judge@bravo.example.ca\n", "AUGV"},
      // A sender line that gives no code leaves the way open for a later one.
      {"From judge@zulu.example.org\nFrom: judge@delta.example.ar\n", "USAR"},
      {"From judge@echo.example.edu\nFrom: ustr@echo.example.edu\n", "USTR"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(firstPassOver(c.summary).record.judgeCode, c.code) << c.summary;
}

TEST(JudgeLineTest, TakesAnyTextWhileNoCodeIsSet) {
  const struct {
    const char* summary;
    const char* code;
  } cases[] = {
      {"From judge@zulu.example.org\nJudge: usnm.\n", "USNM"},
      {"Judge: Some Judge\n", "SOME JUDGE"},  // no length check
      {"Judge:cama\n", "CAMA"},
      {"judge: USTR\n", ""},
      {"JUDGE: USTR\n", ""},
      // Whichever gives a code first wins.
      {"From judge@alpha.example.org\nJudge: USTR\n", "AUGV"},
      {"Judge: USTR\nFrom judge@alpha.example.org\n", "USTR"},
      {"Judge: USTR\nJudge: USWI\n", "USTR"},
      // A row 5 mailbox outside the list gives nothing, so a "Judge:" line decides.
      {"From judge@echo.example.edu\nJudge: uswi\n", "USWI"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(firstPassOver(c.summary).record.judgeCode, c.code) << c.summary;
}

TEST(SenderTest, LeavesASetCodeAlone) {
  // Driven through the tests: a code set before the field stands.
  GameRecord record;
  setStartValues(record);
  record.judgeCode = "USTO";
  record = testsOn("From judge@alpha.example.org", "", record).record;
  EXPECT_EQ(testsOn("Judge: USTR", "", record).record.judgeCode, "USTO");
}

}  // namespace
}  // namespace gamrec
