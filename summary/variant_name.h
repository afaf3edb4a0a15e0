// Recognising the variant from the name on the "Variant:" line.
#pragma once

#include <string>
#include <string_view>

#include "summary/first_pass.h"

namespace gamrec {

// The variant code for a variant name (the "Variant:" field from its 10th
// character): keyed on its first four characters, a few names told apart by a
// further word. "" when the name is not recognised.
std::string variantCodeFor(std::string_view variantText);

void afterVariantTest(PassContext& pass);
void variantTest(PassContext& pass);

}  // namespace gamrec
