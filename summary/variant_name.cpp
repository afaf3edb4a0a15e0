/*
 * Maps a variant name to its code through a fixed table and records the outcome of a variant
 * field. The lookup takes the first row whose key and qualifier both fit. The tests pass their
 * findings on through the shared pass state as well as the record.
 */
#include "summary/variant_name.h"

#include <array>

#include "textio/text.h"

namespace gamrec {

namespace {

// Positions count from 1, and a qualifierAt of 0 means the key alone decides.
struct VariantKey {
  std::string_view key;  // compared with the name's first four characters
  std::string_view code;
  // Some keys need a further word: four characters of the name from position
  // `qualifierAt`, upper-cased. An empty qualifier on such a row means any other.
  int qualifierAt = 0;
  std::string_view qualifier = "";
};

// Order matters among rows with the same key: the row with an empty qualifier accepts anything, so
// it has to come after the qualified ones. Placed first, the plain "1898" row would hide the other
// three.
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

}  // namespace

std::string variantCodeFor(std::string_view variantText) {
  // The key keeps its case, unlike the qualifier, so "standard" finds nothing while "Shift left"
  // is found.
  const std::string key = left(variantText, 4);
  for (const VariantKey& row : kVariantKeys) {
    if (row.key != key) continue;
    // "1898 Six Player" reads "SIX " at characters 6 to 9 and gives rb078D; "1898 Payola" passes
    // over two rows before "PAYO" fits.
    if (row.qualifierAt == 0 || row.qualifier.empty() ||
        upper(mid(variantText, row.qualifierAt, 4)) == row.qualifier)
      return std::string(row.code);
  }
  // Also reached when a key fits but no qualifier does, as with "Shift Up".
  return "";
}

void afterVariantTest(PassContext& pass) { pass.state.afterVariant = true; }

void variantTest(PassContext& pass) {
  GameRecord& r = pass.record;
  // Stored before the lookup, so an unknown name is still kept as text while the code stays as it
  // was.
  r.variantText = fromChar(pass.field, 10);
  // A variant not known leaves a later "Variant:" field to be tried again.
  const std::string code = variantCodeFor(r.variantText);
  if (code.empty()) return;
  r.variantCode = code;
  pass.state.variantSeen = true;
}

}  // namespace gamrec
