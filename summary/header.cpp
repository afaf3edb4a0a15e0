/*
 * Fills the header facts of a GameRecord from recognised summary fields. The tests take their
 * value from pass.field, or from pass.rest, the text after the recognised word, and write straight
 * into pass.record; character positions count from 1. They store without checking what an earlier
 * field left, so whether a first or a last value stands depends on when the caller runs them. Some
 * build on facts that another test stored, which makes their order matter. At the end levelCodeFor
 * and pressFlagsText turn stored facts into short codes.
 */
#include "summary/header.h"

#include <array>

#include "record/forms.h"
#include "record/game_kind.h"
#include "record/irregular.h"
#include "summary/field_text.h"
#include "summary/heading.h"
#include "textio/number_text.h"
#include "textio/printer.h"
#include "textio/text.h"

namespace gamrec {

namespace {

struct Level {
  std::string_view text;
  std::string_view code;
};

// The codes are not simply initials: A belongs to "Any", so "Advanced" has D and "Amateur" M.
constexpr std::array kLevels{
    Level{"Any", "A"},    Level{"Advanced", "D"}, Level{"Novice", "N"},
    Level{"Expert", "E"}, Level{"Amateur", "M"},  Level{"Intermediate", "T"},
};

// Where a Miller or Boardman number stands after its word: after " Number:".
constexpr long kAfterNumberHeading = 9;

constexpr std::array<std::string_view, 3> kFakePartialSentences{
    "Partial may be Faked.", "Partial Fakes Broadcast.", "Partial always Fakes Broadcast."};

}  // namespace

void summaryHeadingTest(PassContext& pass) {
  // Assigned where it stands: a heading that names the game already named
  // costs no allocation.
  pass.record.judgeGameName.assign(headingGameNameOf(pass.rest));
}

void fullNameTest(PassContext& pass) {
  GameRecord& r = pass.record;
  r.fullName.assign(trimmedOf(pass.rest));
}

void irregularTest(PassContext& pass) {
  GameRecord& r = pass.record;
  assignUpper(r.irregularText, trimmedOf(pass.rest));
}

// Works from the stored text, not from pass.rest, so irregularTest must have run on the field
// first.
void irregularFlagsTest(PassContext& pass) {
  lettersToFlags(pass.record, pass.record.irregularText);
}

void headingEpNumberTest(PassContext& pass) {
  GameRecord& r = pass.record;
  const std::string_view f = pass.field;
  long i = find(f, "EP");
  if (i == 0) return;
  // The number follows the character after "EP"; a closing parenthesis ends it.
  std::string candidate = mid(f, i + 3, 6);
  if (size_t close = candidate.find(')'); close != std::string::npos) candidate.resize(close);
  // Text that gives no positive number, such as "-5", leaves epNumber as it was, so a later
  // keyword line can still supply it.
  if (numericValue(candidate) > 0) {
    Printer out(pass.screen);
    r.epNumber = candidate;
    out.endLine();
    out.line({"EP Number: ", r.epNumber});
  }
}

// For "EP#   4711." the rest is "   4711.", whose fourth character starts "4711".
void epHashTest(PassContext& pass) {
  GameRecord& r = pass.record;
  // The number is taken from the fourth character after the word.
  r.epNumber.assign(withoutFinalStop(trimmedFrom(pass.rest, 4)));
}

void epColonTest(PassContext& pass) {
  GameRecord& r = pass.record;
  r.epNumber.assign(withoutFinalStop(trimmedOf(pass.rest)));
}

void aolTest(PassContext& pass) {
  GameRecord& r = pass.record;
  // The number keeps the word and a blank before what stands from the second
  // character after the word.
  const std::string_view word = pass.field.substr(0, pass.field.size() - pass.rest.size());
  // The skipped first character is the colon or the blank, so "AOL: 99" and "AOL 99." both give
  // "AOL 99".
  r.epNumber = dropFinalStop(std::string(word) + " " + trim(fromChar(pass.rest, 2)));
}

// A field that does not start with "Gunboat" makes the game ordinary, so running this on further
// fields would undo a gunboat already found.
void gunboatTest(PassContext& pass) {
  GameRecord& r = pass.record;
  r.gameKind = startsWith(pass.field, "Gunboat") ? kPressGunboat : kOrdinaryGame;
}

void tournamentTest(PassContext& pass) {
  GameRecord& r = pass.record;
  r.tournament = true;
}

void flagsTest(PassContext& pass) {
  GameRecord& r = pass.record;
  const std::string_view value = trimmedOf(pass.rest);
  if (equalsAnyCase(value, "NMR") || equalsAnyCase(value, "NMR."))
    r.setFlag(irregular::kNmrNotSignificant, true);
}

// A value not listed here, "White" included, changes nothing, so the flags of an earlier line
// stand.
void pressTest(PassContext& pass) {
  GameRecord& r = pass.record;
  // "None" counts where it stands from the fourth character after the word.
  if (midOf(pass.rest, 4, 4) == "None") {
    r.whitePress = false;
    r.partialPress = false;
    // Needs gunboatTest to have run before; an ordinary game keeps its kind.
    if (r.gameKind == kPressGunboat) r.gameKind = kNonPressGunboat;
    return;
  }
  const std::string_view value = trimmedOf(pass.rest);
  if (value == "Grey" || value == "Grey.") {
    r.whitePress = false;
    r.greyPress = true;
  } else if (value == "Grey/White" || value == "White/Grey" || value == "Grey/White." ||
             value == "White/Grey.") {
    // whitePress is left alone, so white stays off after an earlier "None" line.
    r.greyPress = true;
  }
}

void noPartialTest(PassContext& pass) { pass.record.partialPress = false; }

// The whole field must match, with its case and final stop; a field that does not match never
// clears the flag.
void fakePartialTest(PassContext& pass) {
  GameRecord& r = pass.record;
  for (std::string_view sentence : kFakePartialSentences)
    if (pass.field == sentence) r.fakePartial = true;
}

// "Winning Centres: 18." leaves "res: 18.", where the fifth character is the blank before 18.
void winningCentresTest(PassContext& pass) {
  GameRecord& r = pass.record;
  // The count stands after the rest of the heading ("res:" or "ers:").
  r.winningCentres = numericValue(trimmedFrom(pass.rest, 5));
}

// Shares bncNumber with millerTest and boardmanTest, so the last one run wins. A final stop is
// kept here; finishHeaderFacts drops one.
void shortNumberTest(PassContext& pass) {
  GameRecord& r = pass.record;
  r.bncNumber.assign(trimmedOf(pass.rest));
}

void millerTest(PassContext& pass) {
  GameRecord& r = pass.record;
  r.bncNumber.assign(trimmedFrom(pass.rest, kAfterNumberHeading));
}

void boardmanTest(PassContext& pass) {
  GameRecord& r = pass.record;
  r.bncNumber.assign(trimmedFrom(pass.rest, kAfterNumberHeading));
}

// Only the start of the value is compared, so "Same-Site." counts too.
void accessTest(PassContext& pass) {
  GameRecord& r = pass.record;
  const std::string_view value = trimmedOf(pass.rest);
  if (startsWithAnyCase(value, "SAME-SIT"))
    r.setFlag(irregular::kSameSite, true);
  else if (startsWithAnyCase(value, "ANY-SITE"))
    r.setFlag(irregular::kAnySite, true);
}

// Drops one stop only: "Any.." is stored as "Any.", for which levelCodeFor gives " ".
void levelTest(PassContext& pass) {
  GameRecord& r = pass.record;
  r.levelText.assign(withoutFinalStop(trimmedOf(pass.rest)));
}

// Even an empty value marks the points as preset.
void pointsTest(PassContext& pass) {
  GameRecord& r = pass.record;
  r.pointsText.assign(trimmedOf(pass.rest));
  r.presetPoints = kPresetPoints;
}

std::string levelCodeFor(const std::string& levelText) {
  for (const Level& level : kLevels)
    if (levelText == level.text) return std::string(level.code);
  return " ";
}

std::string pressFlagsText(const GameRecord& record) {
  // Must keep the order of kPressFlagLetters, with one entry for each letter, as the loop uses one
  // index for both.
  const bool allowed[] = {record.whitePress, record.greyPress, record.partialPress,
                          record.fakePartial};
  std::string flags;
  for (size_t i = 0; i < kPressFlagLetters.size(); ++i)
    flags += allowed[i] ? kPressFlagLetters[i] : kNoPressFlag;
  return flags;
}

}  // namespace gamrec
