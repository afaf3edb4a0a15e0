// The operator's prompt: a question on the screen, answered on the console.
#pragma once

#include <string>
#include <string_view>

#include "platform/console.h"
#include "platform/screen.h"

namespace gamrec {

// Asks the operator: shows `prompt`, "?" and a blank, reads one line and gives
// the answer cleaned as a field. An answer followed by a comma, or by anything
// but blanks and tabs after its closing double quote, is refused with "Redo from
// start" and asked again. Ends the run when standard input has ended.
std::string askField(Screen& screen, Console& console, std::string_view prompt);

}  // namespace gamrec
