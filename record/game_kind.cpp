/*
 * Answers both questions about a game kind from one table, searched by letter; a letter outside it
 * is its own tournament form and has nothing to show.
 */
#include "record/game_kind.h"

#include <array>

namespace gamrec {

namespace {

struct GameKind {
  std::string_view letter;
  std::string_view tournamentForm;  // "" for a kind that is one
  std::optional<std::string_view> shown;
};

constexpr std::array kGameKinds{
    GameKind{kOrdinaryGame, "D", ""},
    GameKind{kPressGunboat, "E", "Press Gunboat"},
    GameKind{kNonPressGunboat, "F", "Non-Press Gunboat"},
    GameKind{kPartialPressGunboat, "H", "Partial-Press Gunboat"},
    GameKind{"D", "", std::nullopt},
    GameKind{"E", "", std::nullopt},
    GameKind{"F", "", "Non-Press Gunboat Tournament"},
    GameKind{"H", "", std::nullopt},
};

// Null when no row has the letter; otherwise a pointer into the constant table, valid for the
// whole run.
const GameKind* kindOf(std::string_view letter) {
  for (const GameKind& kind : kGameKinds)
    if (kind.letter == letter) return &kind;
  return nullptr;
}

}  // namespace

std::string_view tournamentKind(std::string_view kind) {
  const GameKind* known = kindOf(kind);
  // Where `kind` itself comes back, the view still points at the caller's text and lives no longer
  // than that.
  return known && !known->tournamentForm.empty() ? known->tournamentForm : kind;
}

std::optional<std::string_view> kindShown(std::string_view kind) {
  const GameKind* known = kindOf(kind);
  return known ? known->shown : std::nullopt;
}

}  // namespace gamrec
