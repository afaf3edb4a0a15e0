// gamrec: files the record of a finished game from its judge's summary.
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "driver/command_line.h"
#include "driver/games.h"
#include "driver/mail_filing.h"
#include "driver/record_commands.h"
#include "driver/run.h"
#include "driver/summary_lookup.h"
#include "platform/names.h"
#include "platform/paths.h"
#include "platform/terminal.h"
#include "record/ascii.h"
#include "textio/text.h"

namespace {

// The text starts right after the opening parenthesis, so no blank line comes first. A closing
// parenthesis followed directly by a double quote would end the raw string, so the text must not
// hold that pair. The exit statuses listed at its end are a promise to scripts and have to change
// together with the code.
constexpr std::string_view kUsage = R"(Usage: gamrec [OPTION]... [GAME]...

Files the record of a finished game from the summary its judge mailed.

  GAME        the game's name; GAME.sum is read and GAME.gam is written.
              A trailing ".sum" is ignored and the name is cut to 8
              characters. Without GAME the tool asks "Game :". Several
              games are filed in turn, each with its own questions. With
              answers from a file, the run stops at a game that ends before
              its last question, and the games after it are not tried.

Options:
  --mail=PATH       file the judges' summaries that the mail at PATH holds
                    (an mbox, a Maildir folder, or one saved message; may be
                    given again): each is saved as NAME.sum, NAME its game's
                    name, and filed. A game whose NAME.sum holds the same
                    summary and whose record is there is passed over; with
                    GAME names, only those games of the mail are filed, anew.
                    A NAME.sum that differs is replaced only with -b, which
                    keeps it; one of another game, never
  -n, --dry-run     run everything, the review included, and write no file
                    (with --mail: say what a run would do, and ask nothing)
  -b, --backup[=CONTROL]
                    keep the earlier record (or summary, with --mail) that a
                    completed run replaces, the GNU way; CONTROL (else
                    $VERSION_CONTROL, else existing) is one of:
                      none, off      no backup
                      numbered, t    GAME.gam.~1~, GAME.gam.~2~, ...
                      existing, nil  numbered where numbered backups exist,
                                     else simple
                      simple, never  GAME.gam~
  -S, --suffix=SUFFIX
                    the simple backup's suffix, else $SIMPLE_BACKUP_SUFFIX,
                    else ~ (asks for a backup too)
  --check FILE...   check game record files (any path; none is changed):
                    each is sound, or the first line that breaks the layout
                    is named, with what a reader could trip over; exit 0
                    when every file is sound
                      $ gamrec --check demo1.gam
                      demo1.gam: sound (80 lines)
  --json FILE       print a game record file as one JSON object
                      $ gamrec --json demo1.gam > demo1.json
  --                end the options: the next word is the game's name
  -h, --help        this text
  --version         the version

Files, all in the working directory (names match in any letter case; the
mail of --mail may be anywhere, and is never changed):
  GAME.sum    the judge's summary mail, read twice
  variant.h   the variant list: code, unused field, display name per record,
              ended by a record whose code is zz999Z
  judge.h     the judge list: code, description per record, ended by ZZZZ
  GAME.gam    the game record written at the end (replaced as a whole, and
              only when that game's run completes; -b keeps the earlier one)

Questions it may ask:
  - the win or draw participants, when the summary names none (initials such
    as EFG, RETURN for none, or ABA, NMR or NPA)
  - the draw result after an NMR or NPA answer
  - where the game was played, when the summary names no judge

The screen shows the dialogue; standard error then says what happened to
the record, with warnings and hints. A record that replaced an earlier one
says how that compared (identical; it differed from line N on; which had M
lines) and where it was kept, on one line:
  gamrec: wrote demo1.gam (80 lines), replacing the earlier record (it
  differed from line 16 on), backup in demo1.gam.~2~
With several games, each line begins with the game's name, and one line
sums them up:
  gamrec: 4 games: 2 written, 1 identical, 1 halted (crusade)

Exit status (with several games: the first that was not written):
  0  the game record file was written (with -n: would have been; with
     --mail, also: it was filed already)
  1  an error ended the run (a missing or short file, a summary that does not
     fit, a file that cannot be written, mail that is no mail, a summary of
     the mail that cannot be filed here)
  2  the run was halted (the reason is shown); no record written
  3  standard input ended while a question waited; no record written
  64 the command line was refused; nothing run
)";

// The version as GNU tools give it: the name and version, then the copyright
// and the licence.
constexpr std::string_view kVersion =
    "gamrec " GAMREC_VERSION "\nCopyright (C) " GAMREC_COPYRIGHT R"(
License MIT: <https://opensource.org/licenses/MIT>.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
)";

// Kept apart from statuses 0 to 3, which tell how a run ended, so a caller can see that nothing
// was run.
constexpr int kRefused = 64;

}  // namespace

