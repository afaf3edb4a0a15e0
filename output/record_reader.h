// Reading a game record file back: its lines are followed in the order the
// writer gives them, so that a damaged record is told from a sound one and the
// record's fields can be handed to other programs.
#pragma once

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

struct RecordReading {
  // The fields the file holds, as far as it was read: everything that
  // writeGameRecord writes, plus variablePowerNames and secondPowerMode (set
  // when their blocks are present) and the variant's parameters. judgeCode and
  // irregularText hold their columns as the file has them, padding included.
  GameRecord record;
  long lineCount = 0;  // lines in the file (a last line without a line end counts)
  std::optional<RecordFault> fault;
  std::vector<RecordFinding> findings;  // in the order first met

  // Sound: read to its end with nothing to report; writing `record` again then
  // gives the same bytes.
  bool sound() const { return !fault && findings.empty(); }
};

// Reads the bytes of a game record file. The number of powers is taken from the
// record's own power list when it has one, otherwise from the parameters of
// its variant code; for a code the tool does not know, the blocks of power
// names and positions are recognised by the shape of their lines, and when
// neither block is there the reading ends with a fault that says so.
RecordReading readGameRecord(std::string_view bytes);

}  // namespace gamrec
