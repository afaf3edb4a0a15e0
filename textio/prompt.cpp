#include "textio/prompt.h"

#include <optional>

#include "record/run_end.h"
#include "textio/cleaning.h"
#include "textio/printer.h"

namespace gamrec {

std::string askField(Screen& screen, Console& console, std::string_view prompt) {
  Printer out(screen);
  for (;;) {
    out.item(prompt);
    out.item("? ");
    std::optional<std::string> line = console.readLine();
    if (!line) throw RunEnd(ExitStatus::kNoAnswer, {"No answer: standard input ended"});
    if (console.needsEcho()) {
      screen.echo(*line);
    } else if (screen.terminal()) {
      screen.enterPressed();
    } else {
      screen.endLine();
    }

    // The answer, and whether anything stands after it that makes it a list.
    std::string_view text = *line;
    size_t start = text.find_first_not_of(" \t\n");
    text.remove_prefix(start == std::string_view::npos ? text.size() : start);
    bool refused;
    if (text.starts_with('"')) {
      size_t close = text.find('"', 1);
      refused = close != std::string_view::npos &&
                text.substr(close + 1).find_first_not_of(" \t") != std::string_view::npos;
    } else {
      refused = text.find(',') != std::string_view::npos;
    }
    // An accepted plain answer holds no comma; a quoted one keeps its commas.
    if (!refused) return cleanField(text);
    screen.freshRow();
    out.item("Redo from start");
    screen.freshRow();
  }
}

}  // namespace gamrec
