/*
 * Checks the variant lookup first on bare names, then through a whole first pass over short
 * summaries. The direct cases cover plain keys, qualified keys and near misses. The pass cases add
 * what the lookup cannot show: where the name starts in its field, which of several variant lines
 * counts, and how later fields set the game kind and tournament flag.
 */
#include "summary/variant_name.h"

#include <gtest/gtest.h>

#include "summary/pass_test_support.h"

namespace gamrec {
namespace {

// Covers the keys that need no qualifier; those with one are in the next test. A new plain row in
// the table needs a name here. Most names run past four characters, which shows that the rest is
// ignored: "Loeb9" still gives cn013A.
TEST(VariantCodeFor, EveryKey) {
  const struct {
    const char* name;
    const char* code;
  } cases[] = {
      {"Standard", "aa000A"},    {"Li-Duh", "aa000B"},      {"Juggernaut", "ab000A"},
      {"Payola", "ab000B"},      {"Adjacent", "ab000C"},    {"Hive", "ab000D"},
      {"5x5.", "ab000E"},        {"Normandy", "ab000F"},    {"Trust", "ab000G"},
      {"Spy Game", "ab000H"},    {"Wide Seas", "ab000I"},   {"Missed", "ab000J"},
      {"Transform", "ab000K"},   {"Hundred", "ab000L"},     {"Proxy", "ab000M"},
      {"Capital", "ab000N"},     {"Aberration", "ca001A"},  {"Root", "cb060B"},
      {"Milan", "cm004A"},       {"Loeb9", "cn013A"},       {"Asia", "ea000A"},
      {"Colonial", "ea004A"},    {"Machiavelli", "pw002A"}, {"Modern", "qp000A"},
      {"Fleet Rome", "rb041A"},  {"1897", "rb078B"},        {"Crowded", "rb084A"},
      {"Goofy", "rb103A"},       {"Artemis", "rd027A"},     {"Ww1.", "rf005A"},
      {"Four-Player", "rf007A"}, {"4-Man", "rf007A"},       {"Five-Player", "rf008A"},
      {"Six-Player", "rf009A"},  {"Sham", "rh012A"},        {"Chaos", "rh013A"},
      {"Iona", "rh013B"},        {"Half", "rh014A"},        {"ICFO", "rm080A"},
      {"Nuclear", "rn039A"},     {"Intimate", "rx003A"},    {"Flooded", "ru009A"},
      {"Necromancer", "ts030A"}, {"Chromatic", "ug016A"},   {"Youngstown", "xm023A"},
      {"Duplex", "xm023B"},      {"Sundown", "ud003A"},     {"Pure", "vb010A"},
  };
  // The name is printed on failure, and EXPECT lets the remaining rows run, so one run shows every
  // broken key.
  for (const auto& c : cases) EXPECT_EQ(variantCodeFor(c.name), c.code) << c.name;
}

// Shows both outcomes when no qualifier fits: "1898" and "Brit" fall back to a default row, "Shif"
// gives nothing. "British Isles" reads "ISLE" at characters 9 to 12, so it ends at the default
// vj011A.
TEST(VariantCodeFor, QualifiedNames) {
  const struct {
    const char* name;
    const char* code;
  } cases[] = {
      // 1898: characters 6 to 9, upper-cased.
      {"1898 Five", "rb078C"},
      {"1898 five", "rb078C"},
      {"1898 Six Player", "rb078D"},
      {"1898 Six", "rb078A"},  // the qualifier is "SIX" without the blank that "SIX " needs
      {"1898 Payola", "rb078E"},
      {"1898", "rb078A"},
      {"1898 Standard", "rb078A"},
      // Shift: characters 7 to 10; no default.
      {"Shift Left", "rb095A"},
      {"Shift left", "rb095A"},
      {"Shift Right", "rb095B"},
      {"Shift Up", ""},
      {"Shift", ""},
      // Britain: characters 9 to 12.
      {"Britain Trust", "vj011B"},
      {"Britain trusted", "vj011B"},
      {"Britain", "vj011A"},
      {"British Isles", "vj011A"},
  };
  for (const auto& c : cases) EXPECT_EQ(variantCodeFor(c.name), c.code) << c.name;
}

// Near misses that must stay unrecognised: wrong case, a leading blank, fewer than four
// characters, or a different fourth character, as in "Six Player" where the key is "Six-".
TEST(VariantCodeFor, KeysAreExact) {
  const char* names[] = {
      "standard", "STANDARD",   " Standard",   "",    "Sta",   "Spy",  "Spy-Game", "5x5",
      "Ww1",      "Six Player", "four-Player", "Tru", "trust", "TRUS", "FIVE",     "Mystery",
  };
  for (const char* name : names) EXPECT_EQ(variantCodeFor(name), "") << name;
}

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
