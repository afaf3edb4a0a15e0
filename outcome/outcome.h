// What became of each player: replaced, eliminated, winner, in the draw or
// survivor, decided row by row of the centre chart; and the result sentence.
#pragma once

#include <string>

#include "record/game_record.h"

namespace gamrec {

// The chart row in hand, as the examination sees it.
struct ChartRow {
  long index;            // row number in the record
  float year;            // the row's year
  std::string yearText;  // the four characters it was read from (" 1905" when filled in)
};

// Examines power p in `row`: records a replacement, an elimination, a win, a
// draw or survival. Gives true when the power must be examined again in the
// same row (a replacement was recorded, and the new player comes next).
bool examinePower(GameRecord& record, long p, const ChartRow& row);

// Builds resultLine and resultTag after the chart, with the victory-condition
// suffix and its irregularity code when the summary changed the condition.
void buildResultSentence(GameRecord& record);

}  // namespace gamrec
