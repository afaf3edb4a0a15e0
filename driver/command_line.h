// The command line: `gamrec [OPTION]... [GAME]`, its words read in order.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/backup_names.h"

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
  // -b, --backup[=CONTROL], -S/--suffix SUFFIX: the record a completed run
  // replaces is kept under the name this gives.
  BackupRule backup;
  // The files of --check (one or more) or --json (one).
  std::vector<std::string> files;
  // For a refused command line, the lines for standard error, in full.
  std::vector<std::string> refusal;
};

// What the command line takes from the environment, as main found it: the
// default backup control (VERSION_CONTROL) and simple backup suffix
// (SIMPLE_BACKUP_SUFFIX), none where a variable is not set.
struct Environment {
  std::optional<std::string> versionControl;
  std::optional<std::string> simpleBackupSuffix;
};

// Reads the words after the program's name, in order. -h/--help and --version
// decide at once, wherever they stand; an unknown option is refused at once, so
// an option after it is not reached. --json takes the next word as its file.
// "--" ends the options, and a lone "-" is a name. A blank word is no game
// name. The names are checked when every word has been read: more than one, or
// one that holds a "/", is refused with what to do instead.
//
// Backups are chosen as GNU cp chooses them: -b and --backup use the control
// of VERSION_CONTROL ("existing" when it is not set or empty), --backup=CONTROL
// the one given (none/off, simple/never, existing/nil, numbered/t, or a prefix
// that tells one from the others); -S SUFFIX and --suffix=SUFFIX ask for
// backups too and give the simple suffix, else SIMPLE_BACKUP_SUFFIX, else "~"
// (and "~" for a suffix that is empty or holds a "/"). A control that is not
// one of these is refused, with the valid ones listed.
CommandLine parseCommandLine(const std::vector<std::string>& words,
                             const Environment& environment = {});

}  // namespace gamrec
