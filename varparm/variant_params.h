// What the tool knows of each variant, one row per variant: the names that give
// its code, its parameters (powers, initials, centres and chart layout, victory
// condition and years), the chart marks it ignores and its chart's heading.
#pragma once

#include <string>
#include <string_view>

#include "record/game_record.h"
#include "varparm/reference_files.h"

namespace gamrec {

// Sets every variant parameter of the record for its `variantCode`: the
// defaults (the standard seven-power game), the display name from `variants`
// (empty when it lists no such code), then the variant's own row, then the
// derived initials. An empty or unknown code keeps the defaults.
void setVariantParameters(GameRecord& record, const ReferenceList& variants);

// The variant code for a variant name (the "Variant:" field from its 10th
// character): keyed on its first four characters, a few names told apart by a
// further word. "" when the name is not recognised.
std::string variantCodeFor(std::string_view variantText);

// Whether `code` is the code of a variant the tool knows.
bool knownVariantCode(const std::string& code);

// Whether the centre chart of the variant `variantCode` may show `mark` for a
// centre that counts for nobody.
bool chartIgnoresMark(std::string_view variantCode, std::string_view mark);

// For a variant whose summary shows another chart under "Historical" before
// its centre chart, the heading that the centre chart stands under ("Historical
// City"); "" for every other.
std::string_view cityChartHeading(std::string_view variantCode);

// The number of playing positions of a variant whose roster lists
// `powerCount` powers: in second-power mode 1 each position joins two powers
// (half as many), in mode 2 the first position also holds the last power (one
// fewer); otherwise one per power.
long positionCount(long powerCount, int secondPowerMode);

// The number of the first power named `name`, 0 when none is.
long powerByName(const GameRecord& record, std::string_view name);
// The number of the first power whose initial is `initial`, 0 when none is; an
// empty initial never matches, as a short chart row must count for nobody.
long powerByInitial(const GameRecord& record, std::string_view initial);

}  // namespace gamrec
