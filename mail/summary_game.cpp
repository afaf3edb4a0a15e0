#include "mail/summary_game.h"

#include <memory>
#include <ostream>

#include "platform/screen.h"
#include "reader/input_file.h"
#include "reader/summary_file.h"
#include "record/game_record.h"
#include "record/run_end.h"
#include "summary/first_pass.h"

namespace gamrec {

namespace {

// The record after the first pass over `saved`, begun from the start values,
// with `judgeGameName` holding `nameBefore` until a heading sets it.
GameRecord passOver(std::string_view saved, const std::string& nameBefore) {
  GameRecord record;
  setStartValues(record);
  record.judgeGameName = nameBefore;
  // What the pass shows is not wanted: the stream takes it and keeps nothing.
  std::ostream nowhere(nullptr);
  Screen screen(nowhere, false);
  SummaryFile summary(memoryFile(std::string(saved), "mail.sum"));
  try {
    runFirstPass(record, screen, summary);
  } catch (const RunEnd&) {
    // A summary cut short ends the pass, after what it met.
  }
  return record;
}

}  // namespace

std::optional<MailGame> summaryGameOf(std::string_view saved) {
  const GameRecord record = passOver(saved, "");
  if (!record.judgeGameName.empty()) return MailGame{record.judgeCode, record.judgeGameName};
  // A heading that names no game leaves the name as it was. A byte 0 never
  // reaches the pass, so no heading gives this name: where it is still there
  // after a pass, no heading was met. (The pass is run as a summary is read
  // first, from an empty name, and again only to tell this.)
  const std::string unnamed(1, '\0');
  if (passOver(saved, unnamed).judgeGameName == unnamed) return std::nullopt;
  return MailGame{record.judgeCode, ""};
}

}  // namespace gamrec
