// The header facts of the summary: the game's name, full name, irregularities,
// EP number, gunboat and tournament status, NMR flag, press rules, Boardman or
// Miller number, winning centres, access, level and points.
#pragma once

#include <string>

#include "summary/first_pass.h"

namespace gamrec {

void summaryHeadingTest(PassContext& pass);
void fullNameTest(PassContext& pass);
void irregularTest(PassContext& pass);
void irregularFlagsTest(PassContext& pass);
void headingEpNumberTest(PassContext& pass);
void epHashTest(PassContext& pass);
void epColonTest(PassContext& pass);
void aolTest(PassContext& pass);
void gunboatTest(PassContext& pass);
void tournamentTest(PassContext& pass);
void flagsTest(PassContext& pass);
void pressTest(PassContext& pass);
void noPartialTest(PassContext& pass);
void fakePartialTest(PassContext& pass);
void winningCentresTest(PassContext& pass);
void shortNumberTest(PassContext& pass);
void millerTest(PassContext& pass);
void boardmanTest(PassContext& pass);
void accessTest(PassContext& pass);
void levelTest(PassContext& pass);
void pointsTest(PassContext& pass);

// The four-character press text: W, G, P, F for white, grey, partial and fake
// partial press, "-" for each that is not allowed ("W-P-").
std::string pressFlagsText(const GameRecord& record);

// The one-letter level code of a level text; " " for none or an unknown level.
std::string levelCodeFor(const std::string& levelText);

}  // namespace gamrec
