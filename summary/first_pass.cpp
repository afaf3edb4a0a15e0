#include "summary/first_pass.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <string_view>

#include "record/irregular.h"
#include "summary/dates.h"
#include "summary/header.h"
#include "summary/judge.h"
#include "summary/variant_name.h"
#include "textio/readers.h"
#include "textio/skip.h"
#include "textio/text.h"

namespace gamrec {

namespace {

// A test, and the beginnings of the fields it can recognise ('|' between them;
// "" for a test that looks at every field), so that a field meets only the tests
// that can apply to it.
struct FieldTest {
  void (*run)(PassContext&);
  std::string_view starts;
  bool anyCase = false;  // the beginnings are matched in any case
};

// The tests every field goes through, in this order. A value set by one test is
// seen by the tests after it on the same field.
// clang-format off
constexpr std::array kFieldTests{
    FieldTest{senderTest, "From |From:"},                // 1  judge from the mail address
    FieldTest{judgeLineTest, "Judge:"},                  // 2
    FieldTest{summaryHeadingTest, "Summary of game"},    // 3  the judge's name of the game
    FieldTest{fullNameTest, "Fullname:"},                // 4
    FieldTest{irregularTest, "Irregular:"},              // 5
    FieldTest{irregularFlagsTest, ""},                   // 6  the irregularity letters become flags
    FieldTest{headingEpNumberTest, "Summary of game"},   // 7  EP number inside the heading
    FieldTest{epHashTest, "EP#"},                        // 8
    FieldTest{epColonTest, "EP:"},                       // 9
    FieldTest{aolTest, "AOL"},                           // 10
    FieldTest{afterVariantTest, ""},                     // 11 the field after a known "Variant:"
    FieldTest{variantTest, "Variant:"},                  // 12
    FieldTest{gunboatTest, ""},                          // 13 "Gunboat" right after the variant
    FieldTest{tournamentTest, "Tournament"},             // 14 after the variant
    FieldTest{flagsTest, "Flags:"},                      // 15
    FieldTest{pressTest, "Press:"},                      // 16
    FieldTest{noPartialTest, "No Partial"},              // 17
    FieldTest{fakePartialTest, "Partial"},               // 18 fake partial press
    FieldTest{startedTest, "Started:"},                  // 19
    FieldTest{startTest, "Start:"},                      // 20
    FieldTest{endedTest, "Ended:"},                      // 21
    FieldTest{endTest, "End:"},                          // 22
    FieldTest{gameStartedTest, "GAME STARTED:", true},   // 23 trims the field
    FieldTest{gameWonTest, "GAME WON:", true},           // 24 trims the field
    FieldTest{drawDeclaredTest, "DRAW DECLARED:", true}, // 25 trims the field
    FieldTest{gameTerminatedTest, "GAME TERMINATED:", true}, // 26 trims the field
    FieldTest{drawOrWinTest, "Draw:|Win:"},              // 27
    FieldTest{wonByTest, "The game was won by "},        // 28
    FieldTest{concessionTest, "Game '|The game was "},   // 29 concession sentences
    FieldTest{drawSentenceTest, "Game '|The game was "}, // 30 draw sentences (read on)
    FieldTest{winningCentresTest, "Winning Cent"},       // 31
    FieldTest{shortNumberTest, "BNC:|MNC:|MN:|BN:"},     // 32
    FieldTest{millerTest, "Miller"},                     // 33
    FieldTest{boardmanTest, "Boardman"},                 // 34
    FieldTest{accessTest, "Access:"},                    // 35
    FieldTest{levelTest, "Level:"},                      // 36
    FieldTest{pointsTest, "Points:"},                    // 37
};
// clang-format on
static_assert(kFieldTests.size() == 37);
static_assert(kFieldTests.size() <= 64, "one bit per test");

constexpr uint64_t bitOf(void (*test)(PassContext&)) {
  for (size_t i = 0; i < kFieldTests.size(); ++i)
    if (kFieldTests[i].run == test) return uint64_t{1} << i;
  return 0;
}

// For each byte, one bit per test with a beginning that holds it at `position`
// (0 or 1). A field too short to have the byte counts as byte 0, which no
// beginning holds. A test that looks at every field has no bit here.
constexpr FieldStartSets testsByByte(size_t position) {
  FieldStartSets mask{};
  for (size_t i = 0; i < kFieldTests.size(); ++i) {
    std::string_view starts = kFieldTests[i].starts;
    while (!starts.empty()) {
      const std::string_view start = starts.substr(0, starts.find('|'));
      starts.remove_prefix(std::min(starts.size(), start.size() + 1));
      const char c = start[position];
      const auto set = [&mask, i](char byte) {
        mask[static_cast<unsigned char>(byte)] |= uint64_t{1} << i;
      };
      set(c);
      if (kFieldTests[i].anyCase && c >= 'A' && c <= 'Z') set(static_cast<char>(c - 'A' + 'a'));
      if (kFieldTests[i].anyCase && c >= 'a' && c <= 'z') set(static_cast<char>(c - 'a' + 'A'));
    }
  }
  return mask;
}
constexpr FieldStartSets kTestsByFirstByte = testsByByte(0);
constexpr FieldStartSets kTestsBySecondByte = testsByByte(1);

// Whether each test that looks at every field would change anything now; each
// does nothing otherwise.
uint64_t everyFieldTestsDue(const GameRecord& r) {
  uint64_t due = 0;
  if (!r.irregularText.empty() && !allLettersFlagged(r, r.irregularText))
    due |= bitOf(irregularFlagsTest);
  if (r.variantSeen == 1 && r.afterVariant == 0) due |= bitOf(afterVariantTest);
  if (r.afterVariant == 1 && r.gameKind.empty()) due |= bitOf(gunboatTest);
  return due;
}

// The tests that could change anything for `field`.
uint64_t testsFor(std::string_view field, const GameRecord& r) {
  const unsigned char first = field.size() > 0 ? static_cast<unsigned char>(field[0]) : 0;
  const unsigned char second = field.size() > 1 ? static_cast<unsigned char>(field[1]) : 0;
  return (kTestsByFirstByte[first] & kTestsBySecondByte[second]) | everyFieldTestsDue(r);
}

}  // namespace

void testField(PassContext& pass) {
  const std::string& field = pass.record.summaryItem;
  uint64_t done = 0;  // the tests up to the last one run
  for (;;) {
    // The field in hand and the record change under the tests (the draw
    // sentence reads on), so what is left to run is looked at again each time.
    const uint64_t pending = testsFor(field, pass.record) & ~done;
    if (pending == 0) return;
    const int i = std::countr_zero(pending);
    kFieldTests[static_cast<size_t>(i)].run(pass);
    done = i == 63 ? ~uint64_t{0} : (uint64_t{2} << i) - 1;
  }
}

void runFirstPass(GameRecord& record, Screen& screen, InputFile& summary, PlainLines* lines) {
  PassContext pass{record, screen, summary};
  std::string storage;
  do {
    // Most fields set off no test and are passed over where they stand.
    const std::string_view field = readFieldView(summary, storage);
    if (testsFor(field, record) != 0) {
      record.summaryItem.assign(field);
      testField(pass);
    }
    // While no test looks at every field, the fields after this one that no
    // test could apply to are passed over together.
    if (everyFieldTestsDue(record) == 0)
      skipFieldsUnwanted(summary, kTestsByFirstByte, kTestsBySecondByte, lines);
  } while (!summary.atEnd());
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
