// A message as a mail program saves it to an mbox, and so as the tool files
// it: the separator line and the header fields, then the text as the judge
// wrote it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "mail/mail_message.h"

namespace gamrec {

// The separator line that a mail program writes before a message that has
// none (one from a Maildir, or saved alone), its line end left out: "From ",
// the envelope sender (the address of Return-Path:, else of From:;
// MAILER-DAEMON when there is none), a blank, and the message's date in UTC in
// asctime's form (its Date:, else `deliveredAt`). The same message always gives
// the same line.
std::string separatorLineFor(std::string_view headers, std::int64_t deliveredAt);

struct SavedMessage {
  std::string bytes;
  std::vector<std::string> notes;  // what the decoding met, one line each
};

// The bytes of `message` as an mbox holds it. A message from an mbox whose text
// is its body as sent is its bytes as stored, ">From " lines and all. Any other
// is written anew, each line in the line end of the message's first line:
// - the separator line: the mbox message's own, or one of separatorLineFor;
// - the header fields as they stand, but where the text came out of a
//   multipart message or out of quoted-printable or base64, those that
//   would now tell wrong: Content-Type gives the text part's own type,
//   Content-Transfer-Encoding says 8bit for a decoded text (the part's own
//   encoding otherwise), and Content-Length and Lines, which counted the body
//   as sent, are left out;
// - an empty line, then the text, each of its lines that begins with "From "
//   written as ">From " (as an mbox must), ended by a line end and the empty
//   line that an mbox puts after a message.
SavedMessage savedForm(const MailMessage& message);

}  // namespace gamrec
