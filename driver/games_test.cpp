#include "driver/games.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "driver/test_support.h"
#include "platform/fakes.h"
#include "record/run_end.h"

namespace gamrec {
namespace {

using Lines = std::vector<std::string>;

// The examples' folder: demo1 asks nothing, gunboat asks for its judge.
MemoryFiles examples() {
  MemoryFiles files;
  for (const char* name : {"demo1.sum", "gunboat.sum", "variant.h", "judge.h"})
    files.files[name] = example(name);
  return files;
}

// Answers typed at a terminal: the terminal shows them, the tool does not.
class TypedConsole : public ScriptedConsole {
 public:
  using ScriptedConsole::ScriptedConsole;
  bool needsEcho() const override { return false; }
};

// A folder whose record of one game cannot be written.
class RecordRefused : public MemoryFiles {
 public:
  void replace(const std::string& diskName, std::string_view content,
               const std::string& backupName) override {
    if (diskName == "demo1.gam") throw RunEnd::error({"Cannot write demo1.gam: Disk full"});
    MemoryFiles::replace(diskName, content, backupName);
  }
};

struct Filed {
  GameTally games;
  Lines told;  // standard error's lines, in order
};

Filed file(FileSystem& files, Console& console, const Lines& games, bool dryRun = false) {
  CapturedScreen screen;
  Platform platform{screen.screen(), console, files, "", dryRun};
  Filed filed;
  fileGames(
      platform, games,
      [&](const Lines& lines) { filed.told.insert(filed.told.end(), lines.begin(), lines.end()); },
      filed.games);
  return filed;
}

// With answers from a file, a game that ends before its last question stops
// the run: its answers would go to the next game. At a terminal the run goes
// on.
TEST(FileGames, AnEarlyEndStopsAnswersFromAFileButNotATerminal) {
  for (bool terminal : {false, true}) {
    MemoryFiles files = examples();
    ScriptedConsole piped({"usef"});
    TypedConsole typed({"usef"});
    Console& console = terminal ? static_cast<Console&>(typed) : piped;
    const Filed filed = file(files, console, {"demo1", "nosuch", "gunboat.sum"});
    EXPECT_EQ(filed.games.line(),
              terminal ? "3 games: 2 written, 1 not found (nosuch)"
                       : "3 games: 1 written, 1 not found (nosuch), 1 not tried (gunboat)");
    EXPECT_EQ(files.files.count("gunboat.gam"), terminal ? 1u : 0u) << terminal;
    EXPECT_EQ(filed.told.front(), "demo1: wrote demo1.gam (80 lines)");
    EXPECT_EQ(filed.told.back(), terminal ? "gunboat: wrote gunboat.gam (120 lines)"
                                          : "nosuch: no record written: an error ended the run");
    EXPECT_EQ(filed.games.status(), 1);
  }
}

// A game that ends after its last question leaves no answer behind: the run
// goes on with the next, even with answers from a file. So does one halted in
// its roster when its summary names its judge: no question comes after the
// draw questions then.
TEST(FileGames, AnEndAfterTheLastQuestionGoesOn) {
  RecordRefused files;
  files.files = examples().files;
  std::ifstream rooted(
      std::string(GAMREC_SOURCE_DIR) + "/tests/golden/halt_country_not_found/in/rooted.sum",
      std::ios::binary);
  files.files["rooted.sum"] = std::string(std::istreambuf_iterator<char>(rooted), {});
  ScriptedConsole console({"usef"});
  const Filed filed = file(files, console, {"demo1", "rooted", "gunboat"});
  EXPECT_EQ(filed.games.line(), "3 games: 1 failed (demo1), 1 halted (rooted), 1 written");
  EXPECT_EQ(console.answersUsed(), 1u);
}

// One game is filed as a run of it alone: no name before its lines.
TEST(FileGames, OneGameAsARunOfItAlone) {
  MemoryFiles files = examples();
  ScriptedConsole console({"demo1"});
  const Filed named = file(files, console, {"demo1"}, true);
  EXPECT_EQ(named.told, Lines{"dry run: would have written demo1.gam (80 lines)"});
  const Filed asked = file(files, console, {});  // "Game :" is asked
  EXPECT_EQ(asked.told, Lines{"wrote demo1.gam (80 lines)"});
  EXPECT_EQ(asked.games.status(), 0);
}

TEST(GameTally, CountsEachKindInTheOrderItCameAndNamesTheGamesNotFiled) {
  using E = GameEnd;
  const struct {
    std::vector<GameOutcome> games;
    const char* line;
    int status;
  } cases[] = {
      {{{"a", E::kWritten}, {"b", E::kIdentical}, {"c", E::kWritten}},
       "3 games: 2 written, 1 identical",
       0},
      {{{"a", E::kWritten},
        {"b", E::kIdentical},
        {"c", E::kWritten},
        {"crusade", E::kHalted, ExitStatus::kHalted},
        {"d", E::kWritten}},
       "5 games: 3 written, 1 identical, 1 halted (crusade)",
       2},
      {{{"x", E::kNotFound, ExitStatus::kError},
        {"y", E::kNoAnswer, ExitStatus::kNoAnswer},
        {"z", E::kNotTried},
        {"w", E::kNotTried}},
       "4 games: 1 not found (x), 1 no answer (y), 2 not tried (z, w)",
       1},
      {{{"a", E::kWouldBeWritten}, {"b", E::kFailed, ExitStatus::kError}},
       "2 games: 1 would have been written, 1 failed (b)",
       1},
      {{{"a\x1b", E::kHalted, ExitStatus::kHalted}, {"b", E::kHalted, ExitStatus::kHalted}},
       "2 games: 2 halted (a\\x1B, b)",
       2},
  };
  for (const auto& c : cases) {
    GameTally tally;
    for (const GameOutcome& game : c.games) tally.add(game);
    EXPECT_EQ(tally.line(), c.line);
    EXPECT_EQ(tally.status(), c.status) << c.line;
  }
}

}  // namespace
}  // namespace gamrec
