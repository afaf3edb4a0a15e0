/*
 * Finds the judge code from a sender's address or a "Judge:" line. For an address, the six
 * characters after the first at sign pick a row of kHostTable, and the row's rule decides whether
 * the text before the at sign matters as well. Both tests store into the same judgeCode.
 */
#include "summary/judge.h"

#include <array>

#include "textio/text.h"

namespace gamrec {

namespace {

enum class Rule {
  kCode,      // the row's code
  kMailbox,   // the four characters before the at sign, when one of the listed codes
  kFragment,  // the row's code when the six characters before the at sign are the
              // fragment, otherwise the other code
};

struct HostRow {
  std::array<std::string_view, 2> prefixes;  // six characters each; "" when unused
  Rule rule;
  std::string_view code;
  std::string_view fragment = "";
  std::string_view otherCode = "";
};

constexpr std::array<std::string_view, 4> kMailboxCodes{"USTR", "USWI", "USNM", "CAWA"};

// Prefixes and fragments must be in upper case, because the address is upper-cased before it is
// compared.
constexpr std::array kHostTable{
    HostRow{{"ALPHA.", ""}, Rule::kCode, "AUGV"},
    HostRow{{"BRAVO.", "BRAVO-"}, Rule::kCode, "CAMA"},
    HostRow{{"CHARLI", ""}, Rule::kCode, "NZWN"},
    HostRow{{"DELTA.", ""}, Rule::kCode, "USAR"},
    HostRow{{"ECHO.E", ""}, Rule::kMailbox, ""},
    HostRow{{"FOXTRO", ""}, Rule::kFragment, "USCT", "CTJUDG", "USCA"},
    HostRow{{"GOLF.E", ""}, Rule::kCode, "USEF"},
    HostRow{{"HOTEL.", ""}, Rule::kCode, "USIN"},
    HostRow{{"INDIA.", "INDIA-"}, Rule::kCode, "USNM"},
    HostRow{{"JULIET", ""}, Rule::kCode, "USTO"},
    HostRow{{"KILO.E", "KILO-E"}, Rule::kCode, "USWA"},
    HostRow{{"LIMA.E", ""}, Rule::kCode, "USWI"},
    HostRow{{"MIKE.E", "MIKE-E"}, Rule::kCode, "ZADU"},
};

}  // namespace

std::string judgeFromSender(std::string_view field) {
  long at = find(field, "@");
  // A position past the end leaves the host empty, which matches no row.
  if (at == 0) at = static_cast<long>(field.size()) + 1;
  const std::string host = upper(mid(field, at + 1, 6));
  for (const HostRow& row : kHostTable) {
    // Without the empty() check an empty host would equal the first row's unused second prefix and
    // give "AUGV".
    if (host != row.prefixes[0] && (row.prefixes[1].empty() || host != row.prefixes[1])) continue;
    switch (row.rule) {
      case Rule::kCode:
        return std::string(row.code);
      case Rule::kMailbox: {
        const std::string mailbox = upper(mid(field, at - 4, 4));
        for (std::string_view code : kMailboxCodes)
          if (mailbox == code) return mailbox;
        // The host is known but the mailbox is not a listed code, so the search ends without a
        // judge.
        return "";
      }
      case Rule::kFragment:
        return std::string(upper(mid(field, at - 6, 6)) == row.fragment ? row.code : row.otherCode);
    }
  }
  return "";
}

// Stores an empty result too, so a code already set survives only if the caller does not run this
// test.
void senderTest(PassContext& pass) { pass.record.judgeCode = judgeFromSender(pass.field); }

// Takes the text without checking it against known codes: "usnm." becomes "USNM".
void judgeLineTest(PassContext& pass) {
  GameRecord& r = pass.record;
  r.judgeCode = dropFinalStop(upper(trimmedOf(pass.rest)));
}

}  // namespace gamrec
