#include "summary/first_pass.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "reader/readers.h"
#include "record/game_kind.h"
#include "record/irregular.h"
#include "summary/dates.h"
#include "summary/header.h"
#include "summary/heading.h"
#include "summary/judge.h"
#include "summary/variant_name.h"
#include "textio/text.h"

namespace gamrec {

namespace {

// A test, and when it can change anything: for most, the words a field must
// begin with ('|' between them), and for some what the record must hold for
// it to change anything; for a test that looks at every field, that alone. A
// field meets only the tests that can apply to it, and a field that meets none
// is passed over unread.
struct FieldTest {
  void (*run)(PassContext&);
  std::string_view starts;
  bool anyCase = false;  // the words are matched in any case
  // None: whenever a field begins with a word.
  bool (*when)(const GameRecord&, const PassState&) = nullptr;
};

bool noJudge(const GameRecord& r, const PassState&) { return r.judgeCode.empty(); }
bool noEpNumber(const GameRecord& r, const PassState&) { return r.epNumber.empty(); }
bool noResult(const GameRecord& r, const PassState&) { return r.resultKind == ResultKind::kNone; }

// The tests every field goes through, in this order. A value set by one test is
// seen by the tests after it on the same field.
// clang-format off
constexpr std::array kFieldTests{
    FieldTest{senderTest, "From |From:", false, noJudge}, // judge from the mail address
    FieldTest{judgeLineTest, "Judge:", false, noJudge},
    FieldTest{summaryHeadingTest, kHeadingWord},         // the judge's name of the game
    FieldTest{fullNameTest, "Fullname:"},
    FieldTest{irregularTest, "Irregular:"},
    FieldTest{irregularFlagsTest, "", false,             // the irregularity letters become flags
              [](const GameRecord& r, const PassState&) {
                return !r.irregularText.empty() && !allLettersFlagged(r, r.irregularText);
              }},
    FieldTest{headingEpNumberTest, kHeadingWord, false, noEpNumber}, // EP number inside
    FieldTest{epHashTest, "EP#", false, noEpNumber},
    FieldTest{epColonTest, "EP:", false, noEpNumber},
    FieldTest{aolTest, "AOL", false, noEpNumber},
    FieldTest{afterVariantTest, "", false,               // the field after a known "Variant:"
              [](const GameRecord&, const PassState& s) {
                return s.variantSeen && !s.afterVariant;
              }},
    FieldTest{variantTest, "Variant:", false,            // until a variant is known
              [](const GameRecord&, const PassState& s) { return !s.variantSeen; }},
    FieldTest{gunboatTest, "", false,                    // "Gunboat" right after the variant
              [](const GameRecord& r, const PassState& s) {
                return s.afterVariant && r.gameKind.empty();
              }},
    FieldTest{tournamentTest, "Tournament", false,       // right after the variant
              [](const GameRecord& r, const PassState& s) {
                return s.afterVariant && !r.tournament;
              }},
    FieldTest{flagsTest, "Flags:"},
    FieldTest{pressTest, "Press:"},
    FieldTest{noPartialTest, "No Partial", false,
              [](const GameRecord& r, const PassState&) { return r.partialPress; }},
    FieldTest{fakePartialTest, "Partial", false,         // fake partial press
              [](const GameRecord& r, const PassState&) { return !r.fakePartial; }},
    FieldTest{startDateTest, "Started:"},
    FieldTest{startDateTest, "Start:"},
    FieldTest{endDateTest, "Ended:"},
    FieldTest{endDateTest, "End:"},
    FieldTest{writtenStartTest, "GAME STARTED:", true},  // trims the field
    FieldTest{writtenEndTest, "GAME WON:", true},        // trims the field
    FieldTest{writtenEndTest, "DRAW DECLARED:", true},   // trims the field
    FieldTest{writtenEndTest, "GAME TERMINATED:", true}, // trims the field
    FieldTest{drawLineTest, "Draw:"},
    FieldTest{winLineTest, "Win:"},
    FieldTest{wonByTest, "The game was won by ", false,
              [](const GameRecord& r, const PassState&) {
                return r.resultKind != ResultKind::kWon;
              }},
    FieldTest{namedConcessionTest, "Game '", false, noResult},
    FieldTest{concessionTest, "The game was conceded to ", false, noResult},
    FieldTest{namedDrawTest, "Game '", false, noResult},  // draws read on
    FieldTest{drawSentenceTest, "The game was declared a draw between ", false, noResult},
    FieldTest{winningCentresTest, "Winning Cent"},
    FieldTest{shortNumberTest, "BNC:|MNC:|MN:|BN:"},
    FieldTest{millerTest, "Miller"},
    FieldTest{boardmanTest, "Boardman"},
    FieldTest{accessTest, "Access:", false,
              [](const GameRecord& r, const PassState&) {
                return !r.flag(irregular::kAnySiteManySameSite);
              }},
    FieldTest{levelTest, "Level:"},
    FieldTest{pointsTest, "Points:"},
};
// clang-format on
static_assert(kFieldTests.size() == 40);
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

// The tests that could change anything now, one bit each: those of every
// field whose condition holds, and those with words whose condition holds or
// that have none. Each condition is called where it stands, not through the
// table: this runs after every field.
template <bool (*when)(const GameRecord&, const PassState&)>
bool holds(const GameRecord& r, const PassState& s) {
  return when(r, s);  // a direct call, inlined
}
template <size_t I>
uint64_t liveBit(const GameRecord& r, const PassState& s) {
  if constexpr (kFieldTests[I].when != nullptr)
    return holds<kFieldTests[I].when>(r, s) ? uint64_t{1} << I : 0;
  else
    return uint64_t{1} << I;
}
template <size_t... I>
uint64_t liveBits(const GameRecord& r, const PassState& s, std::index_sequence<I...>) {
  return (liveBit<I>(r, s) | ...);
}
uint64_t liveTests(const PassContext& pass) {
  return liveBits(pass.record, pass.state, std::make_index_sequence<kFieldTests.size()>{});
}

// The tests that look at every field.
constexpr uint64_t kEveryFieldTests = [] {
  uint64_t tests = 0;
  for (size_t i = 0; i < kFieldTests.size(); ++i)
    if (kFieldTests[i].starts.empty()) tests |= uint64_t{1} << i;
  return tests;
}();

// The tests with a word that a field begins with, one bit each, and the
// length of that word for each of them.
struct Beginning {
  uint64_t tests = 0;
  std::array<uint8_t, kFieldTests.size()> wordSize{};
};

// Every word of the tests, each with the tests it is a word of: the one list
// the pass matches fields with, and takes the words of the tests that could
// change anything from.
class TestWords {
 public:
  TestWords() {
    for (size_t i = 0; i < kFieldTests.size(); ++i) {
      const FieldTest& test = kFieldTests[i];
      forEachWord(test, [&](std::string_view word) {
        const size_t index = words_.add(word, test.anyCase);
        if (index == testsOf_.size()) testsOf_.push_back(0);
        testsOf_[index] |= uint64_t{1} << i;
      });
    }
  }

