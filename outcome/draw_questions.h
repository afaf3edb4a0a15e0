// Between the passes: the game's result as power initials or a keyword, the
// operator's answers on participants and ABA/NMR/NPA, the preset points, the
// variant's name and its victory condition.
#pragma once

#include "platform/console.h"
#include "platform/screen.h"
#include "record/game_record.h"

namespace gamrec {

// Turns a captured draw list into initials and puts participant initials into
// power order, warning about names and letters that are no power's.
void resolveResult(GameRecord& record, Screen& screen);

// Whether the result begins with one of the keywords ABA, NMR, NPA or WIN.
bool isKeywordResult(const std::string& result);

// The characters of the participants that are no power's initial, each
// once, in the order given; blanks are passed over. "" when no participants
// were given or each character names a power.
std::string initialsNoPowerHas(const GameRecord& record);

// Shows or asks for the participants, runs the keyword answers, shows the
// preset points and the variant, and settles the victory-centre count.
void askDrawQuestions(GameRecord& record, Screen& screen, Console& console);

}  // namespace gamrec
