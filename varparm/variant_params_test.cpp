/*
 * Checks the variant table through the public functions. The name tests pin which code a spelling
 * gives. The parameter tests fill a new record from a code, flatten it into a Parameters value and
 * compare that, field by field, with an expectation written out by hand. The expectation starts
 * from the standard game and small builders alter it, so a case states just what differs. The last
 * tests cover chart marks, the number of positions and the lookup of powers.
 */
#include "varparm/variant_params.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "record/game_record.h"

namespace gamrec {
namespace {

// Only the first four characters decide, so a name may go on in whatever way: "Loeb9" is found
// through "Loeb". The keys that have a qualifier in some row, 1898, Shif and Brit, are left to the
// next test.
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
  // The name is added to the message because the loop would otherwise not tell which case failed.
  for (const auto& c : cases) EXPECT_EQ(variantCodeFor(c.name), c.code) << c.name;
}

// A matching qualifier wins; otherwise the name falls to the row with the bare key, if there is
// one. "British Isles" has "ISLE" from position 9, not "TRUS", and so gets vj011A. "Britain
// trusted" matches, because only four characters are taken.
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

// Near misses give no code: " Standard" yields the key " Sta", "Spy-Game" has a hyphen where the
// key has a blank, and "Six Player" a blank where the key has a hyphen. "FIVE" is a qualifier and
// finds nothing without "1898" before it.
TEST(VariantCodeFor, KeysAreExact) {
  const char* names[] = {
      "standard", "STANDARD",   " Standard",   "",    "Sta",   "Spy",  "Spy-Game", "5x5",
      "Ww1",      "Six Player", "four-Player", "Tru", "trust", "TRUS", "FIVE",     "Mystery",
  };
  for (const char* name : names) EXPECT_EQ(variantCodeFor(name), "") << name;
}

// Written out again because the default names in variant_params.cpp stand in an unnamed namespace
// and cannot be reached from here. A default changed there must be changed here too.
const char* const kStandardNames = "Austria/England/France/Germany/Italy/Russia/Turkey";

// Every parameter a variant gets. `names` joins powerName(1..powerCount) with
// "/", `initials` the initials of those powers; variants whose names change from
// game to game have all of them empty.
struct Parameters {
  // The initial values repeat the defaults of setVariantParameters, so a builder sets only what a
  // variant changes.
  float startYear = 1900;
  long powerCount = 7;
  long centreCount = 34, centresFirstLine = 34, centreColumnStep = 2, firstCentreColumn = 6;
  float victoryCentres = 18;
  int secondPowerMode = 0, variablePowerNames = 0;
  float yearStep = 1;
  int unratedVariant = 0;
  std::string names = kStandardNames;
  std::string initials = "AEFGIRT";
};

// Reads powers 1 to powerCount only, so default names left beyond that do not show. Three powers
// with blank names give "//", the separators alone, which is the form that variable() builds.
Parameters parametersOf(const GameRecord& r) {
  Parameters p;
  p.startYear = r.startYear;
  p.powerCount = r.powerCount;
  p.centreCount = r.centreCount;
  p.centresFirstLine = r.centresFirstLine;
  p.centreColumnStep = r.centreColumnStep;
  p.firstCentreColumn = r.firstCentreColumn;
  p.victoryCentres = r.victoryCentres;
  p.secondPowerMode = r.secondPowerMode;
  p.variablePowerNames = r.variablePowerNames;
  p.yearStep = r.yearStep;
  p.unratedVariant = r.unratedVariant;
  // Both members start with the standard values and are built by appending, so they must be
  // emptied first.
  p.names.clear();
  p.initials.clear();
  for (long k = 1; k <= r.powerCount; ++k) {
    p.names += (k > 1 ? "/" : "") + r.powerName.at(k);
    p.initials += r.powerInitial.at(k);
  }
  return p;
}

// One check per field, so that a failure names the field. EXPECT goes on after a failure and shows
// all differences in one run.
void expectParameters(const Parameters& got, const Parameters& want) {
  EXPECT_EQ(got.startYear, want.startYear);
  EXPECT_EQ(got.powerCount, want.powerCount);
  EXPECT_EQ(got.centreCount, want.centreCount);
  EXPECT_EQ(got.centresFirstLine, want.centresFirstLine);
  EXPECT_EQ(got.centreColumnStep, want.centreColumnStep);
  EXPECT_EQ(got.firstCentreColumn, want.firstCentreColumn);
  EXPECT_EQ(got.victoryCentres, want.victoryCentres);
  EXPECT_EQ(got.secondPowerMode, want.secondPowerMode);
  EXPECT_EQ(got.variablePowerNames, want.variablePowerNames);
  EXPECT_EQ(got.yearStep, want.yearStep);
  EXPECT_EQ(got.unratedVariant, want.unratedVariant);
  EXPECT_EQ(got.names, want.names);
  EXPECT_EQ(got.initials, want.initials);
}

// Makes a new record each time, because setVariantParameters fills in only empty initials and
// those of an earlier variant would stay. The empty list of variants leaves the display name
// empty.
GameRecord recordFor(const std::string& code) {
  GameRecord r;
  r.variantCode = code;
  setVariantParameters(r, {});
  return r;
}

// Builders for the table below: each starts from the defaults.
Parameters standard() { return {}; }
// Keeps the seven standard names and initials. For another number of powers the result must go
// through named() or variable(), or the names would not fit the count.
Parameters board(float start, long powers, long centres, long firstLine, float victory) {
  Parameters p;
  p.startYear = start;
  p.powerCount = powers;
  p.centreCount = centres;
  p.centresFirstLine = firstLine;
  p.victoryCentres = victory;
  return p;
}
// Takes and returns a value, so that builders can be nested in one expression. The initials stand
// in power order, one character for each name.
Parameters named(Parameters p, std::string names, std::string initials) {
  p.names = std::move(names);
  p.initials = std::move(initials);
  return p;
}
Parameters powers(long count, std::string names, std::string initials) {
  Parameters p;
  p.powerCount = count;
  return named(p, std::move(names), std::move(initials));
}
// Names that change from game to game: every name and initial empty.
Parameters variable(Parameters p) {
  // Must be applied after the power count is set, as the separators are built from it: 4 powers
  // give "///". The count must be at least 1, since 0 would turn the length -1 into a huge size.
  p.variablePowerNames = 1;
  p.names = std::string(static_cast<size_t>(p.powerCount - 1), '/');
  p.initials = "";
  return p;
}
// Leaves all seven names in place, so it serves only inside variable(), which replaces them.
Parameters withCount(long count) {
  Parameters p;
  p.powerCount = count;
  return p;
}
Parameters startingIn(float year) {
  Parameters p;
  p.startYear = year;
  return p;
}
Parameters unrated() {
  Parameters p;
  p.unratedVariant = 1;
  return p;
}
Parameters secondPower(Parameters p, int mode) {
  p.secondPowerMode = mode;
  return p;
}

struct VariantCase {
  const char* variantText;  // the name on the "Variant:" line
  const char* code;
  Parameters parameters;
};

// One name for every key of the variant name table, so that every code it can
// give is checked against the parameter table.
const VariantCase kVariants[] = {
    {"Standard", "aa000A", standard()},
    {"Li-Dan", "aa000B", standard()},
    {"Juggernaut", "ab000A", variable(secondPower(standard(), 2))},
    {"Payola", "ab000B", standard()},
    {"Adjacency", "ab000C", standard()},
    {"Hive", "ab000D", board(1900, 7, 7, 7, 4)},
    {"5x5.", "ab000E", powers(5, "England/France/Italy/Russia/Turkey", "EFIRT")},
    {"Normal", "ab000F", standard()},
    {"Trust", "ab000G", standard()},
    {"Spy Game", "ab000H", standard()},
    {"Wide", "ab000I", standard()},
    {"Missing", "ab000J", variable(standard())},
    {"Transform", "ab000K", standard()},
    {"Hundred", "ab000L", named(board(1425, 3, 17, 17, 9), "Burgundy/England/France", "BEF")},
    {"Proxy", "ab000M", standard()},
    {"Capitals", "ab000N", standard()},
    {"Aberration", "ca001A",
     named(board(1900, 9, 52, 36, 27),
           "Burgundy/Byzantium/Eire/Hungary/Israel/Poland/Sicily/Spain/Ukraine", "BZEHIPCSU")},
    {"Root", "cb060B",
     named(secondPower(board(1900, 14, 68, 36, 35), 1),
           "Austria1/England1/France1/Germany1/Italy1/Russia1/Turkey1/"
           "Austria2/England2/France2/Germany2/Italy2/Russia2/Turkey2",
           "AEFGIRT1234567")},
    {"Milan", "cm004A", standard()},
    {"Loeb9", "cn013A",
     named(board(1900, 9, 38, 36, 20),
           "Austria/England/France/Germany/Italy/Norway/Russia/Spain/Turkey", "AEFGINRST")},
    {"Asia", "ea000A",
     named(board(1900, 7, 40, 36, 21), "China/India/Indonesia/Japan/Persia/Russia/Siberia",
           "CNIJPRS")},
    {"Colonial", "ea004A",
     named(board(1900, 7, 58, 36, 30), "Britain/China/France/Holland/Japan/Russia/Turkey",
           "BCFHJRT")},
    {"Machiavelli", "pw002A",
     named(board(1453, 8, 44, 36, 23), "Austria/Florence/France/Milan/Naples/Papacy/Turkey/Venice",
           "ALFINPTV")},
    {"Modern", "qp000A",
     named(board(1994, 10, 64, 36, 33),
           "Britain/Egypt/France/Germany/Italy/Poland/Russia/Spain/Turkey/Ukraine", "BEFGIPRSTU")},
    {"Fleet Rome", "rb041A", standard()},
    {"1898 Five", "rb078C",
     named(board(1898, 5, 27, 27, 14), "Austria/England/France/Germany/Italy", "AEFGI")},
    {"1898 Six Player", "rb078D", startingIn(1898)},
    {"1898 Payola", "rb078E", startingIn(1898)},
    {"1898", "rb078A", startingIn(1898)},
    {"1897", "rb078B", startingIn(1897)},
    {"Crowded", "rb084A",
     named(board(1900, 11, 35, 35, 18),
           "Austria/Balkan/England/France/Germany/Italy/Lowland/Norway/Russia/Spain/Turkey",
           "ABEFGILNRST")},
    {"Shift Left", "rb095A", standard()},
    {"Shift Right", "rb095B", standard()},
    {"Goofy", "rb103A", unrated()},
    {"Arte", "rd027A", standard()},
    {"Ww1.", "rf005A", named(board(1913, 2, 34, 34, 24), "England/Germany", "EG")},
    {"Four-Player", "rf007A", variable(withCount(4))},
    {"4-Man", "rf007A", variable(withCount(4))},
    {"Five-Player", "rf008A", powers(5, "Austria/England/France/Germany/Russia", "AEFGR")},
    {"Six-Player", "rf009A", powers(6, "Austria/England/France/Germany/Russia/Turkey", "AEFGRT")},
    {"Sham", "rh012A", variable(standard())},
    {"Chaos", "rh013A",
     powers(34,
            "A-Ank/B-Bel/C-Ber/D-Bre/E-Bud/F-Bul/G-Con/H-Den/I-Edi/J-Gre/K-Hol/L-Kie/N-Lvp/"
            "P-Lon/Q-Mar/R-Mos/S-Mun/T-Nap/U-Nor/V-Par/W-Por/X-Rom/Y-Rum/Z-Ser/0-Sev/1-Smy/"
            "2-Spa/3-StP/4-Swe/5-Tri/6-Tun/7-Ven/8-Vie/9-War",
            "ABCDEFGHIJKLNPQRSTUVWXYZ0123456789")},
    {"Iona", "rh013B", variable(withCount(29))},
    {"Half Chaos", "rh014A",
     powers(17,
            "A-Ank/E-Bud/F-Bul/G-Con/J-Gre/R-Mos/T-Nap/X-Rom/Y-Rum/Z-Ser/0-Sev/1-Smy/3-StP/"
            "5-Tri/7-Ven/8-Vie/9-War",
            "AEFGJRTXYZ0135789")},
    {"ICFO", "rm080A", variable(withCount(34))},
    {"Nuclear", "rn039A", unrated()},
    {"Intimate", "rx003A", variable(board(1900, 7, 34, 34, 34))},
    {"Flood", "ru009A",
     [] {
       // No builder takes the chart columns, so a lambda called on the spot sets the two fields.
       Parameters p = named(board(1900, 4, 56, 56, 56), "France/Italy/Scand./Turkey", "FIST");
       p.centreColumnStep = 1;
       p.firstCentreColumn = 9;
       return p;
     }()},
    {"Necromancer", "ts030A",
     [] {
       // Elves and Sauron have the initials L and U because Easterlings and Saruman already take E
       // and S.
       Parameters p =
           named(board(2750, 8, 56, 56, 56),
                 "Dwarves/Easterlings/Gondor/Haradrim/Elves/Rohan/Saruman/Sauron", "DEGHLRSU");
       p.yearStep = 30;
       return p;
     }()},
    {"Chromatic", "ug016A",
     named(board(1900, 5, 21, 21, 11), "Yellow/Dark/Light/Red/Blue", "YDLRB")},
    {"Youngstown", "xm023A",
     named(board(1900, 10, 72, 36, 37),
           "Austria/China/England/France/Germany/India/Italy/Japan/Russia/Turkey", "ACEFGNIJRT")},
    {"Duplex Youngstown", "xm023B",
     named(secondPower(board(1900, 10, 72, 36, 37), 1),
           "Austria/China/England/France/Germany/India/Italy/Japan/Russia/Turkey", "ACEFGNIJRT")},
    {"Sundance", "ud003A", variable(board(1000, 34, 100, 100, 18))},
    {"Pure", "vb010A", board(1900, 7, 7, 7, 4)},
    {"Britain Trust", "vj011B", board(1900, 7, 37, 36, 19)},
    {"Britain", "vj011A", board(1900, 7, 37, 36, 19)},
};

// The parameters are looked up by the code written in the table, not by the result of
// variantCodeFor, so a wrong answer for the name cannot cause failures in the parameters as well.
TEST(VariantParameters, EveryRecognisedVariantGetsItsParameters) {
  for (const VariantCase& c : kVariants) {
    // A failure inside expectParameters is reported at a line there, so this trace is what tells
    // the variant.
    SCOPED_TRACE(std::string(c.variantText) + " -> " + c.code);
    EXPECT_EQ(variantCodeFor(c.variantText), c.code);
    EXPECT_TRUE(knownVariantCode(c.code));
    const GameRecord r = recordFor(c.code);
    expectParameters(parametersOf(r), c.parameters);
    EXPECT_EQ(r.variantName, "");  // the variant list is empty
  }
}

// Every power has a name and a one-character initial unless the names change
// from game to game, and no two initials of a variant are the same: the chart
// and the draw answers tell the powers apart by them.
TEST(VariantParameters, InitialsAreSingleAndDistinct) {
  for (const VariantCase& c : kVariants) {
    SCOPED_TRACE(c.code);
    const GameRecord r = recordFor(c.code);
    // Made anew for each variant, as initials need to differ only within one.
    std::set<std::string> seen;
    for (long p = 1; p <= r.powerCount; ++p) {
      if (r.variablePowerNames == 1) {
        EXPECT_EQ(r.powerName.at(p), "") << p;
        continue;
      }
      EXPECT_NE(r.powerName.at(p), "") << p;
      EXPECT_EQ(r.powerInitial.at(p).size(), 1u) << p;
      EXPECT_TRUE(seen.insert(r.powerInitial.at(p)).second) << "initial shared: " << p;
    }
  }
}

// The initials AEFGIRT are expected even without a row, because they are derived after the row
// step, not inside it. "ca001A " shows that a blank at the end is not trimmed.
TEST(VariantParameters, CodesWithoutARowKeepTheDefaults) {
  // An empty code (no variant recognised) and codes that differ from a row's
  // only in case or length.
  for (const char* code : {"", "AA000A", "ab000a", "ca001", "ca001A ", "zz999Z"}) {
    SCOPED_TRACE(code);
    EXPECT_FALSE(knownVariantCode(code));
    expectParameters(parametersOf(recordFor(code)), standard());
  }
}

TEST(VariantParameters, DisplayNameComesFromTheVariantList) {
  // Lists two codes only, so that ts030A has a row in the table of variants but no display name
  // here.
  const ReferenceList variants{{{"aa000A", "Standard"}, {"ca001A", "Aberration"}}};
  GameRecord r;

  const struct {
    const char* code;
    const char* name;
  } cases[] = {
      {"ca001A", "Aberration"},
      {"aa000A", "Standard"},
      {"ts030A", ""},  // a known variant missing from the list
      {"", ""},
  };
  for (const auto& c : cases) {
    // A copy for each case, so that nothing of one variant is left for the next.
    GameRecord game = r;
    game.variantCode = c.code;
    setVariantParameters(game, variants);
    EXPECT_EQ(game.variantName, c.name) << c.code;
  }
  // Missing from the list, the variant still gets its own parameters.
  GameRecord game = r;
  // Since the defaults are 1900 and 1, the values 2750 and 30 can come only from the variant's own
  // row.
  game.variantCode = "ts030A";
  setVariantParameters(game, variants);
  EXPECT_EQ(game.startYear, 2750);
  EXPECT_EQ(game.yearStep, 30);
}

}  // namespace
}  // namespace gamrec

