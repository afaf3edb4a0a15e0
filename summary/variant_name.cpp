#include "summary/variant_name.h"

#include "textio/text.h"
#include "varparm/variant_params.h"

namespace gamrec {

void afterVariantTest(PassContext& pass) { pass.state.afterVariant = true; }

void variantTest(PassContext& pass) {
  GameRecord& r = pass.record;
  // The name stands after the blank that follows the word.
  r.variantText = fromChar(pass.rest, 2);
  // A variant not known leaves a later "Variant:" field to be tried again.
  const std::string code = variantCodeFor(r.variantText);
  if (code.empty()) return;
  r.variantCode = code;
  pass.state.variantSeen = true;
}

}  // namespace gamrec
