#include "outcome/roster.h"

#include <algorithm>

#include "record/irregular.h"
#include "record/run_end.h"
#include "summary/heading.h"
#include "textio/number_text.h"
#include "textio/printer.h"
#include "textio/text.h"
#include "varparm/variant_params.h"

namespace gamrec {

namespace {

// The year of a replacement line: columns 7 to 10.
float replacementYear(const std::string& line) { return numericValue(mid(line, 7, 4)); }

class RosterReader {
 public:
  RosterReader(GameRecord& record, Screen& screen, SummaryFile& summary)
      : r_(record), out_(screen), summary_(summary) {}

  void read() {
    readHeading();
    summary_.field();  // the item after the heading is not used
    std::string line = nextLine();
    line = readMasters(std::move(line));
    for (long p = 1;; ++p) {
      line = readPower(p, std::move(line));
      if (r_.variablePowerNames && (line.empty() || startsWith(line, "Game param")))
        r_.powerCount = p;
      if (p >= r_.powerCount) break;
    }
    if (r_.unflaggedRepeat) throw RunEnd::halt({});
    if (r_.secondPowerMode != 0) pairPositions();
    skipToChart();
  }

 private:
  // Every roster line is looked at without its leading blanks.
  std::string nextLine() { return trimLeft(summary_.line()); }

  void readHeading() {
    // The fields before the heading are passed over in bulk where they
    // surely do not begin it, or jumped over where the first reading saw
    // where it stands: a summary may hold a long mail header, and one whose
    // lines join (a late carriage return) is all one line.
    std::string storage;
    std::string_view heading;
    const SummaryFile::WordSet words = summary_.wordSet(rosterHeading());
    do {
      summary_.passFieldsNotBeginning(words);
      heading = summary_.field(storage);
    } while (!startsWith(heading, kHeadingWord));
    const std::string_view afterWord = heading.substr(kHeadingWord.size());
    r_.judgeGameName = headingGameName(afterWord);
    HeadingPhase phase = headingPhase(afterWord);
    r_.finalSeason = std::move(phase.season);
    r_.finalYearText = std::move(phase.yearText);
    r_.finalYear = numericValue(r_.finalYearText);
    out_.item(r_.judgeGameName);
    out_.zone();
    out_.item(r_.finalSeason);
    out_.zone();
    out_.item(r_.finalYearText);
    out_.endLine();
    out_.endLine();
    // A year that is not where it is expected would make every chart row final.
    if (r_.finalYear < r_.startYear)
      throw RunEnd::error({"Something is wrong at", std::string(heading)});
  }

  // The master block; gives the line that follows it.
  std::string readMasters(std::string line) {
    r_.masterCount = 0;
    r_.personCount = 0;
    if (!startsWith(line, "Mast")) return line;
    r_.masterListed = 1;
    do {
      const long n = r_.masterCount + 1;
      const RosterColumns columns = splitRosterLine(line);
      r_.masterCount = n;
      r_.masterName[n] = columns.name;
      if (!columns.extra.empty()) r_.masterExtra[n] = columns.extra;
      const float year = n == 1 ? r_.startYear : replacementYear(line);
      r_.masterStartYear[n] = year;
      if (n > 1) r_.masterEndYear[n - 1] = year;
      addPerson(columns.name, 1);
      line = nextLine();
    } while (startsWith(line, "from"));
    r_.masterEndYear[r_.masterCount] = r_.finalYear;
    return line;
  }

  // The block of power p: its first line and every "from" line after it.
  // Gives the line that follows the block.
  std::string readPower(long p, std::string line) {
    r_.currentPlayer[p] = 1;
    do {
      const long k = r_.playerCount.at(p) + 1;
      const RosterColumns columns = splitRosterLine(line);
      r_.playerCount[p] = k;
      r_.playerName(k, p) = columns.name;
      r_.playerExtra(k, p) = columns.extra;
      if (k == 1) {
        r_.playerStartYear(1, p) = r_.startYear;
        if (r_.variablePowerNames) {
          const std::string label = trim(columns.label);
          r_.powerName[p] = left(label, static_cast<long>(label.size()) - 1);
          r_.powerInitial[p] = left(r_.powerName.at(p), 1);
        }
      } else {
        const float year = replacementYear(line);
        r_.playerEndYear(k - 1, p) = year;
        r_.playerStartYear(k, p) = year;
      }
      addPerson(columns.name, p + 1);
      checkRepeats(p, columns.name);
      if (r_.secondPowerMode != 0 && !startsWith(line, "from")) identifyPower(p, line);
      line = nextLine();
    } while (startsWith(line, "from"));
    r_.playerEndYear(r_.playerCount.at(p), p) = r_.finalYear;
    return line;
  }

