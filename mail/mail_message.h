// One message read from mail, as it was stored, with where it lies.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gamrec {

// The largest message held: a longer one is passed over, read past unheld.
constexpr std::uint64_t kLargestMessage = std::uint64_t{64} << 20;

enum class MailKind {
  kMbox,     // messages one after another in a file, each after a "From " line
  kMaildir,  // a folder with cur/ and new/, a file for each message
  kSaved,    // a file that holds one message (.eml)
};

// Where a message lies in the mail it was read from.
struct MailPlace {
  MailKind kind = MailKind::kSaved;
  std::string mail;  // the mail's path, as given
  // An mbox message: its number (from 1), its separator line without its line
  // end (at most its first kShownLine bytes), and where its bytes lie in the file.
  long number = 0;
  std::string firstLine;
  std::uint64_t offset = 0;
  std::uint64_t size = 0;
  // A Maildir message: its file, "cur/NAME" or "new/NAME", as found.
  std::string file;

  static constexpr size_t kShownLine = 200;
};

// The place for a message to the user, its control bytes shown as \xNN:
//   box.mbox, message 3 (From judge@host Sat Jul 15 10:22:31 1995)
//   Mail/cur/1700000000.M1P2.host:2,S
//   summary.eml
std::string placeText(const MailPlace& place);

struct MailMessage {
  MailPlace place;
  // The bytes as stored: an mbox message from its separator line up to the
  // next one (the empty line before it included); a Maildir or saved message,
  // its file. Empty for a message passed over.
  std::string stored;
  // When the message was delivered, in seconds since 1970-01-01 UTC: for a
  // Maildir message, the time its file name begins with, else (and for a
  // saved message) its file's time of writing. Unused in an mbox.
  std::int64_t deliveredAt = 0;
  // The message is longer than kLargestMessage and was passed over.
  bool passedOver = false;
  // What the reading met on its way to this message and in it, one line each.
  std::vector<std::string> notes;
};

// The message as its sender sent it: an mbox message without its separator
// line and without the empty line that the mbox puts after it.
std::string_view contentOf(const MailMessage& message);

}  // namespace gamrec
