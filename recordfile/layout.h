// The game record file's layout, written down once. The writer, the reader and
// the JSON each walk it with a visitor of their own, so that a change to the
// layout is made here and nowhere else.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "record/forms.h"
#include "record/game_record.h"

namespace gamrec {

// The mark that stands between the fields of a line that holds several.
inline constexpr std::string_view kFieldMark = "XX";
// The judge code of a game played on no judge: its judge line holds the code
// alone, and the full name follows on a line of its own.
inline constexpr std::string_view kNoJudgeCode = "NNNN";
// What stands between a player's outcome and the result tag after it.
inline constexpr std::string_view kTagMark = " ";

// One part of a line that holds several fields, in the line's order: a field
// of the record, or a mark between fields. `label` names the part in a
// message, "{}" standing for its width; `key` is the JSON's name for the field.
struct LinePart {
  enum class Form {
    kMark,    // the text `label`, as it stands
    kText,    // a text of any length
    kDate,    // a date (record/forms.h), or a text of any length where there is none
    kPadded,  // a text cut or padded with blanks to `width` columns, kept with its padding
    kFixed,   // a text of `width` characters
    kAtMost,  // a text of at most `width` characters, as many as the line gives
    kNumber,  // a printed number
  };
  Form form;
  std::string_view label;
  std::string_view key = {};
  std::string GameRecord::*text = nullptr;  // a text's field; none for the value handed
  float GameRecord::*number = nullptr;      // a number's field
  size_t width = 0;

  // The label with its width: "14 irregularity columns".
  std::string shownLabel() const;
};

// A line that holds several fields, and how a message names it. A line that
// is `alone` alone holds the first part's field and nothing else.
struct CompoundLine {
  std::string_view name;
  std::span<const LinePart> parts;
  std::string_view alone = {};

  // The line as a message describes it: its name and its parts ("the dates
  // line (end date, XX, start date)"), and the line that holds `alone`.
  std::string description() const;
};

namespace layout {
using Form = LinePart::Form;
inline constexpr LinePart kMarkPart{Form::kMark, kFieldMark};

inline constexpr std::array kJudgeParts{
    LinePart{Form::kPadded, "judge code in {} columns", "judgeCode", &GameRecord::judgeCode,
             nullptr, 10},
    kMarkPart,
    LinePart{Form::kText, "full name", "fullName", &GameRecord::fullName},
};
inline constexpr std::array kSettingsParts{
    LinePart{Form::kText, "variant code", "variantCode", &GameRecord::variantCode},
    kMarkPart,
    LinePart{Form::kFixed, "{} press flags", "pressFlags", &GameRecord::pressFlags, nullptr,
             kPressFlagLetters.size()},
    kMarkPart,
    LinePart{Form::kPadded, "{} irregularity columns", "irregularText", &GameRecord::irregularText,
             nullptr, 14},
    LinePart{Form::kFixed, "level", "levelCode", &GameRecord::levelCode, nullptr, 1},
    LinePart{Form::kFixed, "preset points", "presetPoints", &GameRecord::presetPoints, nullptr, 1},
};
inline constexpr std::array kKindParts{
    LinePart{Form::kAtMost, "game kind", "gameKind", &GameRecord::gameKind, nullptr, 1},
    kMarkPart,
    LinePart{Form::kNumber, "victory centres", "victoryCentres", nullptr,
             &GameRecord::victoryCentres},
};
inline constexpr std::array kDatesParts{
    LinePart{Form::kDate, "end date", "endDate", &GameRecord::endDate},
    kMarkPart,
    LinePart{Form::kDate, "start date", "startDate", &GameRecord::startDate},
};
// The outcome is handed with the line, as an entry of the players' grid.
inline constexpr std::array kOutcomeParts{
    LinePart{Form::kText, "outcome"},
    LinePart{Form::kMark, kTagMark},
    LinePart{Form::kText, "result tag", "resultTag", &GameRecord::resultTag},
};
}  // namespace layout

inline constexpr CompoundLine kJudgeLine{"the judge line", layout::kJudgeParts, kNoJudgeCode};
inline constexpr CompoundLine kSettingsLine{"the settings line", layout::kSettingsParts};
inline constexpr CompoundLine kKindLine{"the game kind line", layout::kKindParts};
inline constexpr CompoundLine kDatesLine{"the dates line", layout::kDatesParts};
inline constexpr CompoundLine kOutcomeLine{"an outcome line", layout::kOutcomeParts};

// What one line, or one value of a line, holds. `key` is the JSON's name for
// it: the record field's name, or for a count the list whose length it gives;
// `label` names the value in a message, together with the entry it belongs to.
struct LayoutItem {
  enum class Of { kRecord, kPower, kPosition, kMaster, kPlayer, kChartRow, kRowPower };
  std::string_view key;
  std::string_view label;
  Of of = Of::kRecord;
  long k = 0;  // the position, master, player or chart row
  long p = 0;  // the power (for a position: its first or second power)

