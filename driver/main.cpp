// gamrec: files the record of a finished game from its judge's summary.
#include <unistd.h>

#include <iostream>
#include <string_view>

#include "driver/run.h"

namespace {

constexpr std::string_view kUsage = R"(Usage: gamrec [GAME]

Files the record of a finished game from the summary its judge mailed.

  GAME        the game's name; GAME.sum is read and GAME.gam is written.
              A trailing ".sum" is ignored and the name is cut to 8
              characters. Without GAME the tool asks "Game :".

Files, all in the working directory (names match in any letter case):
  GAME.sum    the judge's summary mail, read twice
  variant.h   the variant list: code, unused field, display name per record,
              ended by a record whose code is zz999Z
  judge.h     the judge list: code, description per record, ended by ZZZZ
  GAME.gam    the game record written at the end (replaced as a whole, and
              only when the run completes)

Questions it may ask:
  - the win or draw participants, when the summary names none (initials such
    as EFG, RETURN for none, or ABA, NMR or NPA)
  - the draw result after an NMR or NPA answer
  - where the game was played, when the summary names no judge

Exit status:
  0  the game record file was written
  1  an error ended the run (a missing or short file, a summary that does not
     fit, a file that cannot be written)
  2  the run was halted (the reason is shown); no record written
  3  standard input ended while a question waited; no record written

Options: -h, --help  this text;  --version  the version.
)";

}  // namespace

int main(int argc, char* argv[]) {
  if (argc == 2) {
    const std::string_view option = argv[1];
    if (option == "-h" || option == "--help") {
      std::cout << kUsage;
      return 0;
    }
    if (option == "--version") {
      std::cout << "gamrec " << GAMREC_VERSION << "\n";
      return 0;
    }
  }
  gamrec::Screen screen(std::cout, ::isatty(STDOUT_FILENO) == 1);
  gamrec::StreamConsole console(std::cin, ::isatty(STDIN_FILENO) != 1);
  gamrec::DiskFiles files;
  gamrec::Platform platform{screen, console, files, gamrec::commandTail(argc, argv)};
  const gamrec::ExitStatus status = gamrec::run(platform);
  std::cout.flush();
  return static_cast<int>(status);
}
