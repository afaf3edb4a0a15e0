// The variant parameters: powers, initials, centres and chart layout, victory
// condition and years of each variant the tool knows, keyed by variant code.
#pragma once

#include "record/game_record.h"

namespace gamrec {

// Sets every variant parameter of the record for its `variantCode`: the
// defaults (the standard seven-power game), the display name from the loaded
// variant list, then the variant's own row, then the derived initials. An empty
// or unknown code keeps the defaults.
void setVariantParameters(GameRecord& record);

// Whether `code` has a row of its own in the parameter table.
bool knownVariantCode(const std::string& code);

}  // namespace gamrec
