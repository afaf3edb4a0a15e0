#include <unistd.h>

#include "platform/terminal.h"

namespace gamrec {

// Every stream carries bytes as they are here.
void useBinaryStandardStreams() {}

bool standardInputIsTerminal() { return ::isatty(STDIN_FILENO) == 1; }

// A terminal here understands the sequences as it is.
bool standardOutputIsTerminal() { return ::isatty(STDOUT_FILENO) == 1; }

}  // namespace gamrec
