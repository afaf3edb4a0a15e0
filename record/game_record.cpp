/*
 * Resets eight fields and leaves the others alone, so a used record is not emptied.
 */
#include "record/game_record.h"

namespace gamrec {

void setStartValues(GameRecord& record) {
  record.gameKind = "";
  record.tournament = 0;
  record.judgeCode = "";
  record.whitePress = 1;
  record.greyPress = 0;
  record.partialPress = 1;
  record.presetPoints = "0";
  record.irregularFlags.fill(0);
}

}  // namespace gamrec
