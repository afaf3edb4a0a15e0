// The operator review: the record is completed, then everything gathered is
// shown before it is filed, the judge is asked for when the summary named none,
// and a game without both dates is not filed.
#pragma once

#include "platform/console.h"
#include "platform/files.h"
#include "platform/screen.h"
#include "reader/input_file.h"
#include "record/game_record.h"
#include "varparm/reference_files.h"

namespace gamrec {

// Finishes the record for filing before it is reviewed: an empty outcome
// becomes "Not significant", a roster without a master gets one empty master
// group (masterListed stays 0), flag E is dropped where F is set, and
// irregularText takes the letters of the flags.
void completeRecord(GameRecord& record);

// The judge code to file, and the judge list it was looked up in.
struct JudgeChoice {
  std::string code;
  ReferenceList judges;
};

// Shows the completed record without changing it, loading judge.h for the
// judge list. Gives the judge code to file: the record's own, or, when it has
// none, the one the operator picks from the list; that is the one thing the
// review decides. Halts the run when a date is missing.
std::string reviewGame(const GameRecord& record, Screen& screen, Console& console,
                       FileSystem& files, const ReadOptions& reading = {});
// reviewGame in its two parts: the players and irregularities shown and the
// judge chosen, which is the last question a run can ask; then the judge and
// the settings shown, which may halt the run.
JudgeChoice chooseJudge(const GameRecord& record, Screen& screen, Console& console,
                        FileSystem& files, const ReadOptions& reading = {});
void showJudgeAndSettings(const GameRecord& record, const JudgeChoice& judge, Screen& screen);

// One screen line per set irregularity code, A to X then Z, with its
// description; Y has none.
void showDescriptionLines(const GameRecord& record, Screen& screen);

}  // namespace gamrec
