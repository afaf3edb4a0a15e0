// The first pass over the summary file: every field goes through one ordered
// list of tests that recognise the judge, the header facts, the variant, the
// dates and the result.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/screen.h"
#include "reader/summary_file.h"
#include "record/game_record.h"

namespace gamrec {

// What the pass itself keeps track of as it goes, apart from what it finds for
// the record: whether a variant was recognised, and whether the fields after it
// have begun (the game kind and tournament play stand right after it).
struct PassState {
  bool variantSeen = false;
  bool afterVariant = false;
};

// What a first-pass test is given: the field in hand and, for a test that
// looks for words, what follows the word it begins with; the record, the
// screen, and the summary file, which the draw sentence test reads further
// fields from. The table of tests decides which tests a field meets, so a
// test never looks for its own words.
struct PassContext {
  PassContext(GameRecord& r, Screen& s, SummaryFile& file, std::string_view inHand = {})
      : record(r), screen(s), summary(file), field(inHand) {}

  GameRecord& record;
  Screen& screen;
  SummaryFile& summary;
  std::string_view field;  // the field in hand, as the tests after this one see it
  std::string_view rest;   // the field after the test's word; "" for a test of every field

  // Makes `text` (the field in hand, trimmed) the field in hand.
  void replaceField(std::string_view text) {
    if (text.data() == field.data() && text.size() == field.size()) return;
    field = text;
    ++fieldChanges;
  }
  // Makes the next field of the summary the field in hand, and gives it.
  std::string_view readOn() {
    field = summary.field(held);
    ++fieldChanges;
    return field;
  }

  std::string held;           // a field read on, when the buffer does not hold it
  uint64_t fieldChanges = 0;  // how often the field in hand was replaced
  PassState state;
};

// Applies every test, in order, to the field in pass.field.
void testField(PassContext& pass);

// Reads every field of the summary file until its end and tests it; a field
// that no test could apply to is passed over. The first field is always read.
void runFirstPass(GameRecord& record, Screen& screen, SummaryFile& summary);

// Completes the header facts once the pass is over: the BNC number's final
// stop, the press flags, the game kind and the level code.
void finishHeaderFacts(GameRecord& record);

}  // namespace gamrec
