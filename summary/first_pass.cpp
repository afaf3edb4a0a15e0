#include "summary/first_pass.h"

#include <array>
#include <bit>
#include <cstdint>
#include <string_view>

#include "summary/dates.h"
#include "summary/header.h"
#include "summary/judge.h"
#include "summary/variant_name.h"
#include "textio/readers.h"
#include "textio/text.h"
#include "varparm/irregular.h"

namespace gamrec {

namespace {

// A test, and the first characters of the fields it can recognise ("" for a
// test that looks at every field), so that a field meets only the tests that
// can apply to it.
struct FieldTest {
  void (*run)(PassContext&);
  std::string_view firstBytes;
};

// The tests every field goes through, in this order. A value set by one test is
// seen by the tests after it on the same field.
constexpr std::array kFieldTests{
    FieldTest{senderTest, "F"},           // 1  "From " / "From:": judge from the mail address
    FieldTest{judgeLineTest, "J"},        // 2  "Judge:"
    FieldTest{summaryHeadingTest, "S"},   // 3  "Summary of game": the judge's name of the game
    FieldTest{fullNameTest, "F"},         // 4  "Fullname:"
    FieldTest{irregularTest, "I"},        // 5  "Irregular:"
    FieldTest{irregularFlagsTest, ""},    // 6  letters of the irregularity text become flags
    FieldTest{headingEpNumberTest, "S"},  // 7  EP number inside a "Summary of game" field
    FieldTest{epHashTest, "E"},           // 8  "EP#"
    FieldTest{epColonTest, "E"},          // 9  "EP:"
    FieldTest{aolTest, "A"},              // 10 "AOL"
    FieldTest{afterVariantTest, ""},      // 11 the field after a recognised "Variant:" field
    FieldTest{variantTest, "V"},          // 12 "Variant:"
    FieldTest{gunboatTest, ""},           // 13 "Gunboat" right after the variant
    FieldTest{tournamentTest, "T"},       // 14 "Tournament" after the variant
    FieldTest{flagsTest, "F"},            // 15 "Flags:"
    FieldTest{pressTest, "P"},            // 16 "Press:"
    FieldTest{noPartialTest, "N"},        // 17 "No Partial"
    FieldTest{fakePartialTest, "P"},      // 18 "Partial" (fake partial press)
    FieldTest{startedTest, "S"},          // 19 "Started:"
    FieldTest{startTest, "S"},            // 20 "Start:"
    FieldTest{endedTest, "E"},            // 21 "Ended:"
    FieldTest{endTest, "E"},              // 22 "End:"
    FieldTest{gameStartedTest, "Gg"},     // 23 "GAME STARTED:" (trims the field)
    FieldTest{gameWonTest, "Gg"},         // 24 "GAME WON:" (trims the field)
    FieldTest{drawDeclaredTest, "Dd"},    // 25 "DRAW DECLARED:" (trims the field)
    FieldTest{gameTerminatedTest, "Gg"},  // 26 "GAME TERMINATED:" (trims the field)
    FieldTest{drawOrWinTest, "DW"},       // 27 "Draw:" or "Win:"
    FieldTest{wonByTest, "T"},            // 28 "The game was won by "
    FieldTest{concessionTest, "GT"},      // 29 concession sentences
    FieldTest{drawSentenceTest, "GT"},    // 30 draw sentences (may read further fields)
    FieldTest{winningCentresTest, "W"},   // 31 "Winning Cent"
    FieldTest{shortNumberTest, "BM"},     // 32 "BNC:", "MNC:", "MN:", "BN:"
    FieldTest{millerTest, "M"},           // 33 "Miller"
    FieldTest{boardmanTest, "B"},         // 34 "Boardman"
    FieldTest{accessTest, "A"},           // 35 "Access:"
    FieldTest{levelTest, "L"},            // 36 "Level:"
    FieldTest{pointsTest, "P"},           // 37 "Points:"
};
static_assert(kFieldTests.size() == 37);
static_assert(kFieldTests.size() <= 64, "one bit per test");

// For each first byte of a field, one bit per test that can apply to it; an
// empty field counts as first byte 0, which begins no keyword.
constexpr std::array<uint64_t, 256> kTestsByFirstByte = [] {
  std::array<uint64_t, 256> mask{};
  for (size_t i = 0; i < kFieldTests.size(); ++i) {
    const uint64_t bit = uint64_t{1} << i;
    if (kFieldTests[i].firstBytes.empty()) {
      for (uint64_t& m : mask) m |= bit;
    } else {
      for (char c : kFieldTests[i].firstBytes) mask[static_cast<unsigned char>(c)] |= bit;
    }
  }
  return mask;
}();

}  // namespace

void testField(PassContext& pass) {
  const std::string& field = pass.record.summaryItem;
  uint64_t done = 0;  // the tests up to the last one run
  for (;;) {
    // The field in hand may change under the tests (the draw sentence reads on),
    // so its first byte is looked at again after each test.
    const unsigned char first = field.empty() ? 0 : static_cast<unsigned char>(field[0]);
    const uint64_t pending = kTestsByFirstByte[first] & ~done;
    if (pending == 0) return;
    const int i = std::countr_zero(pending);
    kFieldTests[static_cast<size_t>(i)].run(pass);
    done = i == 63 ? ~uint64_t{0} : (uint64_t{2} << i) - 1;
  }
}

void runFirstPass(GameRecord& record, Screen& screen, InputFile& summary) {
  PassContext pass{record, screen, summary};
  do {
    readField(summary, record.summaryItem);
    testField(pass);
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