  // The tests with a word that `field` begins with: the words its first byte
  // may begin compared, or with `oneByOne` every word in turn.
  Beginning beginningOf(std::string_view field, bool oneByOne) const {
    Beginning begun;
    const auto take = [&](size_t index) {
      for (uint64_t tests = testsOf_[index] & ~begun.tests; tests != 0; tests &= tests - 1)
        begun.wordSize[std::countr_zero(tests)] = static_cast<uint8_t>(words_.word(index).size());
      begun.tests |= testsOf_[index];
    };
    if (oneByOne) {
      for (size_t index = 0; index < testsOf_.size(); ++index)
        if (words_.begins(index, field)) take(index);
    } else {
      words_.forEachBegun(field, take);
    }
    return begun;
  }

  // The words of the tests `tests`.
  Words of(uint64_t tests) const {
    Words words;
    for (size_t index = 0; index < testsOf_.size(); ++index)
      if ((testsOf_[index] & tests) != 0) words.add(words_.word(index), words_.inAnyCase(index));
    return words;
  }

 private:
  Words words_;
  std::vector<uint64_t> testsOf_;  // for each word, the tests it is a word of
};

constexpr uint64_t kAllTests = (uint64_t{1} << kFieldTests.size()) - 1;

// The tests to look at for a field that begins with a word of the tests
// `byWord`, of the tests `live`. Without the fast paths every field meets
// every test, and each is looked at alone.
uint64_t testsFor(uint64_t byWord, uint64_t live, bool fastPaths) {
  if (!fastPaths) return kAllTests;
  return live & (byWord | kEveryFieldTests);
}

// testField, given what the field in hand begins with and the tests `live`;
// gives the tests live after. Each test runs only on a field that begins with
// one of its words, and only when it could change anything.
uint64_t testFieldBeginning(PassContext& pass, const TestWords& words, Beginning begun,
                            uint64_t live) {
  const bool fastPaths = pass.summary.fastPaths();
  uint64_t tested = pass.fieldChanges;  // the field that `begun` is of
  uint64_t done = 0;                    // the tests up to the last one looked at
  for (;;) {
    // A test may replace the field in hand (the draw sentence reads on), and
    // the record changes under the tests, so what is left to run is looked at
    // again each time.
    if (pass.fieldChanges != tested) {
      tested = pass.fieldChanges;
      begun = words.beginningOf(pass.field, !fastPaths);
    }
    const uint64_t pending = testsFor(begun.tests, live, fastPaths) & ~done;
    if (pending == 0) return live;
    const auto i = static_cast<size_t>(std::countr_zero(pending));
    done = i == 63 ? ~uint64_t{0} : (uint64_t{2} << i) - 1;
    const FieldTest& test = kFieldTests[i];
    if (test.when != nullptr && !test.when(pass.record, pass.state)) continue;
    if (test.starts.empty()) {
      pass.rest = {};
    } else {
      if ((begun.tests >> i & 1) == 0) continue;
      pass.rest = pass.field.substr(begun.wordSize[i]);
    }
    test.run(pass);
    live = liveTests(pass);
  }
}

}  // namespace

void testField(PassContext& pass) {
  const TestWords words;
  const bool oneByOne = !pass.summary.fastPaths();
  testFieldBeginning(pass, words, words.beginningOf(pass.field, oneByOne), liveTests(pass));
}

void runFirstPass(GameRecord& record, Screen& screen, SummaryFile& summary) {
  PassContext pass{record, screen, summary};
  const TestWords words;
  const bool fastPaths = summary.fastPaths();
  // The words of each set of tests met that could change anything, made known
  // to the summary reader once; a pass meets few sets.
  std::vector<std::pair<uint64_t, SummaryFile::WordSet>> wordSets;
  const auto wordsOf = [&](uint64_t tests) {
    for (auto set = wordSets.rbegin(); set != wordSets.rend(); ++set)
      if (set->first == tests) return set->second;
    wordSets.emplace_back(tests, summary.wordSet(words.of(tests)));
    return wordSets.back().second;
  };
  std::string storage;
  // Only the tests change the record, so what could change anything is looked
  // at again only after they ran.
  uint64_t live = liveTests(pass);
  do {
    // Most fields set off no test and are passed over where they stand.
    const std::string_view field = summary.field(storage);
    const Beginning begun = words.beginningOf(field, !fastPaths);
    if (testsFor(begun.tests, live, fastPaths) != 0) {
      pass.field = field;
      live = testFieldBeginning(pass, words, begun, live);
    }
    // While no test looks at every field, the fields after this one that begin
    // with none of the words of the tests that could change anything are
    // passed over together.
    if ((live & kEveryFieldTests) == 0) summary.passFieldsNotBeginning(wordsOf(live));
  } while (!summary.atEnd());
}

void finishHeaderFacts(GameRecord& r) {
  r.bncNumber = dropFinalStop(r.bncNumber);
  r.pressFlags = pressFlagsText(r);
  if (r.gameKind != kOrdinaryGame && r.partialPress) r.gameKind = kPartialPressGunboat;
  if (r.tournament) r.gameKind = std::string(tournamentKind(r.gameKind));
  // A kind or level left empty would shift the columns of the record file.
  if (r.gameKind.empty()) r.gameKind = kNoGameKind;
  r.levelCode = levelCodeFor(r.levelText);
}

}  // namespace gamrec
