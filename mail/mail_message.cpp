#include "mail/mail_message.h"

#include "platform/paths.h"
#include "textio/text.h"

namespace gamrec {

std::string placeText(const MailPlace& place) {
  switch (place.kind) {
    case MailKind::kMbox:
      return visibleBytes(place.mail) + ", message " + std::to_string(place.number) + " (" +
             visibleBytes(place.firstLine) + ")";
    case MailKind::kMaildir:
      // Within the Maildir, by the names its own tools use ("cur/NAME"), the
      // same on every system.
      return visibleBytes(place.mail + (place.mail.ends_with('/') ? "" : "/") + place.file);
    case MailKind::kSaved:
      break;
  }
  return visibleBytes(place.mail);
}

std::string_view contentOf(const MailMessage& message) {
  std::string_view content = message.stored;
  if (message.place.kind != MailKind::kMbox) return content;
  const size_t firstLineEnd = content.find('\n');
  content.remove_prefix(firstLineEnd == std::string_view::npos ? content.size() : firstLineEnd + 1);
  // The empty line that the mbox writes after every message.
  if (content.ends_with("\r\n\r\n")) {
    content.remove_suffix(2);
  } else if (content.ends_with("\n\n")) {
    content.remove_suffix(1);
  } else if (content == "\n" || content == "\r\n") {
    content = {};
  }
  return content;
}

}  // namespace gamrec
