#include "platform/terminal.h"

#include <fcntl.h>
#include <io.h>
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstdio>

namespace gamrec {

namespace {

// Whether `handle` is a console; its mode, if so.
bool isConsole(HANDLE handle, DWORD& mode) {
  return handle != INVALID_HANDLE_VALUE && handle != nullptr && GetConsoleMode(handle, &mode) != 0;
}

// The console's output mode as it was before the tool turned the sequences on,
// given back when the tool ends, so that the console is left as it was found.
struct ConsoleModeRestorer {
  HANDLE handle = nullptr;
  DWORD mode = 0;
  ~ConsoleModeRestorer() {
    if (handle != nullptr) SetConsoleMode(handle, mode);
  }
};
ConsoleModeRestorer restorer;

}  // namespace

void useBinaryStandardStreams() {
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}

// A console is a terminal. A pipe, a file or the NUL device is not (the C
// library's _isatty would take NUL, a character device, for one).
bool standardInputIsTerminal() {
  DWORD mode = 0;
  return isConsole(GetStdHandle(STD_INPUT_HANDLE), mode);
}

// The console shows the sequences once asked to (Windows 10 and later). An
// older console, which would print them as text, counts as no terminal.
bool standardOutputIsTerminal() {
  const HANDLE handle = GetStdHandle(STD_OUTPUT_HANDLE);
  DWORD mode = 0;
  if (!isConsole(handle, mode)) return false;
  if ((mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0) return true;
  if (SetConsoleMode(handle, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING) == 0) return false;
  if (restorer.handle == nullptr) {
    restorer.handle = handle;
    restorer.mode = mode;
  }
  return true;
}

}  // namespace gamrec
