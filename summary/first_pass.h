// The first pass over the summary file: every field goes through one ordered
// list of tests that recognise the judge, the header facts, the variant, the
// dates and the result.
#pragma once

#include "platform/screen.h"
#include "record/game_record.h"
#include "textio/summary_file.h"

namespace gamrec {

// What a first-pass test may touch: the record (its summaryItem is the field in
// hand), the screen, and the summary file, which the draw sentence test reads
// further fields from.
struct PassContext {
  GameRecord& record;
  Screen& screen;
  SummaryFile& summary;
};

// Applies every test, in order, to the field in record.summaryItem.
void testField(PassContext& pass);

// Reads every field of the summary file until its end and tests it in
// summaryItem; a field that no test could apply to is passed over. The first
// field is always read.
void runFirstPass(GameRecord& record, Screen& screen, SummaryFile& summary);

// Called by a test before it shows anything. The pass may be reading the file
// by the line ends its first bytes show, and if those do not hold it reads the
// file again from its start; nothing shown can be taken back, so this first
// makes sure they hold.
void beforeShowing(PassContext& pass);

// Completes the header facts once the pass is over: the BNC number's final
// stop, the press flags, the game kind and the level code.
void finishHeaderFacts(GameRecord& record);

}  // namespace gamrec
