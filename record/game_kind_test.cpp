#include "record/game_kind.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace gamrec {
namespace {

TEST(GameKind, TournamentFormsAndWhatTheReviewShows) {
  const struct {
    std::string_view kind;
    std::string_view tournament;
    std::optional<std::string_view> shown;
  } cases[] = {
      {"A", "D", ""},
      {"B", "E", "Press Gunboat"},
      {"C", "F", "Non-Press Gunboat"},
      {"G", "H", "Partial-Press Gunboat"},
      // The tournament forms stay; only F is shown.
      {"D", "D", std::nullopt},
      {"E", "E", std::nullopt},
      {"F", "F", "Non-Press Gunboat Tournament"},
      {"H", "H", std::nullopt},
      // A kind left open, or none at all, is no kind of the table.
      {" ", " ", std::nullopt},
      {"", "", std::nullopt},
      {"a", "a", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(tournamentKind(c.kind), c.tournament) << '"' << c.kind << '"';
    EXPECT_EQ(kindShown(c.kind), c.shown) << '"' << c.kind << '"';
  }
}

}  // namespace
}  // namespace gamrec
