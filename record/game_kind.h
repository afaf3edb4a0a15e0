// The kinds of game, one letter each as the record files it: an ordinary game
// or a gunboat game of some press, each in an ordinary and a tournament form.
#pragma once

#include <optional>
#include <string_view>

namespace gamrec {

// The kinds the first pass tells apart.
inline constexpr std::string_view kOrdinaryGame = "A";
inline constexpr std::string_view kPressGunboat = "B";
inline constexpr std::string_view kNonPressGunboat = "C";
inline constexpr std::string_view kPartialPressGunboat = "G";
// A kind that nothing told, filed as one blank so that the columns stay.
inline constexpr std::string_view kNoGameKind = " ";

// The tournament form of `kind` (D, E, F and H for A, B, C and G); any other
// kind as it is.
std::string_view tournamentKind(std::string_view kind);

// What the review shows after the variant's name for `kind`, which ends the
// line ("" for an ordinary game); none for a kind that leaves the line open.
std::optional<std::string_view> kindShown(std::string_view kind);

}  // namespace gamrec
