// Reading a game record file back: its lines are followed in the order the
// writer gives them, so that a damaged record is told from a sound one and the
// record's fields can be handed to other programs.
#pragma once

#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "record/game_record.h"

namespace gamrec {

// Something a program that reads records by counting lines could trip over
// although the lines count right. A kind met on several lines is one finding:
// its first line, and how many lines have it.
struct RecordFinding {
  long line = 0;
  std::string text;  // "line ends in LF alone, not CR LF"
  long count = 1;
};

// The first line that breaks the layout, or the point where the reader cannot
// go on: `text` says what was expected there and what was found.
struct RecordFault {
  long line = 0;
  std::string text;  // expected a number line (players of power 3), found "Smith"
};

// How much of the record a reading keeps.
enum class RecordKeeping {
  // Every value, exactly, as --json gives it. A text line longer than
  // kMostTextKept bytes ends the reading with a fault.
  kWholeRecord,
  // What the layout and the checks need, as --check wants it: the record's
  // single fields (a text longer than kMostTextKept bytes kept cut to that
  // length) and the counts, but no entry of its lists (names, years, outcomes,
  // chart counts). Memory then stays small whatever the file.
  kLayoutOnly,
};

// The longest text value a reading keeps. Every line is held while it is read
// up to this length; a longer line is held as its first kMostTextKept bytes
// and its length. As a text line it is then judged by its length alone (and
// taken not to end in the shared result where it is an outcome line); any
// other kind of line (a number, a short text, the judge, settings, kind or
// dates line) that long does not fit the layout.
constexpr size_t kMostTextKept = size_t{1} << 20;

struct RecordReading {
  // The fields the file holds, as far as it was read and as the keeping
  // allows: everything that writeGameRecord writes, plus variablePowerNames and
  // secondPowerMode (set when their blocks are present) and the variant's
  // parameters. judgeCode and irregularText hold their columns as the file has
  // them, padding included.
  GameRecord record;
  long lineCount = 0;  // lines in the file (a last line without a line end counts)
  std::optional<RecordFault> fault;
  std::vector<RecordFinding> findings;  // in the order of their lines

  // Sound: read to its end with nothing to report; writing `record` (read
  // whole) again then gives the same bytes.
  bool sound() const { return !fault && findings.empty(); }
};

// Reads a game record file from `in` to its end (or to a Control-Z), a piece
// at a time: a file that never ends is read on for ever, in constant memory.
// The number of powers is taken from the record's own power list when it has
// one, otherwise from the parameters of its variant code; for a code the tool
// does not know, the blocks of power names and positions are recognised by the
// shape of their lines, and when neither block is there the reading ends with
// a fault that says so. Whether `in` failed is for the caller to ask.
RecordReading readGameRecord(std::istream& in, RecordKeeping keeping = RecordKeeping::kWholeRecord);

// The same on bytes in memory, keeping the whole record.
RecordReading readGameRecord(std::string_view bytes);

}  // namespace gamrec