// Takes one of three ways: a mode that answers at once and returns, the filing of mail, or the
// filing of games by name. The last two share one platform, one `tell` and one tally, whose status
// becomes the exit status.
int main(int argc, char* argv[]) {
  // The screen, the answers and standard error carry the same bytes on every system.
  gamrec::useBinaryStandardStreams();
  // Filled before parsing, because the backup options fall back on these values when the command
  // line gives none.
  gamrec::Environment environment;
  // getenv gives null for an unset variable, and a string must not be assigned from null. A
  // variable set to nothing is not null and is passed on as an empty string.
  if (const char* value = std::getenv("VERSION_CONTROL")) environment.versionControl = value;
  if (const char* value = std::getenv("SIMPLE_BACKUP_SUFFIX"))
    environment.simpleBackupSuffix = value;
  const gamrec::CommandLine command =
      gamrec::parseCommandLine(gamrec::commandLineWords(argc, argv), environment);
  // Modes other than kRun return from here, before the screen, the console or the folder is set
  // up. There is no default case: a mode added to the enum but not here would fall through to the
  // filing of games.
  switch (command.mode) {
    case gamrec::CommandLine::Mode::kHelp:
      std::cout << kUsage;
      return 0;
    case gamrec::CommandLine::Mode::kVersion:
      std::cout << kVersion;
      return 0;
    case gamrec::CommandLine::Mode::kRefused:
      // Refusals go to standard error, while the help and version texts above, being what was
      // asked for, go to standard output with status 0.
      for (const std::string& line : command.refusal) std::cerr << line << "\n";
      return kRefused;
    case gamrec::CommandLine::Mode::kCheck:
      return gamrec::checkRecordFiles(command.files, std::cout, std::cerr);
    case gamrec::CommandLine::Mode::kJson:
      // front() needs at least one file, so the parser must not choose this mode with an empty
      // list.
      return gamrec::printRecordJson(command.files.front(), std::cout, std::cerr);
    case gamrec::CommandLine::Mode::kRun:
      break;
  }

  gamrec::Screen screen(std::cout, gamrec::standardOutputIsTerminal());
  // Owned here for the whole run; the platform below is given the object, not the ownership.
  const std::unique_ptr<gamrec::Console> console = gamrec::standardInputConsole();
  // A testing aid: the temporary files' names become known in advance, so that
  // a test can plant something under the first one.
  std::optional<std::uint64_t> nameSeed;
  // strtoull reads the leading digits: "12x" gives 12, and text without digits gives 0, which
  // still counts as a seed. Only an unset variable leaves `nameSeed` empty.
  if (const char* seed = std::getenv("GAMREC_TEST_NAME_SEED"))
    nameSeed = std::strtoull(seed, nullptr, 10);
  gamrec::SystemFileOperations operations(nameSeed);
  // Bound to the working directory, so .sum and .gam files are looked for and written there,
  // wherever the mail lies.
  gamrec::DiskFiles files(".", operations);
  // Declared after the screen, console and files it is built from, so it is destroyed before them.
  // Keep that order when adding a part.
  gamrec::Platform platform{screen, *console, files, "", command.dryRun, command.backup};
  // Passed to both ways of filing, so their lines get the same program name in front. An empty
  // list prints nothing, which lets notes be passed without a test.
  const auto tell = [](const std::vector<std::string>& lines) {
    // What standard error adds comes after the last of the screen.
    std::cout.flush();
    for (const std::string& line : lines) std::cerr << "gamrec: " << line << "\n";
  };
  gamrec::GameTally games;
  if (!command.mail.empty()) {
    // The whole mail is read, and every summary in it known, before anything
    // is written or asked.
    gamrec::DiskPaths paths;
    // Declared outside the try block because the filing below still needs it.
    gamrec::MailListing listing;
    try {
      // The try covers the reading alone. A RunEnd here ends the program, whereas a failed write
      // of one summary is handled inside the filing and costs only that game.
      listing = gamrec::listMailSummaries(paths, command.mail);
    } catch (const gamrec::RunEnd& end) {
      // A line of standard error goes on after the program's name.
      std::vector<std::string> lines = end.lines();
      // Only the first letter changes, so "Cannot read" would follow "gamrec: " as "cannot read".
      // An empty line has no letter to change. The notes further down are told as they are.
      for (std::string& line : lines)
        if (!line.empty()) line[0] = gamrec::asciiLower(line[0]);
      tell(lines);
      tell(end.notes());
      // The status carried by the RunEnd is the exit status; the tally is still empty and has
      // nothing to say.
      return static_cast<int>(end.status());
    }
    // Told before any game is filed, so the count of messages and the copies passed over come
    // ahead of the games' own lines.
    tell(listing.notes);
    // The names go in as typed, since the filing cuts and folds them itself. Patterns are not
    // expanded on this way: they are matched against the folder's files, and these games are in
    // the mail.
    gamrec::fileMailSummaries(platform, paths, listing, command.games, tell, games);
    // Names that the mail does not hold are counted too: one game filed and one not found make
    // two, and the line is shown.
    if (games.games() > 1) std::cerr << "gamrec: " << games.line() << "\n";
    return games.status();
  }
  std::vector<std::string> named = command.games;
  // Windows' cmd hands patterns such as *.sum to the program unexpanded, where Unix shells have
  // usually replaced them with names already. Under another shell the words are therefore taken as
  // they stand.
  if (gamrec::userShell() == gamrec::Shell::kCmd) {
    std::string unmatched;
    // `unmatched` is filled by the call when a pattern fits no game. This is settled before the
    // first game starts, so one bad pattern means that none of the other games named is filed
    // either.
    named = gamrec::expandGamePatterns(command.games, files.names(), unmatched);
    if (!unmatched.empty()) {
      std::cerr << "gamrec: no game here matches '" << gamrec::visibleBytes(unmatched)
                << "' (a game is a NAME.sum file of this folder)\n"
                << "Try 'gamrec --help' for more information.\n";
      // The same status as a refused command line, because here too nothing was run.
      return kRefused;
    }
  }
  // With no names the list is empty, and the game is asked for on the screen.
  gamrec::fileGames(platform, named, tell, games);
  if (games.games() > 1) std::cerr << "gamrec: " << games.line() << "\n";
  // With several games this is the status of the first that was not written, so 0 means that none
  // fell short.
  return games.status();
}
