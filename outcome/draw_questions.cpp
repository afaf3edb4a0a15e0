/*
 * Brings a game's result to one form, participant initials, ABA or nothing, and asks the operator
 * where it is missing. resolveResult must run first: it turns a draw list into initials and may
 * leave the result empty, which makes askDrawQuestions ask for it. That function then works
 * through the keywords and sets participantsGiven, which initialsNoPowerHas reads. The state
 * passes between them in the GameRecord.
 */
#include "outcome/draw_questions.h"

#include "reader/readers.h"
#include "record/forms.h"
#include "record/irregular.h"
#include "textio/number_text.h"
#include "textio/printer.h"
#include "textio/prompt.h"
#include "textio/text.h"
#include "varparm/variant_params.h"

namespace gamrec {

namespace {

constexpr std::string_view kNotInDatabase = "A country in the list of draws is not in the database";

// The answers that are no participants.
constexpr std::string_view kAbandoned = "ABA", kNmr = "NMR", kNoPoints = "NPA";

// What stands among the participants for a list of names that cannot be made
// initials: it names no power, so the operator is asked.
constexpr std::string_view kUnreadList = "drawlist";

// Reads a follow-up draw result after an NMR or NPA keyword.
void followUp(GameRecord& r, Screen& screen, Console& console, std::string_view prompt,
              std::string_view shown) {
  Printer out(screen);
  // Drops the three-letter keyword and keeps what follows, so "NMR EFG" becomes "EFG" and no
  // question is asked.
  r.result = trimLeft(fromChar(r.result, 4));
  out.endLine();
  if (r.result.empty()) r.result = upper(askField(screen, console, prompt));
  out.line({shown, r.result});
}

}  // namespace

bool isKeywordResult(const std::string& result) {
  const std::string head = upper(left(result, 3));
  return head == kAbandoned || head == kNmr || head == kNoPoints || head == kWinKeyword;
}

void resolveResult(GameRecord& r, Screen& screen) {
  Printer out(screen);
  if (r.resultKind == ResultKind::kDrawList) {
    if (r.variablePowerNames) {
      out.line({"BUG: Can't handle parsing draws and concessions for games with variable"});
      out.line({"     power names."});
      out.endLine();
      r.result = kUnreadList;
    } else {
      std::string initials;
      bool unknown = false;
      for (long k = 1; k <= r.drawCount; ++k) {
        const std::string& name = r.drawList.at(k);
        const std::string initial = r.powerInitial.at(powerByName(r, name));
        if (initial.empty() && !name.empty()) {
          out.line({kNotInDatabase});
          out.line({name});
          unknown = true;
        }
        initials += initial;
      }
      // A list naming an unknown power is not trusted: the operator gives the result.
      r.result = unknown ? "" : initials;
    }
  }

  // A single character is left alone because examinePower reads it as a sole winner; keywords must
  // stay unsorted for askDrawQuestions.
  if (r.result.size() > 1 && !isKeywordResult(r.result)) {
    const std::string letters = upper(r.result);
    std::string sorted;
    // Walking the powers in number order does the sorting and drops repeats and strange letters:
    // "GFE" gives "EFG", "EEF" gives "EF".
    for (long j = 1; j <= r.powerCount; ++j) {
      const std::string& initial = r.powerInitial.at(j);
      if (!initial.empty() && find(letters, initial) > 0) sorted += initial;
    }
    r.result = sorted;
    if (letters.size() != sorted.size()) {
      out.line({kNotInDatabase});
      out.item(letters);
      out.zone();
      out.item(sorted);
      out.endLine();
    }
  }
}

std::string initialsNoPowerHas(const GameRecord& r) {
  if (!r.participantsGiven) return "";
  std::string unknown;
  for (char c : r.result) {
    // find and powerByInitial give 0 for no match, so a letter is added only when first met:
    // "XYZX" gives "XYZ".
    const std::string letter(1, c);
    if (c != ' ' && find(unknown, letter) == 0 && powerByInitial(r, letter) == 0) unknown += c;
  }
  return unknown;
}

void askDrawQuestions(GameRecord& r, Screen& screen, Console& console) {
  Printer out(screen);
  out.endLine();
  if (!r.result.empty()) {
    out.line({"Draw: ", r.result});
  } else {
    out.line({"Please enter the win/draw participants (eg EFG) (RETURN for none)"});
    out.line({"or ABA for abandoned game, NMR for excessive NMR games or NPA for"});
    r.result = upper(askField(screen, console, "game where no points were awarded:"));
  }

  r.participantsGiven = false;
  // Each follow-up replaces the result, which may again be a keyword, so the tests start over:
  // "NPA", then "NMR", then "EF" ends with participants.
  for (;;) {
    const std::string head = left(r.result, 3);
    if (head == kAbandoned) {
      r.setFlag(irregular::kAbandonedGame, true);
      break;
    }
    if (head == kNmr) {
      r.setFlag(irregular::kNmrSignificant, true);
      followUp(r, screen, console,
               "What was the NMR draw result (RETURN for none): ", "NMR Draw Result: ");
    } else if (head == kNoPoints) {
      followUp(r, screen, console,
               "What was the NPA draw result (RETURN for none): ", "NPA Draw Result: ");
    } else if (head == kWinKeyword) {
      // Cleared so that examinePower can find the winner by centre count, which it does only for
      // results of at most one character.
      r.result = "";
      break;
    } else if (r.result.empty()) {
      break;
    } else {
      r.participantsGiven = true;
      break;
    }
  }

  if (r.presetPoints == kPresetPoints) {
    out.endLine();
    out.line({"This game has preset points:"});
    for (long p = 1; p <= r.powerCount; ++p) {
      // Slots are six columns wide and the first column is skipped: power 1 reads columns 2 to 6,
      // power 2 columns 8 to 12.
      r.powerPoints[p] = numericValue(mid(r.pointsText, 6 * p - 4, 5));
      out.item(r.powerName.at(p));
      out.zone();
      out.item(twoDecimal(r.powerPoints.at(p)));
      out.endLine();
    }
  }

  out.endLine();
  out.line({"Variant: ", r.variantName});
  if (r.unratedVariant) r.setFlag(irregular::kNotWorthRating, true);
  r.victoryCentresOverridden = false;
  if (r.winningCentres > 0) {
    // The variant's own count is saved before it is overwritten, since buildResultSentence
    // compares the two.
    r.variantVictoryCentres = r.victoryCentres;
    r.victoryCentres = r.winningCentres;
    r.victoryCentresOverridden = true;
  }
  out.endLine();
}

}  // namespace gamrec
