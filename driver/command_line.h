// The command line: `gamrec [OPTION]... [GAME]`, its words read in order.
#pragma once

#include <string>
#include <vector>

namespace gamrec {

struct CommandLine {
  enum class Mode {
    kRun,      // file the record of the game `tail`
    kHelp,     // print the usage text
    kVersion,  // print the version
    kCheck,    // check the record files `files`
    kJson,     // print the record file files[0] as JSON
    kRefused,  // the command line is refused: `refusal` says why
  };
  Mode mode = Mode::kRun;
  // -n, --dry-run: run everything, the review included, and write no file.
  bool dryRun = false;
  // The game's name as the run receives it: leading blanks removed, a-z
  // upper-cased; empty to ask for it at "Game :".
  std::string tail;
  // The files of --check (one or more) or --json (one).
  std::vector<std::string> files;
  // For a refused command line, the lines for standard error, in full.
  std::vector<std::string> refusal;
};

// Reads the words after the program's name, in order. -h/--help and --version
// decide at once, wherever they stand; an unknown option is refused at once, so
// an option after it is not reached. --json takes the next word as its file.
// "--" ends the options, and a lone "-" is a name. A blank word is no game
// name. The names are checked when every word has been read: more than one, or
// one that holds a "/", is refused with what to do instead.
CommandLine parseCommandLine(const std::vector<std::string>& words);
CommandLine parseCommandLine(int argc, const char* const argv[]);

}  // namespace gamrec
