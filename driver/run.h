// One run of the tool: one game, from its summary file to its game record file.
#pragma once

#include <string>

#include "platform/console.h"
#include "platform/files.h"
#include "platform/screen.h"
#include "record/game_record.h"
#include "record/run_end.h"

namespace gamrec {

// What a run talks to: the screen, the operator, the files of the working
// folder, and the command-line tail (the arguments joined by blanks, leading
// blanks removed, upper-cased; empty to ask for the game's name).
struct Platform {
  Screen& screen;
  Console& console;
  FileSystem& files;
  std::string tail;
};

// Runs the phases in order and gives how the run ended. A run that ends other
// than kWritten leaves every game record file as it was.
ExitStatus run(Platform& platform);

// The same, filling `record` for the caller to look at.
ExitStatus run(Platform& platform, GameRecord& record);

// The command-line tail as the tool receives it.
std::string commandTail(int argc, const char* const argv[]);

// The game's name from the tail or the answer: one ".sum" (any case) removed,
// then cut to 8 characters.
std::string gameNameFrom(std::string text);

}  // namespace gamrec
