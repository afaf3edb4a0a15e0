/*
 * Runs the games of one command line one after another and sums up how they ended. fileGames hands
 * each word to fileGame, which runs it on its own copy of the platform, passes on its lines and
 * turns the report into a GameEnd; GameTally counts the outcomes as they come. The console is
 * shared by all the games, so a game that ends with questions still open can stop the run, and the
 * remaining games are then counted as not tried.
 */
#include "driver/games.h"

#include <algorithm>
#include <utility>

#include "driver/command_line.h"
#include "driver/summary_lookup.h"
#include "textio/text.h"

namespace gamrec {

namespace {

GameEnd endOf(const RunReport& report) {
  switch (report.status) {
    case ExitStatus::kWritten:
      // The dry run is tested first, so it is never counted as identical.
      if (report.dryRun) return GameEnd::kWouldBeWritten;
      return report.identical() ? GameEnd::kIdentical : GameEnd::kWritten;
    case ExitStatus::kError:
      return report.summaryMissing ? GameEnd::kNotFound : GameEnd::kFailed;
    case ExitStatus::kHalted:
      return GameEnd::kHalted;
    case ExitStatus::kNoAnswer:
      return GameEnd::kNoAnswer;
  }
  return GameEnd::kFailed;
}

std::string_view wordsFor(GameEnd end) {
  switch (end) {
    case GameEnd::kWritten:
      return "written";
    case GameEnd::kIdentical:
      return "identical";
    case GameEnd::kWouldBeWritten:
      return "would have been written";
    case GameEnd::kAlreadyFiled:
      return "already filed";
    case GameEnd::kNotFound:
      return "not found";
    case GameEnd::kFailed:
      return "failed";
    case GameEnd::kHalted:
      return "halted";
    case GameEnd::kNoAnswer:
      return "no answer";
    case GameEnd::kRefused:
      return "refused";
    case GameEnd::kNotTried:
      return "not tried";
  }
  return "";
}

}  // namespace

bool filed(GameEnd end) {
  return end == GameEnd::kWritten || end == GameEnd::kIdentical ||
         end == GameEnd::kWouldBeWritten || end == GameEnd::kAlreadyFiled;
}

GameOutcome fileGame(Platform& platform, const std::string& word, const std::string& tail,
                     bool several, std::vector<std::string> before, const GameLines& tell,
                     bool& stops) {
  GameOutcome outcome{gameNameFrom(trimLeft(word))};
  // The tail is set on a copy, which leaves the caller's platform as it was for the next game.
  Platform game = platform;
  game.tail = tail;
  const RunReport report = run(game);
  std::vector<std::string> lines = std::move(before);
  for (std::string& line : reportLines(report)) lines.push_back(std::move(line));
  if (several)
    for (std::string& line : lines) line = visibleBytes(outcome.name) + ": " + line;
  tell(lines);
  outcome.end = endOf(report);
  outcome.status = report.status;
  // Answers from a file or a pipe that a game left unread belong to it, not
  // to the next game.
  stops = !filed(outcome.end) && !report.questionsDone && platform.console.needsEcho();
  // Set on every call, to false as well, so the caller needs no reset between games.
  return outcome;
}

void fileGames(Platform& platform, const std::vector<std::string>& games, const GameLines& tell,
               GameTally& tally) {
  // No name: the one game is asked for.
  const std::vector<std::string> named = games.empty() ? std::vector<std::string>{""} : games;
  bool stopped = false;
  for (const std::string& word : named) {
    // Games after the stop are still counted: a GameOutcome given only a name has the end
    // kNotTried.
    if (stopped) {
      tally.add({gameNameFrom(trimLeft(word))});
      continue;
    }
    tally.add(fileGame(platform, word, runTail(word), named.size() > 1, {}, tell, stopped));
  }
}

void GameTally::add(const GameOutcome& game) {
  ++games_;
  // Only the first failure sets the status; 0 means none so far. A game not tried has no status of
  // its own, only the default, and is passed over.
  if (status_ == 0 && !filed(game.end) && game.end != GameEnd::kNotTried)
    status_ = static_cast<int>(game.status);
  auto kind =
      std::find_if(kinds_.begin(), kinds_.end(), [&](const Kind& k) { return k.end == game.end; });
  // A new kind goes to the end, which keeps the order of first appearance that line() prints.
  if (kind == kinds_.end()) kind = kinds_.insert(kinds_.end(), Kind{game.end, 0, ""});
  ++kind->count;
  if (!filed(game.end)) kind->names += (kind->names.empty() ? "" : ", ") + visibleBytes(game.name);
}

std::string GameTally::line() const {
  std::string line = std::to_string(games_) + " games:";
  for (const Kind& kind : kinds_) {
    // The first kind is known by its address and follows the colon without a comma: "2 games: 1
    // written, 1 failed (b)".
    line += (&kind == &kinds_.front() ? " " : ", ") + std::to_string(kind.count) + " " +
            std::string(wordsFor(kind.end));
    if (!filed(kind.end)) line += " (" + kind.names + ")";
  }
  return line;
}

}  // namespace gamrec
