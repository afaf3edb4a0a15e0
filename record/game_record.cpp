#include "record/game_record.h"

namespace gamrec {

void setStartValues(GameRecord& record) {
  record.gameKind = "";
  record.tournament = false;
  record.judgeCode = "";
  record.whitePress = true;
  record.greyPress = false;
  record.partialPress = true;
  record.presetPoints = "0";
  record.irregularFlags.fill(false);
}

}  // namespace gamrec