  void addPerson(const std::string& name, long slot) {
    ++r_.personCount;
    r_.personName[r_.personCount] = name;
    r_.personSlot[r_.personCount] = slot;
  }

  // Reports every earlier person of another slot with the same name as the new
  // player of power p; a player may come back to the same power unreported.
  void checkRepeats(long p, const std::string& name) {
    if (name.empty()) return;
    for (long i = 1; i < r_.personCount; ++i) {
      const long slot = r_.personSlot.at(i);
      if (r_.personName.at(i) != name || slot == p + 1) continue;
      // A repeat is explained when a code for it is set: N, S or W for a master
      // who also played (GM played, returned as GM, mercy position); I to M for
      // a player of two powers (returned as a second power, or played two at
      // once). Only an unexplained repeat halts the run.
      using namespace irregular;
      bool explained;
      if (slot == 1) {
        out_.item("Master ");
        explained =
            r_.flag(kMasterPlayed) || r_.flag(kReturnedAsMaster) || r_.flag(kMasterPlayedMercy);
      } else {
        out_.item(r_.powerName.at(slot - 1));
        out_.item(" player ");
        explained = r_.flag(kReturnedAfterElimination) || r_.flag(kReturnedUneliminated) ||
                    r_.flag(kReturnedUneliminatedMercy) || r_.flag(kTwoPowers) ||
                    r_.flag(kTwoPowersMercy);
      }
      out_.item(r_.personName.at(i));
      out_.item(" also appeared as ");
      out_.item(r_.powerName.at(p));
      out_.item(" player ");
      out_.item(name);
      if (explained || r_.secondPowerMode != 0) {
        out_.line({"."});
        out_.endLine();
      } else {
        out_.line({" and there are no appropriate flags set."});
        r_.unflaggedRepeat = true;
      }
    }
  }

  // The power named at the head of block p, in variants where a player holds
  // two powers: the text before the first ":" from column 2 on.
  void identifyPower(long p, const std::string& line) {
    const long colon = find(fromChar(line, 2), ":");
    const std::string country = colon == 0 ? line : left(line, colon);
    const long power = powerByName(r_, country);
    if (power == 0) throw RunEnd::halt({"Couldn't identify country in list of countries"});
    r_.positionInitial[p] = r_.powerInitial.at(power);
  }

  // Joins the blocks into playing positions: in mode 1 position i holds blocks i
  // and i + half, in mode 2 the first position also holds the last block.
  void pairPositions() {
    r_.powerCount = positionCount(r_.powerCount, r_.secondPowerMode);
    for (long i = 1; i <= r_.powerCount; ++i) {
      r_.positionPowers(i, 1) = r_.positionInitial.at(i);
      r_.positionPowers(i, 2) = r_.positionInitial.at(i + r_.powerCount);
    }
  }

  // Reads on to the chart's "Historical" line, echoing each "Press:" line met.
  void skipToChart() {
    std::string storage;
    const SummaryFile::WordSet words = summary_.wordSet(linesBeforeTheChart());
    for (;;) {
      // The lines in between are many and only looked at: those that cannot
      // matter are passed over together, the rest seen where they stand.
      summary_.passLinesNotBeginning(words);
      const std::string_view line = summary_.line(storage);
      if (startsWith(line, "Historical")) break;
      const std::string_view stripped =
          line.substr(std::min(line.size(), line.find_first_not_of(' ')));
      if (startsWith(stripped, "Press:")) {
        r_.pressLine = std::string(stripped);
        out_.line({r_.pressLine});
        out_.line({"Press: ", r_.pressFlags});
        out_.endLine();
      }
    }
    if (const std::string_view heading = cityChartHeading(r_.variantCode); !heading.empty()) {
      std::string line;
      do line = summary_.line();
      while (!startsWith(line, heading));
    }
  }

  GameRecord& r_;
  Printer out_;
  SummaryFile& summary_;
};

}  // namespace

RosterColumns splitRosterLine(std::string_view line) {
  RosterColumns columns;
  const size_t first = line.find("  ");
  columns.label = std::string(line.substr(0, first));
  if (first == std::string_view::npos) return columns;
  std::string_view rest = line.substr(first);
  rest.remove_prefix(std::min(rest.size(), rest.find_first_not_of(' ')));
  const size_t second = rest.find("  ");
  columns.name = trim(rest.substr(0, second));
  if (second != std::string_view::npos) columns.extra = trimLeft(rest.substr(second));
  return columns;
}

void readRoster(GameRecord& record, Screen& screen, SummaryFile& summary) {
  RosterReader(record, screen, summary).read();
}

const Words& rosterHeading() {
  static const Words words{kHeadingWord};
  return words;
}

const Words& linesBeforeTheChart() {
  static const Words words{"Historical", "Press:"};
  return words;
}

}  // namespace gamrec
