#include "summary/header.h"

#include <array>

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

constexpr std::array kLevels{
    Level{"Any", "A"},    Level{"Advanced", "D"}, Level{"Novice", "N"},
    Level{"Expert", "E"}, Level{"Amateur", "M"},  Level{"Intermediate", "T"},
};

constexpr std::array<std::string_view, 3> kFakePartialSentences{
    "Partial may be Faked.", "Partial Fakes Broadcast.", "Partial always Fakes Broadcast."};

}  // namespace

void summaryHeadingTest(PassContext& pass) {
  // Assigned where it stands: a heading that names the game already named
  // costs no allocation.
  pass.record.judgeGameName.assign(headingGameNameOf(pass.field));
}

void fullNameTest(PassContext& pass) {
  GameRecord& r = pass.record;
  r.fullName.assign(trimmedFrom(pass.field, 10));
}

void irregularTest(PassContext& pass) {
  GameRecord& r = pass.record;
  assignUpper(r.irregularText, trimmedFrom(pass.field, 11));
}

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
  if (numericValue(candidate) > 0) {
    Printer out(pass.screen);
    r.epNumber = candidate;
    out.endLine();
    out.line({"EP Number: ", r.epNumber});
  }
}

void epHashTest(PassContext& pass) {
  GameRecord& r = pass.record;
  r.epNumber.assign(withoutFinalStop(trimmedFrom(pass.field, 7)));
}

void epColonTest(PassContext& pass) {
  GameRecord& r = pass.record;
  r.epNumber.assign(withoutFinalStop(trimmedFrom(pass.field, 4)));
}

void aolTest(PassContext& pass) {
  GameRecord& r = pass.record;
  r.epNumber = dropFinalStop("AOL " + trim(fromChar(pass.field, 5)));
}

void gunboatTest(PassContext& pass) {
  GameRecord& r = pass.record;
  r.gameKind = startsWith(pass.field, "Gunboat") ? "B" : "A";
}

void tournamentTest(PassContext& pass) {
  GameRecord& r = pass.record;
  r.tournament = 1;
}

void flagsTest(PassContext& pass) {
  GameRecord& r = pass.record;
  const std::string_view value = trimmedFrom(pass.field, 7);
  if (equalsAnyCase(value, "NMR") || equalsAnyCase(value, "NMR.")) r.setFlag('A', 1);
}

void pressTest(PassContext& pass) {
  GameRecord& r = pass.record;
  if (midOf(pass.field, 10, 4) == "None") {
    r.whitePress = 0;
    r.partialPress = 0;
    if (r.gameKind == "B") r.gameKind = "C";
    return;
  }
  const std::string_view value = trimmedFrom(pass.field, 7);
  if (value == "Grey" || value == "Grey.") {
    r.whitePress = 0;
    r.greyPress = 1;
  } else if (value == "Grey/White" || value == "White/Grey" || value == "Grey/White." ||
             value == "White/Grey.") {
    r.greyPress = 1;
  }
}

void noPartialTest(PassContext& pass) { pass.record.partialPress = 0; }

void fakePartialTest(PassContext& pass) {
  GameRecord& r = pass.record;
  for (std::string_view sentence : kFakePartialSentences)
    if (pass.field == sentence) r.fakePartial = 1;
}

void winningCentresTest(PassContext& pass) {
  GameRecord& r = pass.record;
  r.winningCentres = numericValue(trimmedFrom(pass.field, 17));
}

void shortNumberTest(PassContext& pass) {
  GameRecord& r = pass.record;
  // The value stands after the keyword's colon.
  r.bncNumber.assign(trimmedFrom(pass.rest, 1));
}

void millerTest(PassContext& pass) {
  GameRecord& r = pass.record;
  r.bncNumber.assign(trimmedFrom(pass.field, 15));
}

void boardmanTest(PassContext& pass) {
  GameRecord& r = pass.record;
  r.bncNumber.assign(trimmedFrom(pass.field, 17));
}

void accessTest(PassContext& pass) {
  GameRecord& r = pass.record;
  const std::string_view value = trimmedFrom(pass.field, 8);
  if (startsWithAnyCase(value, "SAME-SIT"))
    r.setFlag('D', 1);
  else if (startsWithAnyCase(value, "ANY-SITE"))
    r.setFlag('E', 1);
}

void levelTest(PassContext& pass) {
  GameRecord& r = pass.record;
  r.levelText.assign(withoutFinalStop(trimmedFrom(pass.field, 7)));
}

void pointsTest(PassContext& pass) {
  GameRecord& r = pass.record;
  r.pointsText.assign(trimmedFrom(pass.field, 8));
  r.presetPoints = "1";
}

std::string levelCodeFor(const std::string& levelText) {
  for (const Level& level : kLevels)
    if (levelText == level.text) return std::string(level.code);
  return " ";
}

std::string pressFlagsText(const GameRecord& record) {
  std::string flags = "----";
  if (record.whitePress != 0) overwrite(flags, 1, 'W');
  if (record.greyPress != 0) overwrite(flags, 2, 'G');
  if (record.partialPress != 0) overwrite(flags, 3, 'P');
  if (record.fakePartial != 0) overwrite(flags, 4, 'F');
  return flags;
}

}  // namespace gamrec
