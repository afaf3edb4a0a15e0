// Telling the judge from the summary: the mail's sender address, or a
// "Judge:" line. Neither test changes a judge code once one is set.
#pragma once

#include <string>
#include <string_view>

#include "summary/first_pass.h"

namespace gamrec {

// The judge code a sender field ("From ..." or "From: ...") gives, from the six
// characters of the host after its first at sign; "" when it gives none.
std::string judgeFromSender(std::string_view field);

void senderTest(PassContext& pass);
void judgeLineTest(PassContext& pass);

}  // namespace gamrec
