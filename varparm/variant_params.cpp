#include "varparm/variant_params.h"

#include <array>
#include <string_view>

#include "textio/text.h"

namespace gamrec {

namespace {

struct VariantKey {
  std::string_view key;  // compared with the name's first four characters
  std::string_view code;
  // Some keys need a further word: four characters of the name from position
  // `qualifierAt`, upper-cased. An empty qualifier on such a row means any other.
  int qualifierAt = 0;
  std::string_view qualifier = "";
};

constexpr std::array kVariantKeys{
    VariantKey{"Stan", "aa000A"},
    VariantKey{"Li-D", "aa000B"},
    VariantKey{"Jugg", "ab000A"},
    VariantKey{"Payo", "ab000B"},
    VariantKey{"Adja", "ab000C"},
    VariantKey{"Hive", "ab000D"},
    VariantKey{"5x5.", "ab000E"},
    VariantKey{"Norm", "ab000F"},
    VariantKey{"Trus", "ab000G"},
    VariantKey{"Spy ", "ab000H"},
    VariantKey{"Wide", "ab000I"},
    VariantKey{"Miss", "ab000J"},
    VariantKey{"Tran", "ab000K"},
    VariantKey{"Hund", "ab000L"},
    VariantKey{"Prox", "ab000M"},
    VariantKey{"Capi", "ab000N"},
    VariantKey{"Aber", "ca001A"},
    VariantKey{"Root", "cb060B"},
    VariantKey{"Mila", "cm004A"},
    VariantKey{"Loeb", "cn013A"},
    VariantKey{"Asia", "ea000A"},
    VariantKey{"Colo", "ea004A"},
    VariantKey{"Mach", "pw002A"},
    VariantKey{"Mode", "qp000A"},
    VariantKey{"Flee", "rb041A"},
    VariantKey{"1898", "rb078C", 6, "FIVE"},
    VariantKey{"1898", "rb078D", 6, "SIX "},
    VariantKey{"1898", "rb078E", 6, "PAYO"},
    VariantKey{"1898", "rb078A", 6, ""},
    VariantKey{"1897", "rb078B"},
    VariantKey{"Crow", "rb084A"},
    VariantKey{"Shif", "rb095A", 7, "LEFT"},
    VariantKey{"Shif", "rb095B", 7, "RIGH"},  // any other "Shif" name is not recognised
    VariantKey{"Goof", "rb103A"},
    VariantKey{"Arte", "rd027A"},
    VariantKey{"Ww1.", "rf005A"},
    VariantKey{"Four", "rf007A"},
    VariantKey{"4-Ma", "rf007A"},
    VariantKey{"Five", "rf008A"},
    VariantKey{"Six-", "rf009A"},
    VariantKey{"Sham", "rh012A"},
    VariantKey{"Chao", "rh013A"},
    VariantKey{"Iona", "rh013B"},
    VariantKey{"Half", "rh014A"},
    VariantKey{"ICFO", "rm080A"},
    VariantKey{"Nucl", "rn039A"},
    VariantKey{"Inti", "rx003A"},
    VariantKey{"Floo", "ru009A"},
    VariantKey{"Necr", "ts030A"},
    VariantKey{"Chro", "ug016A"},
    VariantKey{"Youn", "xm023A"},
    VariantKey{"Dupl", "xm023B"},
    VariantKey{"Sund", "ud003A"},
    VariantKey{"Pure", "vb010A"},
    VariantKey{"Brit", "vj011B", 9, "TRUS"},
    VariantKey{"Brit", "vj011A", 9, ""},
};

constexpr int kDash = -1;  // the parameter keeps its default

struct VariantRow {
  std::string_view codes;  // separated by blanks
  int startYear, powerCount, centreCount, centresFirstLine, centreColumnStep, firstCentreColumn,
      victoryCentres, secondPowerMode, variablePowerNames, yearStep, unratedVariant;
};

// clang-format off
constexpr std::array kVariantRows{
    //          codes                                    start powers centres first step col  VC  2nd var yrs unrated
    VariantRow{"aa000A aa000B ab000B ab000C ab000F ab000G ab000H ab000I ab000K ab000M ab000N "
               "cm004A rb041A rb095A rb095B rd027A",     kDash, kDash, kDash, kDash, kDash, kDash, kDash, kDash, kDash, kDash, kDash},
    VariantRow{"ab000A",                                 kDash, 7,     kDash, kDash, kDash, kDash, kDash, 2,     1,     kDash, kDash},
    VariantRow{"ab000D vb010A",                          kDash, kDash, 7,     7,     kDash, kDash, 4,     kDash, kDash, kDash, kDash},
    VariantRow{"ab000E",                                 kDash, 5,     kDash, kDash, kDash, kDash, kDash, kDash, kDash, kDash, kDash},
    VariantRow{"ab000J rh012A",                          kDash, kDash, kDash, kDash, kDash, kDash, kDash, kDash, 1,     kDash, kDash},
    VariantRow{"ab000L",                                 1425,  3,     17,    17,    kDash, kDash, 9,     kDash, kDash, kDash, kDash},
    VariantRow{"ca001A",                                 kDash, 9,     52,    36,    kDash, kDash, 27,    kDash, kDash, kDash, kDash},
    VariantRow{"cb060B",                                 kDash, 14,    68,    36,    kDash, kDash, 35,    1,     kDash, kDash, kDash},
    VariantRow{"cn013A",                                 kDash, 9,     38,    36,    kDash, kDash, 20,    kDash, kDash, kDash, kDash},
    VariantRow{"ea000A",                                 kDash, 7,     40,    36,    kDash, kDash, 21,    kDash, kDash, kDash, kDash},
    VariantRow{"ea004A",                                 kDash, 7,     58,    36,    kDash, kDash, 30,    kDash, kDash, kDash, kDash},
    VariantRow{"pw002A",                                 1453,  8,     44,    36,    kDash, kDash, 23,    kDash, kDash, kDash, kDash},
    VariantRow{"qp000A",                                 1994,  10,    64,    36,    kDash, kDash, 33,    kDash, kDash, kDash, kDash},
    VariantRow{"rb078A rb078D rb078E",                   1898,  kDash, kDash, kDash, kDash, kDash, kDash, kDash, kDash, kDash, kDash},
    VariantRow{"rb078B",                                 1897,  kDash, kDash, kDash, kDash, kDash, kDash, kDash, kDash, kDash, kDash},
    VariantRow{"rb078C",                                 1898,  5,     27,    27,    kDash, kDash, 14,    kDash, kDash, kDash, kDash},
    VariantRow{"rb084A",                                 kDash, 11,    35,    35,    kDash, kDash, kDash, kDash, kDash, kDash, kDash},
    VariantRow{"rb103A rn039A",                          kDash, kDash, kDash, kDash, kDash, kDash, kDash, kDash, kDash, kDash, 1},
    VariantRow{"rf005A",                                 1913,  2,     kDash, kDash, kDash, kDash, 24,    kDash, kDash, kDash, kDash},
    VariantRow{"rf007A",                                 kDash, 4,     kDash, kDash, kDash, kDash, kDash, kDash, 1,     kDash, kDash},
    VariantRow{"rf008A",                                 kDash, 5,     kDash, kDash, kDash, kDash, kDash, kDash, kDash, kDash, kDash},
    VariantRow{"rf009A",                                 kDash, 6,     kDash, kDash, kDash, kDash, kDash, kDash, kDash, kDash, kDash},
    VariantRow{"rh013A",                                 kDash, 34,    kDash, kDash, kDash, kDash, kDash, kDash, kDash, kDash, kDash},
    VariantRow{"rh013B",                                 kDash, 29,    kDash, kDash, kDash, kDash, kDash, kDash, 1,     kDash, kDash},
    VariantRow{"rh014A",                                 kDash, 17,    kDash, kDash, kDash, kDash, kDash, kDash, kDash, kDash, kDash},
    VariantRow{"rm080A",                                 kDash, 34,    kDash, kDash, kDash, kDash, kDash, kDash, 1,     kDash, kDash},
    VariantRow{"rx003A",                                 kDash, kDash, kDash, kDash, kDash, kDash, 34,    kDash, 1,     kDash, kDash},
    VariantRow{"ru009A",                                 kDash, 4,     56,    56,    1,     9,     56,    kDash, kDash, kDash, kDash},
    VariantRow{"ts030A",                                 2750,  8,     56,    56,    kDash, kDash, 56,    kDash, kDash, 30,    kDash},
    VariantRow{"ud003A",                                 1000,  34,    100,   100,   kDash, kDash, kDash, kDash, 1,     kDash, kDash},
    VariantRow{"ug016A",                                 kDash, 5,     21,    21,    kDash, kDash, 11,    kDash, kDash, kDash, kDash},
    VariantRow{"vj011A vj011B",                          kDash, kDash, 37,    36,    kDash, kDash, 19,    kDash, kDash, kDash, kDash},
    VariantRow{"xm023A",                                 1900,  10,    72,    36,    kDash, kDash, 37,    kDash, kDash, kDash, kDash},
    VariantRow{"xm023B",                                 1900,  10,    72,    36,    kDash, kDash, 37,    1,     kDash, kDash, kDash},
};
// clang-format on

struct PowerNames {
  std::string_view codes;
  // Names in power order, separated by ", "; an initial in parentheses is the
  // power's own, every other initial is the name's first character.
  std::string_view names;
};

constexpr std::array kPowerNames{
    PowerNames{"ab000E", "England, France, Italy, Russia, Turkey"},
    PowerNames{"ab000L", "Burgundy, England, France"},
    PowerNames{
        "ca001A",
        "Burgundy, Byzantium (Z), Eire, Hungary, Israel, Poland, Sicily (C), Spain, Ukraine"},
    PowerNames{"cb060B",
               "Austria1, England1, France1, Germany1, Italy1, Russia1, Turkey1, Austria2 (1), "
               "England2 (2), France2 (3), Germany2 (4), Italy2 (5), Russia2 (6), Turkey2 (7)"},
    PowerNames{"cn013A", "Austria, England, France, Germany, Italy, Norway, Russia, Spain, Turkey"},
    PowerNames{"ea000A", "China, India (N), Indonesia, Japan, Persia, Russia, Siberia"},
    PowerNames{"ea004A", "Britain, China, France, Holland, Japan, Russia, Turkey"},
    PowerNames{"pw002A",
               "Austria, Florence (L), France, Milan (I), Naples, Papacy, Turkey, Venice"},
    PowerNames{"qp000A",
               "Britain, Egypt, France, Germany, Italy, Poland, Russia, Spain, Turkey, Ukraine"},
    PowerNames{"rb084A",
               "Austria, Balkan, England, France, Germany, Italy, Lowland, Norway, Russia, Spain, "
               "Turkey"},
    PowerNames{"rf005A", "England, Germany"},
    PowerNames{"rf008A", "Austria, England, France, Germany, Russia"},
    PowerNames{"rf009A", "Austria, England, France, Germany, Russia, Turkey"},
    PowerNames{"rh013A",
               "A-Ank, B-Bel, C-Ber, D-Bre, E-Bud, F-Bul, G-Con, H-Den, I-Edi, J-Gre, K-Hol, "
               "L-Kie, N-Lvp, P-Lon, Q-Mar, R-Mos, S-Mun, T-Nap, U-Nor, V-Par, W-Por, X-Rom, "
               "Y-Rum, Z-Ser, 0-Sev, 1-Smy, 2-Spa, 3-StP, 4-Swe, 5-Tri, 6-Tun, 7-Ven, 8-Vie, "
               "9-War"},
    PowerNames{"rh014A",
               "A-Ank, E-Bud, F-Bul, G-Con, J-Gre, R-Mos, T-Nap, X-Rom, Y-Rum, Z-Ser, 0-Sev, "
               "1-Smy, 3-StP, 5-Tri, 7-Ven, 8-Vie, 9-War"},
    PowerNames{"ru009A", "France, Italy, Scand., Turkey"},
    PowerNames{"ts030A",
               "Dwarves, Easterlings, Gondor, Haradrim, Elves (L), Rohan, Saruman, Sauron (U)"},
    PowerNames{"ug016A", "Yellow, Dark, Light, Red, Blue"},
    PowerNames{"xm023A xm023B",
               "Austria, China, England, France, Germany, India (N), Italy, Japan, Russia, Turkey"},
};

constexpr std::array<std::string_view, 7> kDefaultNames{"Austria", "England", "France", "Germany",
                                                        "Italy",   "Russia",  "Turkey"};

bool listsCode(std::string_view codes, std::string_view code) {
  while (!codes.empty()) {
    size_t blank = codes.find(' ');
    if (codes.substr(0, blank) == code) return true;
    codes.remove_prefix(blank == std::string_view::npos ? codes.size() : blank + 1);
  }
  return false;
}

void applyNames(GameRecord& record, std::string_view names) {
  long p = 1;
  while (!names.empty()) {
    size_t comma = names.find(", ");
    std::string_view entry = names.substr(0, comma);
    names.remove_prefix(comma == std::string_view::npos ? names.size() : comma + 2);
    if (entry.ends_with(")")) {
      record.powerInitial[p] = std::string(entry.substr(entry.size() - 2, 1));
      entry = entry.substr(0, entry.size() - 4);
    }
    record.powerName[p] = std::string(entry);
    ++p;
  }
}

void setIfGiven(long& field, int value) {
  if (value != kDash) field = value;
}
void setIfGiven(float& field, int value) {
  if (value != kDash) field = static_cast<float>(value);
}
void setIfGiven(int& field, int value) {
  if (value != kDash) field = value;
}
void setIfGiven(bool& field, int value) {
  if (value != kDash) field = value != 0;
}

}  // namespace

std::string variantCodeFor(std::string_view variantText) {
  const std::string key = left(variantText, 4);
  for (const VariantKey& row : kVariantKeys) {
    if (row.key != key) continue;
    if (row.qualifierAt == 0 || row.qualifier.empty() ||
        upper(mid(variantText, row.qualifierAt, 4)) == row.qualifier)
      return std::string(row.code);
  }
  return "";
}

bool knownVariantCode(const std::string& code) {
  for (const VariantRow& row : kVariantRows)
    if (listsCode(row.codes, code)) return true;
  return false;
}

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
  for (long p = 1; p <= 7; ++p) r.powerName[p] = std::string(kDefaultNames[size_t(p - 1)]);

