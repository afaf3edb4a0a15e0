// Filing the games of one run in turn: each as a run of it alone files it,
// the lines it tells standard error marked with its name when there are
// several, and one line that sums them up.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "driver/run.h"

namespace gamrec {

// How a game of the run ended, as the summing-up line counts it.
enum class GameEnd {
  kWritten,         // its record was written
  kIdentical,       // written, and the earlier record held the same bytes
  kWouldBeWritten,  // a dry run that would have written it
  kAlreadyFiled,    // from mail: its summary and its record were there already
  kNotFound,        // its summary was not found
  kFailed,          // another error ended it
  kHalted,          // it was halted
  kNoAnswer,        // standard input ended at one of its questions
  kRefused,         // from mail: its summary could not be filed here safely
  kNotTried,        // an earlier game stopped the run before it
};

struct GameOutcome {
  std::string name;  // the game's name as given, for messages
  GameEnd end = GameEnd::kNotTried;
  ExitStatus status = ExitStatus::kWritten;
};

// The lines a game tells standard error, without the program's name.
using GameLines = std::function<void(const std::vector<std::string>& lines)>;

// Whether a game that ended so counts as filed (the run's status stays 0).
bool filed(GameEnd end);

// Files the game `word` (its name as given; "" asks for it at "Game :")
// through `platform`, its tail `tail` (the name as a run receives it), and
// gives `tell` its lines for standard error (reportLines), after `before`,
// each begun with the game's name when `several`. `stops` says whether the run must stop after it:
// it ended before its last question, and the answers do not come from a terminal (its answers would
// go to the next game).
GameOutcome fileGame(Platform& platform, const std::string& word, const std::string& tail,
                     bool several, std::vector<std::string> before, const GameLines& tell,
                     bool& stops);

// How the games of a run ended, counted as they end, for the line that sums
// them up and the run's exit status. It keeps the names of the games that
// were not filed alone, so that a run of many games does not grow with them.
class GameTally {
 public:
  void add(const GameOutcome& game);
  long games() const { return games_; }
  // The line that sums up the games, without the program's name, e.g.
  //   5 games: 3 written, 1 identical, 1 halted (crusade)
  // Each kind of end is counted in the order its first game came; the kinds
  // that are not a record filed name their games.
  std::string line() const;
  // 0 when every game was filed (or would have been, in a dry run), else the
  // status of the first game that was not.
  int status() const { return status_; }

 private:
  struct Kind {
    GameEnd end;
    long count = 0;
    std::string names;
  };
  std::vector<Kind> kinds_;
  long games_ = 0;
  int status_ = 0;
};

// Files the games named by `games` (the names as given; none asks for one at
// "Game :") in turn through `platform`, whose tail is not used, and counts
// each in `tally`. After each, `tell` is given its lines for standard error
// (reportLines), each begun with the game's name when there are several
// games. A game that ends early does not stop the games after it when the
// answers come from a terminal; when they do not, a game that ends before its
// last question stops the run there (its answers would go to the next game),
// and the games after it are not tried.
void fileGames(Platform& platform, const std::vector<std::string>& games, const GameLines& tell,
               GameTally& tally);

}  // namespace gamrec
