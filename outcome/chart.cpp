/*
 * Turns the rows of a supply-centre chart into counts per row and power in the GameRecord, showing
 * each year as it goes. ChartReader::read finds the first row, settles the format and calls
 * readRows, a second time for a continuation chart. readRows counts a line, has the powers
 * examined if their counts are complete, then looks one line ahead to see whether a year must be
 * filled in. A row that cannot be accepted ends the run through RunEnd.
 */
#include "outcome/chart.h"

#include "outcome/outcome.h"
#include "record/run_end.h"
#include "textio/number_text.h"
#include "textio/printer.h"
#include "textio/text.h"
#include "varparm/variant_params.h"

namespace gamrec {

namespace {

constexpr float kLastYear = 9999;

[[noreturn]] void somethingWrong(const std::string& line) {
  throw RunEnd::error({"Something is wrong at", line});
}

class ChartReader {
 public:
  ChartReader(GameRecord& record, Screen& screen, SummaryFile& summary)
      : r_(record), out_(screen), summary_(summary) {}

  void read() {
    std::string line;
    do line = summary_.line();
    while (!(numericValue(left(line, 4)) > 100));
    // A count row has a digit in column 7, as in "1901 A3"; in an ownership row that column is the
    // blank between two marks.
    countFormat_ = numericValue(charAt(line, 7)) >= 1;
    const bool continued = r_.centresFirstLine < r_.centreCount;
    readRows(std::move(line), r_.centresFirstLine, !continued);

    if (continued && !countFormat_) {
      do line = summary_.field();
      while (!(numericValue(left(line, 4)) > 100));
      // Rows are numbered from 1 again so that the continuation adds to the same rows: 4 centres
      // on the first chart and 2 here make 6.
      r_.chartRowCount = 0;
      readRows(std::move(line), r_.centreCount - r_.centresFirstLine, true);
    }
  }

 private:
  // The row loop, from its first row `line` to the line that ends the chart.
  void readRows(std::string line, long marks, bool examine) {
    ChartRow row{0, numericValue(left(line, 4)), left(line, 4)};
    checkYear(row.year, 0, line);
    std::string held;
    bool lineHeld = false;
    for (;;) {
      row.index = ++r_.chartRowCount;
      const bool counted = countFormat_
                               ? countCountLine(r_, line, row.index)
                               : countOwnershipLine(r_, line, row.index, r_.firstCentreColumn,
                                                    r_.centreColumnStep, marks);
      if (!counted) {
        if (r_.secondPowerMode != 0 && !countFormat_) throw RunEnd::halt({});
        somethingWrong(line);
      }
      r_.rowYears[row.index] = row.year;
      out_.number(row.year);
      out_.endLine();
      if (examine) showAndExamine(row);
      out_.endLine();

      const std::string previousLine = std::move(line);
      const float previousYear = row.year;
      if (lineHeld) {
        line = std::move(held);
        lineHeld = false;
      } else {
        // The end of the file after a row ends the chart, as a line that is no row.
        line = summary_.atEnd() ? std::string() : summary_.field();
      }
      row.yearText = left(line, 4);
      row.year = numericValue(row.yearText);
      if (row.year >= 100) checkYear(row.year, previousYear, line);

      const float step = r_.yearStep;
      const bool gap = row.year > 100 && row.year != previousYear + step;
      // With a step of 1 and a last row of 1902, an end in F1904 gets 1903 (two short) and 1904
      // (one short, in Fall). An end in S1905 also stops at 1904: one short, but in Spring.
      const bool endsEarly =
          row.year < 100 && (r_.finalYear - previousYear > step ||
                             (r_.finalYear - previousYear == step && r_.finalSeason == "F"));
      if (gap || endsEarly) {
        // A filled-in row repeats the previous row's centres under the next year.
        held = std::move(line);
        // The line read ahead is judged again after the filled-in row, so a longer gap closes one
        // step at a time.
        lineHeld = true;
        line = previousLine;
        row.year = previousYear + step;
        row.yearText = numberText(row.year);
        // With a step of 30, rows 9960 and 9999 give a filled-in 9990 and then 10020, which ends
        // the run here.
        checkYear(row.year, previousYear, line);
      }
      if (row.year < 100) break;
    }
  }

  // Rows must go forward in time and stay within four-digit years, so that
  // filling in missing years always ends.
  static void checkYear(float year, float previousYear, const std::string& line) {
    if (year <= previousYear || year > kLastYear) somethingWrong(line);
  }

  void showAndExamine(const ChartRow& row) {
    const long powers = r_.powerCount;
    for (long p = 1; p <= powers; ++p) {
      bool again;
      // A power replaced in this row's year comes round again for its next player, so two
      // replacements show it three times.
      do {
        out_.item(r_.powerName.at(p));
        out_.zone();
        out_.number(r_.centreCounts.at(row.index, p));
        out_.endLine();
        again = examinePower(r_, p, row);
      } while (again);
    }
  }

  GameRecord& r_;
  Printer out_;
  SummaryFile& summary_;
  bool countFormat_ = false;
};

}  // namespace

bool countOwnershipLine(GameRecord& r, const std::string& line, long row, long firstColumn,
                        long step, long marks) {
  for (long i = 0; i < marks; ++i) {
    const std::string mark = charAt(line, firstColumn + i * step);
    if (mark == ".") continue;
    if (r.secondPowerMode != 0) {
      bool found = false;
      // An empty mark, from beyond the end of a short line, must match nothing: it would equal an
      // empty second power.
      for (long k = 1; k <= r.powerCount && !found && !mark.empty(); ++k) {
        for (long c = 1; c <= 2 && !found; ++c) {
          if (r.positionPowers.at(k, c) == mark) {
            r.centreCounts(row, k) += 1;
            found = true;
          }
        }
      }
      if (!found) return false;
      continue;
    }
    if (long p = powerByInitial(r, mark); p != 0) {
      r.centreCounts(row, p) += 1;
    } else if (!chartIgnoresMark(r.variantCode, mark)) {
      return false;
    }
  }
  return true;
}

bool countCountLine(GameRecord& r, const std::string& line, long row) {
  for (long i = 1; i <= r.powerCount; ++i) {
    // Blocks are four columns wide, so the third mark stands in column 14 and its count in 15 and
    // 16. The mark, not the block's place, tells the power.
    const long column = 6 + 4 * (i - 1);
    const std::string mark = charAt(line, column);
    if (mark == ".") continue;
    if (long p = powerByInitial(r, mark); p != 0) {
      // The count is set, not added: of two entries with the same mark the later one stands.
      r.centreCounts(row, p) = numericValue(mid(line, column + 1, 2));
    } else if (!chartIgnoresMark(r.variantCode, mark)) {
      return false;
    }
  }
  return true;
}

void readCentreChart(GameRecord& record, Screen& screen, SummaryFile& summary) {
  ChartReader(record, screen, summary).read();
}

}  // namespace gamrec
