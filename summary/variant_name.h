// Recognising the variant from the name on the "Variant:" line.
#pragma once

#include "summary/first_pass.h"

namespace gamrec {

void afterVariantTest(PassContext& pass);
void variantTest(PassContext& pass);

}  // namespace gamrec
