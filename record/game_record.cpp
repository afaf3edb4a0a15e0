/*
 * Puts a handful of header fields and all irregularity flags at their start values; the other
 * fields keep what they hold.
 */
#include "record/game_record.h"

#include "record/forms.h"

namespace gamrec {

void setStartValues(GameRecord& record) {
  record.gameKind = "";
  record.tournament = false;
  record.judgeCode = "";
  record.whitePress = true;
  record.greyPress = false;
  record.partialPress = true;
  record.presetPoints = kNoPresetPoints;
  record.irregularFlags.fill(false);
}

}  // namespace gamrec
