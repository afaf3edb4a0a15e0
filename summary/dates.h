// Dates and result statements of the summary: date lines, upper-case event
// lines, "Draw:" and "Win:" lines, and won, conceded and drawn sentences.
#pragma once

#include <string>
#include <string_view>

#include "summary/first_pass.h"

namespace gamrec {

// The date yymm in `text`, the text after a date line's word, blanks at either
// end apart: a four-digit year with month ("1995-06-12"), or a two-digit year
// from 88 to 99 ("9506", "95-06-12", "95 06 12"). "" unless the result is a
// date (record/forms.h).
std::string parseNumericDate(std::string_view text);

// The date in `text`, the text after an event line's word, blanks at its end
// apart: the month abbreviation ("Jan" to "Dec") after a blank and a weekday
// with its blank (" Mon Jan 15 10:20:30 1996"), and the year's last two digits
// at the very end. "" unless the result is a date.
std::string parseWrittenDate(std::string_view text);

// "Started:" and "Start:" lines, "Ended:" and "End:" lines.
void startDateTest(PassContext& pass);
void endDateTest(PassContext& pass);
// "GAME STARTED:" lines, and the lines of a game won, drawn or terminated.
void writtenStartTest(PassContext& pass);
void writtenEndTest(PassContext& pass);
void drawLineTest(PassContext& pass);
void winLineTest(PassContext& pass);
void wonByTest(PassContext& pass);
// Concessions and draws: "Game '<name>' has been conceded to ..." and "The game
// was conceded to ...", "Game '<name>' has been declared a draw between ..."
// and "The game was declared a draw between ...".
void namedConcessionTest(PassContext& pass);
void concessionTest(PassContext& pass);
void namedDrawTest(PassContext& pass);
void drawSentenceTest(PassContext& pass);

}  // namespace gamrec
