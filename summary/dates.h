// Dates and result statements of the summary: date lines, upper-case event
// lines, "Draw:" and "Win:" lines, and won, conceded and drawn sentences.
#pragma once

#include <string>
#include <string_view>

#include "summary/first_pass.h"

namespace gamrec {

// The date yymm in the text after the first k characters of `field`: a
// four-digit year with month ("1995-06-12"), or a two-digit year from 88 to 99
// ("9506", "95-06-12", "95 06 12"). "" unless the result is four digits with a
// month from 01 to 12.
std::string parseNumericDate(std::string_view field, long k);

// Trims `field` in place and gives the date from its last two characters (the
// year) and the month abbreviation at position k + 1 ("Jan" to "Dec"); "" unless
// the result is four digits with a month from 01 to 12.
std::string parseWrittenDate(std::string_view& field, long k);

void startedTest(PassContext& pass);
void startTest(PassContext& pass);
void endedTest(PassContext& pass);
void endTest(PassContext& pass);
void gameStartedTest(PassContext& pass);
void gameWonTest(PassContext& pass);
void drawDeclaredTest(PassContext& pass);
void gameTerminatedTest(PassContext& pass);
void drawOrWinTest(PassContext& pass);
void wonByTest(PassContext& pass);
void concessionTest(PassContext& pass);
void drawSentenceTest(PassContext& pass);

}  // namespace gamrec
