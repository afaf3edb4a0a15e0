#include <unistd.h>

#include <iostream>

#include "platform/terminal.h"

namespace gamrec {

// Every stream carries bytes as they are here.
void useBinaryStandardStreams() {}

bool standardInputIsTerminal() { return ::isatty(STDIN_FILENO) == 1; }

// The terminal ends the input at Control-D by itself.
std::unique_ptr<Console> standardInputConsole() {
  return std::make_unique<StreamConsole>(std::cin, !standardInputIsTerminal());
}

// A terminal here understands the sequences as it is.
bool standardOutputIsTerminal() { return ::isatty(STDOUT_FILENO) == 1; }

}  // namespace gamrec
