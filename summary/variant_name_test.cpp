#include "summary/variant_name.h"

#include <gtest/gtest.h>

#include "summary/pass_test_support.h"

namespace gamrec {
namespace {

// "Variant:" fills characters 1 to 8, so a name written straight after it loses its first letter,
// and a second blank becomes part of the name.
TEST(VariantTest, FieldForms) {
  const struct {
    const char* summary;
    const char* code;
    const char* text;  // variantText: the field from character 10, as it stands
  } cases[] = {
      {"Variant: Standard\n", "aa000A", "Standard"},
      {"Variant: 1898 Six Player\n", "rb078D", "1898 Six Player"},
      {"Variant: Standard, Gunboat\n", "aa000A", "Standard"},
      {"Variant: standard\n", "", "standard"},
      // The name always starts at character 10.
      {"Variant:Standard\n", "", "tandard"},
      {"Variant:  Standard\n", "", " Standard"},
      {"variant: Standard\n", "", ""},
      // A recognised variant ends the search; an unrecognised one does not.
      {"Variant: Standard\nVariant: Chaos\n", "aa000A", "Standard"},
      {"Variant: Mystery\nVariant: Chaos\n", "rh013A", "Chaos"},
      {"Variant: Shift Up\nVariant: Shift Right\n", "rb095B", "Shift Right"},
  };
  for (const auto& c : cases) {
    // Each case starts from a fresh record, so nothing carries over from the case before.
    const GameRecord r = firstPassOver(c.summary).record;
    EXPECT_EQ(r.variantCode, c.code) << c.summary;
    EXPECT_EQ(r.variantText, c.text) << c.summary;
  }
}

// The field right after a recognised variant's field tells the game kind
// ("Gunboat" or anything else), and a later field may tell tournament play.
TEST(VariantTest, TheFieldsAfterTheVariantTellKindAndTournament) {
  // An empty line counts as a field: the second newline in the second case is enough to make the
  // kind "A".
  const struct {
    const char* summary;
    const char* kind;
    int tournament;
  } cases[] = {
      {"Variant: Standard\n", "", 0},  // nothing came after the variant field
      {"Variant: Standard\n\n", "A", 0},
      {"Variant: Standard, Gunboat\n", "B", 0},
      {"Variant: Standard, Tournament\n", "A", 1},
      {"Variant: Standard, Gunboat\nx\nTournament play\n", "B", 1},
      {"Variant: Mystery, Gunboat, Tournament\n", "", 0},  // not a variant: nothing follows it
      {"Tournament\nVariant: Standard\n", "", 0},
  };
  for (const auto& c : cases) {
    // The pass is left unfinished here, so a kind that was never decided still shows as "".
    const GameRecord r = firstPassOver(c.summary).record;
    EXPECT_EQ(r.gameKind, c.kind) << c.summary;
    EXPECT_EQ(r.tournament, c.tournament) << c.summary;
  }
}

}  // namespace
}  // namespace gamrec
