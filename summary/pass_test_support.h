// Test support for the summary tests: the first pass run over a summary held in
// memory, on a record at its start values.
#pragma once

#include <string>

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

// As firstPassOver, with the header facts finished as after the pass.
inline PassOutcome finishedPassOver(const std::string& summary) {
  PassOutcome out = firstPassOver(summary);
  finishHeaderFacts(out.record);
  return out;
}

}  // namespace gamrec
