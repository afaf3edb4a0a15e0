// One run of the tool: one game, from its summary file to its game record file.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/backup_names.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/screen.h"
#include "reader/input_file.h"
#include "record/game_record.h"
#include "record/run_end.h"

namespace gamrec {

// What a run talks to: the screen, the operator, the files of the working
// folder, and the command-line tail (the game's name, leading blanks removed,
// upper-cased; empty to ask for it). A dry run writes no file. `backup` says
// how an earlier record that the run replaces is kept.
struct Platform {
  Screen& screen;
  Console& console;
  FileSystem& files;
  std::string tail;
  bool dryRun = false;
  BackupRule backup = {};
  ReadOptions reading = {};
};

// How a run ended, and what its user should be told beyond the screen.
struct RunReport {
  ExitStatus status = ExitStatus::kWritten;
  bool dryRun = false;
  // The game record file written (in a dry run: that would have been), by its
  // name on disk; empty when the run ended before it. Its number of lines and
  // whether it replaced an earlier record.
  std::string recordFile;
  long recordLines = 0;
  bool replacedEarlier = false;
  // When the earlier record could be read: its number of lines (a last line
  // without a line end counts), and the first line where it and the new one
  // differ, 0 when they are the same bytes.
  std::optional<long> earlierLines;
  long firstDifferentLine = 0;
  // Where the earlier record was kept; empty for no backup (and in a dry run).
  std::string backupFile;
  // Warnings and hints met on the way, one line each.
  std::vector<std::string> notes;
  // Whether the run ended because the game's summary was not found, and
  // whether every question of the run had been asked when it ended.
  bool summaryMissing = false;
  bool questionsDone = false;

  // Whether the record replaced one that held the same bytes.
  bool identical() const { return replacedEarlier && earlierLines && firstDifferentLine == 0; }
};

// Runs the phases in order and reports how the run ended. A run that ends
// other than kWritten, and a dry run, leave every game record file as it was.
RunReport run(Platform& platform);

// The same, filling `record` for the caller to look at.
RunReport run(Platform& platform, GameRecord& record);

// The lines for standard error, without the program's name: the notes, then
// one line that says what happened to the record:
//   wrote demo1.gam (80 lines)
//   wrote demo1.gam (80 lines), replacing the earlier record (identical)
//   ..., replacing the earlier record (it differed from line 16 on)
//   ..., replacing the earlier record (which had 78 lines)
//   ..., replacing the earlier record (...), backup in demo1.gam.~2~
// ("dry run: would have written ..." in a dry run, which makes no backup), or
// "no record written: " and why.
std::vector<std::string> reportLines(const RunReport& report);

}  // namespace gamrec