  if (const ReferenceList::Entry* entry = variants.find(r.variantCode)) r.variantName = entry->name;

  if (!r.variantCode.empty()) {
    for (const VariantRow& row : kVariantRows) {
      if (!listsCode(row.codes, r.variantCode)) continue;
      setIfGiven(r.startYear, row.startYear);
      setIfGiven(r.powerCount, row.powerCount);
      setIfGiven(r.centreCount, row.centreCount);
      setIfGiven(r.centresFirstLine, row.centresFirstLine);
      setIfGiven(r.centreColumnStep, row.centreColumnStep);
      setIfGiven(r.firstCentreColumn, row.firstCentreColumn);
      setIfGiven(r.victoryCentres, row.victoryCentres);
      setIfGiven(r.secondPowerMode, row.secondPowerMode);
      setIfGiven(r.variablePowerNames, row.variablePowerNames);
      setIfGiven(r.yearStep, row.yearStep);
      setIfGiven(r.unratedVariant, row.unratedVariant);
      break;
    }
    for (const PowerNames& row : kPowerNames) {
      if (!listsCode(row.codes, r.variantCode)) continue;
      applyNames(r, row.names);
      break;
    }
  }

  for (long p = 1; p <= r.powerCount; ++p) {
    if (r.variablePowerNames) {
      r.powerName[p] = "";
    } else if (r.powerInitial.at(p).empty()) {
      r.powerInitial[p] = upper(left(r.powerName.at(p), 1));
    }
  }
}

long positionCount(long powerCount, int secondPowerMode) {
  if (secondPowerMode == 1) return powerCount / 2;
  if (secondPowerMode == 2) return powerCount - 1;
  return powerCount;
}

namespace {
long firstPowerWith(const List<std::string>& column, long powerCount, std::string_view text) {
  for (long p = 1; p <= powerCount; ++p)
    if (column.at(p) == text) return p;
  return 0;
}
}  // namespace

long powerByName(const GameRecord& record, std::string_view name) {
  return firstPowerWith(record.powerName, record.powerCount, name);
}

long powerByInitial(const GameRecord& record, std::string_view initial) {
  return initial.empty() ? 0 : firstPowerWith(record.powerInitial, record.powerCount, initial);
}

}  // namespace gamrec
