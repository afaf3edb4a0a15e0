// Test support for the summary tests: the first pass run over a summary held in
// memory, on a record at its start values.
#pragma once

#include <string>
#include <string_view>

#include "platform/fakes.h"
#include "record/game_record.h"
#include "summary/first_pass.h"

namespace gamrec {

// The record after the first pass over `summary`, and what the pass showed.
struct PassOutcome {
  GameRecord record;
  std::string screen;
};

inline PassOutcome firstPassOver(const std::string& summary) {
  PassOutcome out;
  setStartValues(out.record);
  CapturedScreen screen;
  SummaryFile file(memoryFile(summary));
  runFirstPass(out.record, screen.screen(), file);
  out.screen = screen.text();
  return out;
}

// The record after the tests ran on `field` in hand, as the pass runs them on
// a field, starting from `record`; `rest` is what the summary holds after the
// field, for a test that reads on. `field` is the field in hand after them.
struct TestedField {
  GameRecord record;
  std::string field;
};
inline TestedField testsOn(
    std::string_view field, const std::string& rest = "", GameRecord record = [] {
      GameRecord r;
      setStartValues(r);
      return r;
    }()) {
  CapturedScreen screen;
  SummaryFile file(memoryFile(rest));
  PassContext pass{record, screen.screen(), file, field};
  testField(pass);
  return {record, std::string(pass.field)};
}

// As firstPassOver, with the header facts finished as after the pass.
inline PassOutcome finishedPassOver(const std::string& summary) {
  PassOutcome out = firstPassOver(summary);
  finishHeaderFacts(out.record);
  return out;
}

}  // namespace gamrec
