/*
 * Turns a variant's name into its code, and the code into the parameters of a game record, all
 * from one constant table. The name goes through variantCodeFor, whose result belongs in the
 * record's variantCode; setVariantParameters then writes defaults, lays the row's own values over
 * them and derives the initials. The lookups of a power by name or initial read what that call
 * wrote, so they must come after it. The chart and heading queries need only the code and go
 * straight to the table.
 */
#include "varparm/variant_params.h"

#include <array>
#include <optional>
#include <string_view>

#include "textio/text.h"

namespace gamrec {

namespace {

// A key of a variant's name: its first four characters, and for a key that
// several variants share, a further word, four characters of the name from
// position `qualifierAt`, upper-cased. A shared key without a qualifier takes
// the names that its qualified keys leave.
struct NameKey {
  // Compared with case and blanks as they stand, so "Spy " needs its blank. It must have four
  // characters, as variantCodeFor compares it with the first four of the name.
  std::string_view key;
  // Counted from 1: in "1898 Five" the F stands at 6. It is read only when a qualifier is given.
  int qualifierAt = 0;
  // Must be four capitals or blanks here, because the piece of the name is upper-cased and
  // compared whole; hence the blank in "SIX ".
  std::string_view qualifier = "";
};

// All that the tool knows of one variant. A parameter left out keeps its
// default (the standard seven-power game).
struct Variant {
  // Rows set their fields by designated initializers, which C++ wants in the order of declaration.
  // No two rows may share a code, as variantOf stops at the first.
  std::string_view code;
  NameKey keys[2];  // the names of "Variant:" that give its code; the second may be none
  // Optional, so that a value left out can be told from a given 0; setVariantParameters skips the
  // empty ones and the default stays.
  std::optional<int> startYear{}, powerCount{}, centreCount{}, centresFirstLine{},
      centreColumnStep{}, firstCentreColumn{}, victoryCentres{}, secondPowerMode{};
  // A plain bool is enough here and for unratedVariant, because false is also the default and can
  // be copied without a test.
  bool variablePowerNames = false;
  std::optional<int> yearStep{};
  bool unratedVariant = false;
  // Names in power order, separated by ", "; an initial in parentheses is the
  // power's own, every other initial is the name's first character.
  std::string_view powerNames = "";
  // Marks that the centre chart shows for centres that count for nobody, and
  // whether every mark that is no power's initial does.
  std::string_view ignoredMarks = "";
  bool ignoresOtherMarks = false;
  // The heading of the centre chart, where the summary shows another chart
  // under "Historical" before it.
  std::string_view cityHeading = "";
};

// India has its own initial N because Italy takes the I.
constexpr std::string_view kYoungstownPowers =
    "Austria, China, England, France, Germany, India (N), Italy, Japan, Russia, Turkey";

// In the order of the variant names' keys.
// clang-format off
constexpr std::array<Variant, 55> kVariants{{
    {.code = "aa000A", .keys = {{"Stan"}}},
    {.code = "aa000B", .keys = {{"Li-D"}}},
    {.code = "ab000A", .keys = {{"Jugg"}}, .powerCount = 7, .secondPowerMode = 2,
     .variablePowerNames = true},
    {.code = "ab000B", .keys = {{"Payo"}}},
    {.code = "ab000C", .keys = {{"Adja"}}},
    {.code = "ab000D", .keys = {{"Hive"}}, .centreCount = 7, .centresFirstLine = 7,
     .victoryCentres = 4},
    {.code = "ab000E", .keys = {{"5x5."}}, .powerCount = 5,
     .powerNames = "England, France, Italy, Russia, Turkey"},
    {.code = "ab000F", .keys = {{"Norm"}}},
    {.code = "ab000G", .keys = {{"Trus"}}},
    {.code = "ab000H", .keys = {{"Spy "}}},
    {.code = "ab000I", .keys = {{"Wide"}}},
    {.code = "ab000J", .keys = {{"Miss"}}, .variablePowerNames = true},
    {.code = "ab000K", .keys = {{"Tran"}}},
    {.code = "ab000L", .keys = {{"Hund"}}, .startYear = 1425, .powerCount = 3, .centreCount = 17,
     .centresFirstLine = 17, .victoryCentres = 9,
     .powerNames = "Burgundy, England, France"},
    {.code = "ab000M", .keys = {{"Prox"}}},
    {.code = "ab000N", .keys = {{"Capi"}}},
    {.code = "ca001A", .keys = {{"Aber"}}, .powerCount = 9, .centreCount = 52,
     .centresFirstLine = 36, .victoryCentres = 27,
     .powerNames =
         "Burgundy, Byzantium (Z), Eire, Hungary, Israel, Poland, Sicily (C), Spain, "
         "Ukraine"},
    {.code = "cb060B", .keys = {{"Root"}}, .powerCount = 14, .centreCount = 68,
     .centresFirstLine = 36, .victoryCentres = 35, .secondPowerMode = 1,
     .powerNames =
         "Austria1, England1, France1, Germany1, Italy1, Russia1, Turkey1, "
         "Austria2 (1), England2 (2), France2 (3), Germany2 (4), Italy2 (5), "
         "Russia2 (6), Turkey2 (7)"},
    {.code = "cm004A", .keys = {{"Mila"}}},
    {.code = "cn013A", .keys = {{"Loeb"}}, .powerCount = 9, .centreCount = 38,
     .centresFirstLine = 36, .victoryCentres = 20,
     .powerNames = "Austria, England, France, Germany, Italy, Norway, Russia, Spain, Turkey"},
    {.code = "ea000A", .keys = {{"Asia"}}, .powerCount = 7, .centreCount = 40,
     .centresFirstLine = 36, .victoryCentres = 21,
     .powerNames = "China, India (N), Indonesia, Japan, Persia, Russia, Siberia"},
    {.code = "ea004A", .keys = {{"Colo"}}, .powerCount = 7, .centreCount = 58,
     .centresFirstLine = 36, .victoryCentres = 30,
     .powerNames = "Britain, China, France, Holland, Japan, Russia, Turkey"},
    {.code = "pw002A", .keys = {{"Mach"}}, .startYear = 1453, .powerCount = 8, .centreCount = 44,
     .centresFirstLine = 36, .victoryCentres = 23,
     .powerNames = "Austria, Florence (L), France, Milan (I), Naples, Papacy, Turkey, Venice",
     .cityHeading = "Historical City"},
    {.code = "qp000A", .keys = {{"Mode"}}, .startYear = 1994, .powerCount = 10, .centreCount = 64,
     .centresFirstLine = 36, .victoryCentres = 33,
     .powerNames =
         "Britain, Egypt, France, Germany, Italy, Poland, Russia, Spain, Turkey, Ukraine"},
    {.code = "rb041A", .keys = {{"Flee"}}},
    {.code = "rb078C", .keys = {{"1898", 6, "FIVE"}}, .startYear = 1898, .powerCount = 5,
     .centreCount = 27, .centresFirstLine = 27, .victoryCentres = 14},
    {.code = "rb078D", .keys = {{"1898", 6, "SIX "}}, .startYear = 1898},
    {.code = "rb078E", .keys = {{"1898", 6, "PAYO"}}, .startYear = 1898},
    {.code = "rb078A", .keys = {{"1898"}}, .startYear = 1898},
    {.code = "rb078B", .keys = {{"1897"}}, .startYear = 1897},
    {.code = "rb084A", .keys = {{"Crow"}}, .powerCount = 11, .centreCount = 35,
     .centresFirstLine = 35,
     .powerNames =
         "Austria, Balkan, England, France, Germany, Italy, Lowland, Norway, Russia, "
         "Spain, Turkey"},
    {.code = "rb095A", .keys = {{"Shif", 7, "LEFT"}}},
    {.code = "rb095B", .keys = {{"Shif", 7, "RIGH"}}},
    {.code = "rb103A", .keys = {{"Goof"}}, .unratedVariant = true},
    {.code = "rd027A", .keys = {{"Arte"}}},
    {.code = "rf005A", .keys = {{"Ww1."}}, .startYear = 1913, .powerCount = 2,
     .victoryCentres = 24,
     .powerNames = "England, Germany"},
    {.code = "rf007A", .keys = {{"Four"}, {"4-Ma"}}, .powerCount = 4, .variablePowerNames = true},
    {.code = "rf008A", .keys = {{"Five"}}, .powerCount = 5,
     .powerNames = "Austria, England, France, Germany, Russia"},
    {.code = "rf009A", .keys = {{"Six-"}}, .powerCount = 6,
     .powerNames = "Austria, England, France, Germany, Russia, Turkey"},
    {.code = "rh012A", .keys = {{"Sham"}}, .variablePowerNames = true},
    {.code = "rh013A", .keys = {{"Chao"}}, .powerCount = 34,
     .powerNames =
         "A-Ank, B-Bel, C-Ber, D-Bre, E-Bud, F-Bul, G-Con, H-Den, I-Edi, J-Gre, K-Hol, "
         "L-Kie, N-Lvp, P-Lon, Q-Mar, R-Mos, S-Mun, T-Nap, U-Nor, V-Par, W-Por, X-Rom, "
         "Y-Rum, Z-Ser, 0-Sev, 1-Smy, 2-Spa, 3-StP, 4-Swe, 5-Tri, 6-Tun, 7-Ven, 8-Vie, "
         "9-War"},
    {.code = "rh013B", .keys = {{"Iona"}}, .powerCount = 29, .variablePowerNames = true},
    {.code = "rh014A", .keys = {{"Half"}}, .powerCount = 17,
     .powerNames =
         "A-Ank, E-Bud, F-Bul, G-Con, J-Gre, R-Mos, T-Nap, X-Rom, Y-Rum, Z-Ser, 0-Sev, "
         "1-Smy, 3-StP, 5-Tri, 7-Ven, 8-Vie, 9-War"},
    {.code = "rm080A", .keys = {{"ICFO"}}, .powerCount = 34, .variablePowerNames = true},
    {.code = "rn039A", .keys = {{"Nucl"}}, .unratedVariant = true, .ignoredMarks = "N"},
    {.code = "rx003A", .keys = {{"Inti"}}, .victoryCentres = 34, .variablePowerNames = true,
     .ignoresOtherMarks = true},
    {.code = "ru009A", .keys = {{"Floo"}}, .powerCount = 4, .centreCount = 56,
     .centresFirstLine = 56, .centreColumnStep = 1, .firstCentreColumn = 9, .victoryCentres = 56,
     .powerNames = "France, Italy, Scand., Turkey", .ignoredMarks = "-"},
    {.code = "ts030A", .keys = {{"Necr"}}, .startYear = 2750, .powerCount = 8, .centreCount = 56,
     .centresFirstLine = 56, .victoryCentres = 56, .yearStep = 30,
     .powerNames = "Dwarves, Easterlings, Gondor, Haradrim, Elves (L), Rohan, Saruman, Sauron (U)"},
    {.code = "ug016A", .keys = {{"Chro"}}, .powerCount = 5, .centreCount = 21,
     .centresFirstLine = 21, .victoryCentres = 11,
     .powerNames = "Yellow, Dark, Light, Red, Blue"},
    {.code = "xm023A", .keys = {{"Youn"}}, .startYear = 1900, .powerCount = 10, .centreCount = 72,
     .centresFirstLine = 36, .victoryCentres = 37, .powerNames = kYoungstownPowers},
    {.code = "xm023B", .keys = {{"Dupl"}}, .startYear = 1900, .powerCount = 10, .centreCount = 72,
     .centresFirstLine = 36, .victoryCentres = 37, .secondPowerMode = 1,
     .powerNames = kYoungstownPowers},
    {.code = "ud003A", .keys = {{"Sund"}}, .startYear = 1000, .powerCount = 34,
     .centreCount = 100, .centresFirstLine = 100, .variablePowerNames = true},
    {.code = "vb010A", .keys = {{"Pure"}}, .centreCount = 7, .centresFirstLine = 7,
     .victoryCentres = 4},
    {.code = "vj011B", .keys = {{"Brit", 9, "TRUS"}}, .centreCount = 37, .centresFirstLine = 36,
     .victoryCentres = 19},
    {.code = "vj011A", .keys = {{"Brit"}}, .centreCount = 37, .centresFirstLine = 36,
     .victoryCentres = 19},
}};
// clang-format on

constexpr std::array<std::string_view, 7> kDefaultNames{"Austria", "England", "France", "Germany",
                                                        "Italy",   "Russia",  "Turkey"};

// Matches the whole code, case included, and returns a pointer into the constant table, or null
// when no row has it. The size of the array must equal the number of rows: a spare element would
// have an empty code, and an empty variantCode would then find it.
const Variant* variantOf(std::string_view code) {
  for (const Variant& variant : kVariants)
    if (variant.code == code) return &variant;
  return nullptr;
}

// Writes the listed names to powers 1, 2 and so on. An empty list leaves the default names, as for
// "1898 Five", which uses the first five. The number of names must equal the row's power count,
// since the loop runs to the end of the list without looking at that count.
void applyNames(GameRecord& record, std::string_view names) {
  long p = 1;
  while (!names.empty()) {
    size_t comma = names.find(", ");
    std::string_view entry = names.substr(0, comma);
    // After the last entry find gives npos: substr then takes all that is left and the whole rest
    // is dropped, which ends the loop.
    names.remove_prefix(comma == std::string_view::npos ? names.size() : comma + 2);
    if (entry.ends_with(")")) {
      // For "Byzantium (Z)", 13 characters, the last but one is the initial "Z", and cutting the
      // four of " (Z)" leaves "Byzantium". The initial must be read before the entry is shortened,
      // and must be a single character after a single blank.
      record.powerInitial[p] = std::string(entry.substr(entry.size() - 2, 1));
      entry = entry.substr(0, entry.size() - 4);
    }
    record.powerName[p] = std::string(entry);
    ++p;
  }
}

template <typename Field>
void setIfGiven(Field& field, std::optional<int> value) {
  if (value) field = static_cast<Field>(*value);
}

}  // namespace

// Two passes, so that the order of rows cannot let a bare key win over a qualified one. "1898
// five" gives "FIVE" from position 6 and gets rb078C in the first pass; "1898 Standard" gives
// "STAN", matches no qualifier and gets rb078A in the second. "Shift Up" fails both, as the rows
// with "Shif" all have a qualifier.
std::string variantCodeFor(std::string_view variantText) {
  const std::string key = left(variantText, 4);
  if (key.empty()) return "";  // which only the unused second key of a row would match
  // A qualified key first, then a key alone.
  for (const Variant& variant : kVariants)
    for (const NameKey& name : variant.keys)
      if (name.key == key && !name.qualifier.empty() &&
          upper(mid(variantText, name.qualifierAt, 4)) == name.qualifier)
        return std::string(variant.code);
  for (const Variant& variant : kVariants)
    for (const NameKey& name : variant.keys)
      if (name.key == key && name.qualifier.empty()) return std::string(variant.code);
  return "";
}

bool knownVariantCode(const std::string& code) { return variantOf(code) != nullptr; }

// Initials come last because they are taken from the final names, up to the final power count.
// Only empty ones are filled in; an initial that the record already holds stays.
void setVariantParameters(GameRecord& r, const ReferenceList& variants) {
  r.variantName = "";
  r.startYear = 1900;
  r.yearStep = 1;
  r.powerCount = 7;
  r.centreCount = 34;
  r.centresFirstLine = 34;
  r.centreColumnStep = 2;
  r.firstCentreColumn = 6;
  r.victoryCentres = 18;
  r.secondPowerMode = 0;
  r.variablePowerNames = false;
  r.unratedVariant = false;
  // Powers count from 1, the array from 0. All seven names are written even if the row has fewer
  // powers: for "1898 Five" Russia and Turkey stay at 6 and 7, beyond powerCount, where the
  // lookups do not reach.
  for (long p = 1; p <= 7; ++p) r.powerName[p] = std::string(kDefaultNames[size_t(p - 1)]);

  // The display name and the row come from separate sources, so a code missing from the list still
  // gets its parameters.
  if (const ReferenceList::Entry* entry = variants.find(r.variantCode)) r.variantName = entry->name;

  if (const Variant* row = variantOf(r.variantCode)) {
    setIfGiven(r.startYear, row->startYear);
    setIfGiven(r.powerCount, row->powerCount);
    setIfGiven(r.centreCount, row->centreCount);
    setIfGiven(r.centresFirstLine, row->centresFirstLine);
    setIfGiven(r.centreColumnStep, row->centreColumnStep);
    setIfGiven(r.firstCentreColumn, row->firstCentreColumn);
    setIfGiven(r.victoryCentres, row->victoryCentres);
    setIfGiven(r.secondPowerMode, row->secondPowerMode);
    r.variablePowerNames = row->variablePowerNames;
    setIfGiven(r.yearStep, row->yearStep);
    r.unratedVariant = row->unratedVariant;
    applyNames(r, row->powerNames);
  }

  for (long p = 1; p <= r.powerCount; ++p) {
    if (r.variablePowerNames) {
      // The default names written above would pass for real ones, so they are blanked. No initial
      // is derived, as there is no name to take it from.
      r.powerName[p] = "";
    } else if (r.powerInitial.at(p).empty()) {
      r.powerInitial[p] = upper(left(r.powerName.at(p), 1));
    }
  }
}

// Does not check whether the mark is a power's initial: for rx003A it is true whatever the mark,
// even an empty one, so a caller must look for a power first. A listed mark must be a single
// character, so ru009A ignores "-" but not "--"; the length test also keeps mark[0] from reading
// an empty mark.
bool chartIgnoresMark(std::string_view variantCode, std::string_view mark) {
  const Variant* row = variantOf(variantCode);
  if (!row) return false;
  return row->ignoresOtherMarks ||
         (mark.size() == 1 && row->ignoredMarks.find(mark[0]) != std::string_view::npos);
}

std::string_view cityChartHeading(std::string_view variantCode) {
  const Variant* row = variantOf(variantCode);
  return row ? row->cityHeading : std::string_view();
}

// Mode 1 rounds an odd count down: 14 powers give 7 positions, 13 give 6. Mode 2 turns 7 into 6.
long positionCount(long powerCount, int secondPowerMode) {
  if (secondPowerMode == 1) return powerCount / 2;
  if (secondPowerMode == 2) return powerCount - 1;
  return powerCount;
}

namespace {
// Numbering from 1 leaves 0 free for "none". The search ends at powerCount, so "Russia" gives 0
// for "1898 Five" although the name stands at 6. Case counts.
long firstPowerWith(const List<std::string>& column, long powerCount, std::string_view text) {
  for (long p = 1; p <= powerCount; ++p)
    if (column.at(p) == text) return p;
  return 0;
}
}  // namespace

long powerByName(const GameRecord& record, std::string_view name) {
  return firstPowerWith(record.powerName, record.powerCount, name);
}

// Without the test, an empty text would equal the first initial that is empty, such as one of a
// variant whose names change from game to game.
long powerByInitial(const GameRecord& record, std::string_view initial) {
  return initial.empty() ? 0 : firstPowerWith(record.powerInitial, record.powerCount, initial);
}

}  // namespace gamrec
