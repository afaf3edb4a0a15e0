// Standard input and output as the system hands them to the tool: whether each
// is a terminal, and the mode that makes them carry bytes as they are. One file
// per system implements it (terminal_posix.cpp, terminal_win32.cpp).
#pragma once

#include <memory>

#include "platform/console.h"

namespace gamrec {

// Makes standard input, output and error carry every byte as it is: no line end
// changed on the way, no control-Z taken for the end of the input. Where the
// system's console would show standard error's UTF-8 (the names of folders and
// files) in another code page, it is shown as UTF-8. Call before anything is
// read or written.
void useBinaryStandardStreams();

// Whether standard input is a terminal: the operator types the answers there
// and sees them as typed.
bool standardInputIsTerminal();

// The operator's answers from standard input. On a terminal they are the lines
// typed there; the system's own end of input ends them (Control-D on a POSIX
// terminal, a line of Control-Z alone on a Windows console), and a Windows
// console's lines come as UTF-8, the encoding of the tool's names. Input from
// a file or pipe is read byte for byte, and echoed.
std::unique_ptr<Console> standardInputConsole();

// Whether standard output is a terminal that shows the clear-screen and cursor
// sequences, after asking the terminal to show them where it must be asked. A
// terminal that cannot show them counts as none, so that none is written to it.
bool standardOutputIsTerminal();

}  // namespace gamrec
