// The operator review: everything gathered is shown before the record is
// filed, the judge is asked for when the summary named none, and a game
// without both dates is not filed.
#pragma once

#include "platform/console.h"
#include "platform/files.h"
#include "platform/screen.h"
#include "record/game_record.h"

namespace gamrec {

// Shows the review and completes the record (empty outcomes, irregularity
// letters, the judge code, at least one master). Loads judge.h. Halts the run
// when a date is missing.
void reviewGame(GameRecord& record, Screen& screen, Console& console, FileSystem& files);

// One screen line per set irregularity code, A to X then Z, with its
// description; Y has none.
void showDescriptionLines(const GameRecord& record, Screen& screen);

}  // namespace gamrec
