// Records set up as the run has them when the outcome subsystem starts.
#pragma once

#include <string>

#include "record/game_record.h"
#include "varparm/variant_params.h"

namespace gamrec {

// Start values, then the parameters of `code`; a display name, when given,
// comes from a one-entry variant list.
inline GameRecord recordFor(const std::string& code, const std::string& displayName = "") {
  GameRecord r;
  setStartValues(r);
  r.variantCode = code;
  ReferenceList variants;
  if (!displayName.empty()) variants.entries.push_back({code, displayName});
  setVariantParameters(r, variants);
  return r;
}

}  // namespace gamrec
