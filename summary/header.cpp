#include "summary/header.h"

#include <array>

#include "record/irregular.h"
#include "summary/heading.h"
#include "textio/number_text.h"
#include "textio/printer.h"
#include "textio/text.h"

namespace gamrec {

namespace {

constexpr std::string_view kHeading = "Summary of game";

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
  GameRecord& r = pass.record;
  if (startsWith(r.summaryItem, kHeading)) r.judgeGameName = headingGameName(r.summaryItem);
}

void fullNameTest(PassContext& pass) {
  GameRecord& r = pass.record;
  if (startsWith(r.summaryItem, "Fullname:")) r.fullName = trim(fromChar(r.summaryItem, 10));
}

void irregularTest(PassContext& pass) {
  GameRecord& r = pass.record;
  if (startsWith(r.summaryItem, "Irregular:"))
    r.irregularText = upper(trim(fromChar(r.summaryItem, 11)));
}

void irregularFlagsTest(PassContext& pass) {
  lettersToFlags(pass.record, pass.record.irregularText);
}

void headingEpNumberTest(PassContext& pass) {
  GameRecord& r = pass.record;
  const std::string& f = r.summaryItem;
  if (!r.epNumber.empty() || !startsWith(f, kHeading)) return;
  long i = find(f, "EP");
  if (i == 0) return;
  // The number follows the character after "EP"; a closing parenthesis ends it.
  std::string candidate = mid(f, i + 3, 6);
  if (size_t close = candidate.find(')'); close != std::string::npos) candidate.resize(close);
  if (numericValue(candidate) > 0) {
    beforeShowing(pass);
    r.epNumber = candidate;
    Printer out(pass.screen);
    out.endLine();
    out.line({"EP Number: ", r.epNumber});
  }
}

void epHashTest(PassContext& pass) {
  GameRecord& r = pass.record;
  if (r.epNumber.empty() && startsWith(r.summaryItem, "EP#"))
    r.epNumber = dropFinalStop(trim(fromChar(r.summaryItem, 7)));
}

void epColonTest(PassContext& pass) {
  GameRecord& r = pass.record;
  if (r.epNumber.empty() && startsWith(r.summaryItem, "EP:"))
    r.epNumber = dropFinalStop(trim(fromChar(r.summaryItem, 4)));
}

void aolTest(PassContext& pass) {
  GameRecord& r = pass.record;
  if (r.epNumber.empty() && startsWith(r.summaryItem, "AOL"))
    r.epNumber = dropFinalStop("AOL " + trim(fromChar(r.summaryItem, 5)));
}

void gunboatTest(PassContext& pass) {
  GameRecord& r = pass.record;
  if (r.afterVariant == 1 && r.gameKind.empty())
    r.gameKind = startsWith(r.summaryItem, "Gunboat") ? "B" : "A";
}

void tournamentTest(PassContext& pass) {
  GameRecord& r = pass.record;
  if (r.afterVariant == 1 && r.tournament == 0 && startsWith(r.summaryItem, "Tournament"))
    r.tournament = 1;
}

void flagsTest(PassContext& pass) {
  GameRecord& r = pass.record;
  if (!startsWith(r.summaryItem, "Flags:")) return;
  const std::string value = upper(trim(fromChar(r.summaryItem, 7)));
  if (value == "NMR" || value == "NMR.") r.setFlag('A', 1);
}

void pressTest(PassContext& pass) {
  GameRecord& r = pass.record;
  if (!startsWith(r.summaryItem, "Press:")) return;
  if (mid(r.summaryItem, 10, 4) == "None") {
    r.whitePress = 0;
    r.partialPress = 0;
    if (r.gameKind == "B") r.gameKind = "C";
    return;
  }
  const std::string value = trim(fromChar(r.summaryItem, 7));
  if (value == "Grey" || value == "Grey.") {
    r.whitePress = 0;
    r.greyPress = 1;
  } else if (value == "Grey/White" || value == "White/Grey" || value == "Grey/White." ||
             value == "White/Grey.") {
    r.greyPress = 1;
  }
}

void noPartialTest(PassContext& pass) {
  if (startsWith(pass.record.summaryItem, "No Partial")) pass.record.partialPress = 0;
}

void fakePartialTest(PassContext& pass) {
  GameRecord& r = pass.record;
  if (!startsWith(r.summaryItem, "Partial")) return;
  for (std::string_view sentence : kFakePartialSentences)
    if (r.summaryItem == sentence) r.fakePartial = 1;
}

void winningCentresTest(PassContext& pass) {
  GameRecord& r = pass.record;
  if (startsWith(r.summaryItem, "Winning Cent"))
    r.winningCentres = numericValue(fromChar(r.summaryItem, 17));
}

void shortNumberTest(PassContext& pass) {
  GameRecord& r = pass.record;
  const std::string& f = r.summaryItem;
  // The value stands after the keyword's colon.
  if (startsWith(f, "BNC:") || startsWith(f, "MNC:"))
    r.bncNumber = trim(fromChar(f, 5));
  else if (startsWith(f, "MN:") || startsWith(f, "BN:"))
    r.bncNumber = trim(fromChar(f, 4));
}

void millerTest(PassContext& pass) {
  GameRecord& r = pass.record;
  if (startsWith(r.summaryItem, "Miller")) r.bncNumber = trim(fromChar(r.summaryItem, 15));
}

void boardmanTest(PassContext& pass) {
  GameRecord& r = pass.record;
  if (startsWith(r.summaryItem, "Boardman")) r.bncNumber = trim(fromChar(r.summaryItem, 17));
}

void accessTest(PassContext& pass) {
  GameRecord& r = pass.record;
  if (r.flag('F') != 0 || !startsWith(r.summaryItem, "Access:")) return;
  const std::string value = left(trim(upper(fromChar(r.summaryItem, 8))), 8);
  if (value == "SAME-SIT")
    r.setFlag('D', 1);
  else if (value == "ANY-SITE")
    r.setFlag('E', 1);
}

void levelTest(PassContext& pass) {
  GameRecord& r = pass.record;
  if (startsWith(r.summaryItem, "Level:"))
    r.levelText = dropFinalStop(trim(fromChar(r.summaryItem, 7)));
}

void pointsTest(PassContext& pass) {
  GameRecord& r = pass.record;
  if (!startsWith(r.summaryItem, "Points:")) return;
  r.pointsText = trim(fromChar(r.summaryItem, 8));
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
