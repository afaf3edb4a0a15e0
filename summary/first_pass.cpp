#include "summary/first_pass.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "record/irregular.h"
#include "record/run_end.h"
#include "summary/dates.h"
#include "summary/header.h"
#include "summary/judge.h"
#include "summary/variant_name.h"
#include "textio/input_file_scan.h"
#include "textio/readers.h"
#include "textio/text.h"

namespace gamrec {

namespace {

// A test, and when it can change anything: for most, the words a field must
// begin with ('|' between them), for a test that looks at every field, its own
// condition. A field meets only the tests that can apply to it.
struct FieldTest {
  void (*run)(PassContext&);
  std::string_view starts;
  bool anyCase = false;                      // the words are matched in any case
  bool (*due)(const GameRecord&) = nullptr;  // for a test that looks at every field
};

// The tests every field goes through, in this order. A value set by one test is
// seen by the tests after it on the same field.
// clang-format off
constexpr std::array kFieldTests{
    FieldTest{senderTest, "From |From:"},                // judge from the mail address
    FieldTest{judgeLineTest, "Judge:"},
    FieldTest{summaryHeadingTest, "Summary of game"},    // the judge's name of the game
    FieldTest{fullNameTest, "Fullname:"},
    FieldTest{irregularTest, "Irregular:"},
    FieldTest{irregularFlagsTest, "", false,             // the irregularity letters become flags
              [](const GameRecord& r) {
                return !r.irregularText.empty() && !allLettersFlagged(r, r.irregularText);
              }},
    FieldTest{headingEpNumberTest, "Summary of game"},   // EP number inside the heading
    FieldTest{epHashTest, "EP#"},
    FieldTest{epColonTest, "EP:"},
    FieldTest{aolTest, "AOL"},
    FieldTest{afterVariantTest, "", false,               // the field after a known "Variant:"
              [](const GameRecord& r) { return r.variantSeen == 1 && r.afterVariant == 0; }},
    FieldTest{variantTest, "Variant:"},
    FieldTest{gunboatTest, "", false,                    // "Gunboat" right after the variant
              [](const GameRecord& r) { return r.afterVariant == 1 && r.gameKind.empty(); }},
    FieldTest{tournamentTest, "Tournament"},             // after the variant
    FieldTest{flagsTest, "Flags:"},
    FieldTest{pressTest, "Press:"},
    FieldTest{noPartialTest, "No Partial"},
    FieldTest{fakePartialTest, "Partial"},               // fake partial press
    FieldTest{startedTest, "Started:"},
    FieldTest{startTest, "Start:"},
    FieldTest{endedTest, "Ended:"},
    FieldTest{endTest, "End:"},
    FieldTest{gameStartedTest, "GAME STARTED:", true},   // trims the field
    FieldTest{gameWonTest, "GAME WON:", true},           // trims the field
    FieldTest{drawDeclaredTest, "DRAW DECLARED:", true}, // trims the field
    FieldTest{gameTerminatedTest, "GAME TERMINATED:", true}, // trims the field
    FieldTest{drawOrWinTest, "Draw:|Win:"},
    FieldTest{wonByTest, "The game was won by "},
    FieldTest{concessionTest, "Game '|The game was "},   // concession sentences
    FieldTest{drawSentenceTest, "Game '|The game was "}, // draw sentences (read on)
    FieldTest{winningCentresTest, "Winning Cent"},
    FieldTest{shortNumberTest, "BNC:|MNC:|MN:|BN:"},
    FieldTest{millerTest, "Miller"},
    FieldTest{boardmanTest, "Boardman"},
    FieldTest{accessTest, "Access:"},
    FieldTest{levelTest, "Level:"},
    FieldTest{pointsTest, "Points:"},
};
// clang-format on
static_assert(kFieldTests.size() == 37);
static_assert(kFieldTests.size() <= 64, "one bit per test");

// Calls `each` with every word of a test.
template <typename Each>
void forEachWord(const FieldTest& test, Each each) {
  std::string_view starts = test.starts;
  while (!starts.empty()) {
    const std::string_view word = starts.substr(0, starts.find('|'));
    starts.remove_prefix(std::min(starts.size(), word.size() + 1));
    each(word);
  }
}

// Every word that some test looks for: a field that begins with none of them
// sets off only the tests that look at every field.
const Words& fieldWords() {
  static const Words words = [] {
    Words all;
    for (const FieldTest& test : kFieldTests)
      forEachWord(test, [&](std::string_view word) { all.add(word, test.anyCase); });
    return all;
  }();
  return words;
}

// For each byte, one bit per test with a word that begins with it (in either
// case, for a test that matches any case).
const std::array<uint64_t, 256>& testsByFirstByte() {
  static const std::array<uint64_t, 256> tests = [] {
    std::array<uint64_t, 256> byByte{};
    for (size_t i = 0; i < kFieldTests.size(); ++i) {
      forEachWord(kFieldTests[i], [&](std::string_view word) {
        const char c = word[0];
        byByte[static_cast<unsigned char>(c)] |= uint64_t{1} << i;
        if (kFieldTests[i].anyCase && c >= 'A' && c <= 'Z')
          byByte[static_cast<unsigned char>(c - 'A' + 'a')] |= uint64_t{1} << i;
      });
    }
    return byByte;
  }();
  return tests;
}

bool beginsWithWordOf(const FieldTest& test, std::string_view field) {
  bool begins = false;
  forEachWord(test, [&](std::string_view word) {
    begins = begins || (test.anyCase ? startsWithAnyCase(field, word) : startsWith(field, word));
  });
  return begins;
}

// The tests that look at every field, those of them that could change
// anything now. Each condition is called
// where it stands, not through the table: this runs after every field.
template <size_t I>
uint64_t dueBit(const GameRecord& r) {
  if constexpr (kFieldTests[I].due != nullptr)
    return kFieldTests[I].due(r) ? uint64_t{1} << I : 0;
  else
    return 0;
}
template <size_t... I>
uint64_t dueBits(const GameRecord& r, std::index_sequence<I...>) {
  return (dueBit<I>(r) | ...);
}
uint64_t everyFieldTestsDue(const GameRecord& r) {
  return dueBits(r, std::make_index_sequence<kFieldTests.size()>{});
}

// The tests with a word that `field` begins with, one bit each.
uint64_t testsByWord(std::string_view field) {
  uint64_t tests = 0;
  if (!field.empty()) {
    for (uint64_t maybe = testsByFirstByte()[static_cast<unsigned char>(field[0])]; maybe != 0;
         maybe &= maybe - 1) {
      const int i = std::countr_zero(maybe);
      if (beginsWithWordOf(kFieldTests[static_cast<size_t>(i)], field)) tests |= uint64_t{1} << i;
    }
  }
  return tests;
}

constexpr uint64_t kAllTests = (uint64_t{1} << kFieldTests.size()) - 1;

// The tests that could change anything for a field that begins with a word of
// the tests `byWord`. Without the fast paths every field meets every test,
// each of which then decides alone.
uint64_t testsFor(uint64_t byWord, const GameRecord& r) {
  if (!fastPaths()) return kAllTests;
  return everyFieldTestsDue(r) | byWord;
}

// testField, given the tests that the field in hand begins with a word of.
void testFieldBeginning(PassContext& pass, uint64_t byWord) {
  const std::string& field = pass.record.summaryItem;
  std::string tested = field;  // the text `byWord` is of
  uint64_t done = 0;           // the tests up to the last one run
  for (;;) {
    // The field in hand and the record change under the tests (the draw
    // sentence reads on), so what is left to run is looked at again each time.
    if (field != tested) {
      tested = field;
      byWord = testsByWord(field);
    }
    const uint64_t pending = testsFor(byWord, pass.record) & ~done;
    if (pending == 0) return;
    const int i = std::countr_zero(pending);
    kFieldTests[static_cast<size_t>(i)].run(pass);
    done = i == 63 ? ~uint64_t{0} : (uint64_t{2} << i) - 1;
  }
}

}  // namespace

void testField(PassContext& pass) {
  testFieldBeginning(pass, testsByWord(pass.record.summaryItem));
}

namespace {

// Thrown to begin the pass again, the line ends it read by being wrong.
struct ReadAgain {};

void readEveryField(GameRecord& record, Screen& screen, SummaryFile& summary) {
  PassContext pass{record, screen, summary};
  std::string storage;
  do {
    // Most fields set off no test and are passed over where they stand.
    const std::string_view field = summary.field(storage);
    const uint64_t byWord = testsByWord(field);
    if (testsFor(byWord, record) != 0) {
      record.summaryItem.assign(field);
      testFieldBeginning(pass, byWord);
    }
    // While no test looks at every field, the fields after this one that begin
    // with none of the words are passed over together.
    if (everyFieldTestsDue(record) == 0) summary.passFieldsNotBeginning(fieldWords());
  } while (!summary.atEnd());
}

}  // namespace

void beforeShowing(PassContext& pass) {
  if (!pass.summary.lineEndsHeld()) throw ReadAgain{};
}

void runFirstPass(GameRecord& record, Screen& screen, SummaryFile& summary) {
  const GameRecord start = record;
  for (;;) {
    try {
      readEveryField(record, screen, summary);
      if (summary.lineEndsHeld()) return;
    } catch (const ReadAgain&) {
    } catch (const RunEnd&) {
      if (summary.lineEndsHeld()) throw;
    }
    // The file holds a carriage return after all: it is read again, from its
    // start, with the line ends it holds.
    summary.readFromStartAgain();
    record = start;
  }
}

void finishHeaderFacts(GameRecord& r) {
  r.bncNumber = dropFinalStop(r.bncNumber);
  r.pressFlags = pressFlagsText(r);
  if (r.gameKind != "A" && r.partialPress == 1) r.gameKind = "G";
  if (r.tournament == 1) {
    if (r.gameKind == "A")
      r.gameKind = "D";
    else if (r.gameKind == "B")
      r.gameKind = "E";
    else if (r.gameKind == "C")
      r.gameKind = "F";
    else if (r.gameKind == "G")
      r.gameKind = "H";
  }
  // A kind or level left empty would shift the columns of the record file.
  if (r.gameKind.empty()) r.gameKind = " ";
  r.levelCode = levelCodeFor(r.levelText);
}

}  // namespace gamrec