  // The label with its entry: "name of player 2 of power 3".
  std::string text() const;
};

// One entry of a list or grid of the record, reached only when a visitor asks
// for it (`get`), so that a reading that keeps no entries never grows a list.
// `L` is const for the visitors that only show the record.
template <typename L>
class Entry {
 public:
  Entry(L& list, long k, long p = 0) : list_(list), k_(k), p_(p) {}
  decltype(auto) get() const {
    if constexpr (std::is_const_v<L>) {
      if constexpr (requires { list_.at(k_, p_); })
        return list_.at(k_, p_);
      else
        return list_.at(k_);
    } else {
      if constexpr (requires { list_(k_, p_); })
        return (list_(k_, p_));
      else
        return (list_[k_]);
    }
  }

 private:
  L& list_;
  long k_, p_;
};

template <typename T>
struct IsEntry : std::false_type {};
template <typename L>
struct IsEntry<Entry<L>> : std::true_type {};

// The value a visitor is handed: a field itself, or an entry's value.
template <typename V>
decltype(auto) valueOf(V&& value) {
  if constexpr (IsEntry<std::remove_cvref_t<V>>::value)
    return value.get();
  else
    return (value);
}

// Calls the visitor for each line of the record file in file order:
//   text(value, item)             a text line
//   shortText(value, most, item)  a text line of at most `most` characters
//   number(value, item)           a number line (a printed number)
//   count(value, item, isCount)   a number line written from a count or a flag
//   compoundLine(line, r)         a line that holds several fields of the record
//                                 (kJudgeLine, kSettingsLine, kKindLine, kDatesLine)
//   outcomeLine(value, r, item)   a player's outcome, then the rest of kOutcomeLine
// and, around the optional blocks and the lists:
//   learnPowerNames(r), learnPositions(r)
//                                 before each optional block: a reader learns
//                                 from the variant code or the lines whether the
//                                 block is there (variablePowerNames,
//                                 secondPowerMode) and how many powers there are
//   anotherPosition(r, i)         whether position i follows
//   list(key)                     a list of the JSON begins
//   goesOn()                      false once a reader has met a fault: every
//                                 loop then ends
// `Record` is GameRecord, or const GameRecord for the visitors that show it.
// Those build on ShowingVisitor: a record in hand has every block and position
// it says it has, and no fault to stop at.
struct ShowingVisitor {
  bool goesOn() const { return true; }
  void list(std::string_view) {}
  void learnPowerNames(const GameRecord&) {}
  void learnPositions(const GameRecord&) {}
  bool anotherPosition(const GameRecord& r, long i) const { return i <= r.powerCount; }
};

template <typename Record, typename Visitor>
void walkRecordLayout(Record& r, Visitor& v) {
  using Of = LayoutItem::Of;
  v.text(r.judgeGameName, {"judgeGameName", "game name"});
  v.compoundLine(kJudgeLine, r);
  if (r.judgeCode == kNoJudgeCode) v.text(r.fullName, {"fullName", "full name"});
  v.text(r.epNumber, {"epNumber", "EP number"});
  v.text(r.bncNumber, {"bncNumber", "Boardman or Miller number"});
  v.compoundLine(kSettingsLine, r);

  v.learnPowerNames(r);
  if (r.variablePowerNames) {
    v.list("powers");
    v.count(r.powerCount, {"powers", "number of powers"}, true);
    for (long p = 1; p <= r.powerCount && v.goesOn(); ++p) {
      v.text(Entry(r.powerName, p), {"powerName", "name of", Of::kPower, 0, p});
      v.shortText(Entry(r.powerInitial, p), 1, {"powerInitial", "initial of", Of::kPower, 0, p});
    }
  }
  v.learnPositions(r);
  if (r.secondPowerMode != 0) {
    v.list("positionPowers");
    for (long i = 1; v.goesOn() && v.anotherPosition(r, i); ++i) {
      v.shortText(Entry(r.positionPowers, i, 1), 1,
                  {"positionPowers", "first power of", Of::kPosition, i, 1});
      v.shortText(Entry(r.positionPowers, i, 2), 1,
                  {"positionPowers", "second power of", Of::kPosition, i, 2});
    }
  }

  v.compoundLine(kKindLine, r);
  v.count(r.masterListed, {"masterListed", "master listed"}, false);
  v.list("masters");
  v.count(r.masterCount, {"masters", "number of masters"}, true);
  for (long k = 1; k <= r.masterCount && v.goesOn(); ++k) {
    v.text(Entry(r.masterName, k), {"masterName", "name of", Of::kMaster, k});
    v.text(Entry(r.masterExtra, k), {"masterExtra", "extra of", Of::kMaster, k});
    v.number(Entry(r.masterStartYear, k), {"masterStartYear", "first year of", Of::kMaster, k});
    v.number(Entry(r.masterEndYear, k), {"masterEndYear", "last year of", Of::kMaster, k});
  }
  v.compoundLine(kDatesLine, r);
  v.shortText(r.finalSeason, 1, {"finalSeason", "final season"});
  v.shortText(r.finalYearText, 4, {"finalYearText", "final year"});
  v.text(r.resultLine, {"resultLine", "result"});
  v.count(r.chartRowCount, {"chart", "number of chart rows"}, true);

  v.list("players");
  for (long p = 1; p <= r.powerCount && v.goesOn(); ++p)
    v.count(Entry(r.playerCount, p), {"players", "players of", Of::kPower, 0, p}, true);
  for (long p = 1; p <= r.powerCount && v.goesOn(); ++p) {
    for (long k = 1; k <= r.playerCount.at(p) && v.goesOn(); ++k) {
      v.text(Entry(r.playerName, k, p), {"playerName", "name of", Of::kPlayer, k, p});
      v.text(Entry(r.playerExtra, k, p), {"playerExtra", "extra of", Of::kPlayer, k, p});
      v.number(Entry(r.playerStartYear, k, p),
               {"playerStartYear", "first year of", Of::kPlayer, k, p});
      v.number(Entry(r.playerEndYear, k, p), {"playerEndYear", "last year of", Of::kPlayer, k, p});
      v.outcomeLine(Entry(r.playerOutcome, k, p), r,
                    {"playerOutcome", "outcome of", Of::kPlayer, k, p});
    }
  }

  v.list("chart");
  for (long row = 1; row <= r.chartRowCount && v.goesOn(); ++row) {
    v.number(Entry(r.rowYears, row), {"rowYear", "year of", Of::kChartRow, row});
    for (long p = 1; p <= r.powerCount && v.goesOn(); ++p)
      v.number(Entry(r.centreCounts, row, p),
               {"centreCounts", "centres of", Of::kRowPower, row, p});
  }
  if (r.presetPoints == kPresetPoints) {
    v.list("powerPoints");
    for (long p = 1; p <= r.powerCount && v.goesOn(); ++p)
      v.number(Entry(r.powerPoints, p), {"powerPoints", "preset points of", Of::kPower, 0, p});
  }
}

}  // namespace gamrec
