// The game record: every fact gathered about the game at hand. One record per
// run; each phase receives it by reference and fills its own fields.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "record/ascii.h"

namespace gamrec {

// A list indexed from 1 that grows as entries are written; an entry never
// written reads as the empty value.
template <typename T>
class List {
 public:
  const T& at(long i) const {
    static const T kEmpty{};
    return i >= 1 && i <= static_cast<long>(items_.size()) ? items_[static_cast<size_t>(i - 1)]
                                                           : kEmpty;
  }
  T& operator[](long i) {
    if (i < 1) return scratch_;  // never reached by the rules; keeps a bad index harmless
    if (i > static_cast<long>(items_.size())) items_.resize(static_cast<size_t>(i));
    return items_[static_cast<size_t>(i - 1)];
  }
  long size() const { return static_cast<long>(items_.size()); }
  bool operator==(const List&) const = default;

 private:
  std::vector<T> items_;
  T scratch_{};
};

// A two-index list (k, p): k the player, master or row, p the power or column.
template <typename T>
class Grid {
 public:
  const T& at(long k, long p) const { return columns_.at(p).at(k); }
  T& operator()(long k, long p) { return columns_[p][k]; }
  bool operator==(const Grid&) const = default;

 private:
  List<List<T>> columns_;
};

// How the summary states the game's result.
enum class ResultKind {
  kNone,      // not at all, or by a "Draw:" or "Win:" line that names no one
  kStated,    // by a "Draw:" or "Win:" line, whose value `result` holds
  kWon,       // by "The game was won by ...": `result` holds kWinKeyword
  kDrawList,  // by a concession or draw sentence: the names are in drawList, and
              // `result` is empty until the questions turn them into initials
};

// The result of a game won, until the chart tells the winner; the operator may
// answer it too.
inline constexpr std::string_view kWinKeyword = "WIN";

struct GameRecord {
  // The run's game.
  std::string gameName;

  // Header facts of the first pass.
  std::string judgeCode;
  std::string judgeGameName;
  std::string fullName;
  std::string irregularText;
  std::string epNumber;
  std::string gameKind;
  bool tournament = false;
  bool whitePress = false, greyPress = false, partialPress = false, fakePartial = false;
  std::string pressFlags;
  float winningCentres = 0;
  std::string bncNumber;
  std::string levelText;
  std::string levelCode;
  std::string pointsText;
  std::string presetPoints;
  std::string variantCode;
  std::string variantText;
  std::string startDate, endDate;
  ResultKind resultKind = ResultKind::kNone;
  std::string result;  // the participants' initials, or a keyword (kWinKeyword, ABA, ...)
  List<std::string> drawList;
  long drawCount = 0;

  // Irregularity flags, one per code A to Z (record/irregular.h). A character
  // that is no code reads as unset and sets nothing.
  std::array<bool, 26> irregularFlags{};
  bool flag(char code) const { return isCode(code) && irregularFlags[indexOf(code)]; }
  void setFlag(char code, bool value) {
    if (isCode(code)) irregularFlags[indexOf(code)] = value;
  }

  // Every field the same, for checking that two ways of reading agree.
  bool operator==(const GameRecord&) const = default;

  // Variant parameters.
  std::string variantName;
  float startYear = 0, yearStep = 0;
  long powerCount = 0;
  List<std::string> powerName, powerInitial;
  long centreCount = 0, centresFirstLine = 0, centreColumnStep = 0, firstCentreColumn = 0;
  float victoryCentres = 0;
  int secondPowerMode = 0;
  bool variablePowerNames = false, unratedVariant = false;

  // Draw and result questions.
  bool participantsGiven = false;
  List<float> powerPoints;
  bool victoryCentresOverridden = false;
  float variantVictoryCentres = 0;

  // Roster of the second pass.
  std::string finalSeason;
  std::string finalYearText;
  float finalYear = 0;
  int masterListed = 0;  // a number of the record file, 0 or 1 as the roster sets it
  long masterCount = 0;
  List<std::string> masterName, masterExtra;
  List<float> masterStartYear, masterEndYear;
  List<long> playerCount;
  Grid<std::string> playerName, playerExtra;
  Grid<float> playerStartYear, playerEndYear;
  List<long> currentPlayer;
  long personCount = 0;
  List<std::string> personName;
  List<long> personSlot;
  bool unflaggedRepeat = false;
  List<std::string> positionInitial;
  Grid<std::string> positionPowers;  // (position, column 1 or 2)
  std::string pressLine;

  // Centre chart and outcome.
  long chartRowCount = 0;
  List<float> rowYears;
  Grid<float> centreCounts;  // (row, power)
  Grid<std::string> playerOutcome;
  bool wonFlag = false;
  std::string winnerText, survivorInitials;
  std::string resultLine, resultTag;

 private:
  static bool isCode(char code) { return isAsciiUpper(code); }
  static size_t indexOf(char code) { return static_cast<size_t>(code - 'A'); }
};

// The start values that differ from empty and zero, set once the summary file
// has been opened.
void setStartValues(GameRecord& record);

}  // namespace gamrec