namespace gamrec {
namespace {

// An empty mark gives false for rn039A, where a mark must be one character long, but true for
// rx003A, whose flag is tested before the length.
TEST(VariantChart, IgnoredMarksAndCityHeading) {
  const struct {
    const char* code;
    const char* mark;
    bool ignored;
  } cases[] = {
      {"rn039A", "N", true},  {"rn039A", "-", false}, {"rn039A", "", false},
      {"ru009A", "-", true},  {"ru009A", "N", false}, {"ru009A", "--", false},
      {"rx003A", "N", true},  {"rx003A", "?", true},  {"rx003A", "", true},
      {"aa000A", "N", false}, {"aa000A", "-", false}, {"", "N", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(chartIgnoresMark(c.code, c.mark), c.ignored) << c.code << " '" << c.mark << "'";
  EXPECT_EQ(cityChartHeading("pw002A"), "Historical City");
  for (const char* code : {"aa000A", "ca001A", "", "PW002A"})
    EXPECT_EQ(cityChartHeading(code), "") << code;
}

// The odd count 13 shows that halving drops the remainder, and 1 in mode 2 shows that a single
// power leaves no position.
TEST(PositionCount, ByTheSecondPowerMode) {
  const struct {
    long powers;
    int mode;
    long positions;
  } cases[] = {
      {7, 0, 7}, {14, 1, 7}, {7, 2, 6}, {0, 0, 0}, {1, 2, 0}, {13, 1, 6},
  };
  for (const auto& c : cases)
    EXPECT_EQ(positionCount(c.powers, c.mode), c.positions) << c.powers << " in mode " << c.mode;
}

// One table serves both lookups: a full name is no initial and an initial is no name, so a text
// finds a power in one of them at most.
TEST(PowerLookup, ByNameAndByInitial) {
  GameRecord r;
  setStartValues(r);
  // Must come before the next line: in the other order the blanked initial would be derived again
  // from "Italy".
  setVariantParameters(r, {});  // the standard seven powers
  // Gives the case "" its point: without the guard for an empty text, powerByInitial would return
  // 5 for it.
  r.powerInitial[5] = "";       // a power whose initial is not known
  const struct {
    const char* text;
    long byName, byInitial;
  } cases[] = {
      {"Austria", 1, 0}, {"Turkey", 7, 0}, {"A", 0, 1},        {"T", 0, 7},
      {"austria", 0, 0}, {"", 0, 0},       {"Atlantis", 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(powerByName(r, c.text), c.byName) << c.text;
    EXPECT_EQ(powerByInitial(r, c.text), c.byInitial) << c.text;
  }
  // Only the powers of the game count, not entries beyond them.
  r.powerName[8] = "Extra";
  // The name stands at 8 while powerCount is 7, so the search ends one short of it.
  EXPECT_EQ(powerByName(r, "Extra"), 0);
}

}  // namespace
}  // namespace gamrec
