// Which messages are a judge's summaries, by the tool's own reading of a
// summary: a message is one when the first pass over its saved bytes meets the
// summary's heading.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gamrec {

// A game, as mail tells it: its judge and its name.
struct MailGame {
  std::string judgeCode;  // as the first pass finds it; "" when it finds none
  std::string gameName;   // the heading's name as the judge wrote it, uncut; "" when it names none
  bool operator==(const MailGame&) const = default;
};

// The game whose summary `saved` (a message's saved bytes, see savedForm) is:
// the judge and the heading's name that the first pass finds, run over those
// bytes as over a summary file (a pass that ends early, at a summary cut
// short, still tells what it met). None when the pass meets no heading.
std::optional<MailGame> summaryGameOf(std::string_view saved);

}  // namespace gamrec
