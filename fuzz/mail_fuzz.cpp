// Mail read from any bytes, as an mbox, as one saved message and as a file of
// a Maildir: no crash, no hang, no overrun; every message's saved form is an
// mbox of that one message, which saved again is the same bytes and the same
// summary; and every summary found in an mbox is the one that its message
// alone gives.
#include <cstdint>
#include <optional>
#include <string>

#include "mail/mail_reader.h"
#include "mail/saved_form.h"
#include "mail/summary_game.h"
#include "platform/paths_fake.h"
#include "record/run_end.h"

namespace {

using gamrec::MailMessage;

// The messages of the mail at `path`, each given to `each`; none when it is no mail.
template <typename Each>
void eachMessage(gamrec::Paths& paths, const std::string& path, Each each) {
  try {
    gamrec::MailReader reader(paths, path);
    while (std::optional<MailMessage> message = reader.next()) each(*message);
  } catch (const gamrec::RunEnd&) {
  }
}

// An mbox that holds `bytes` alone: its one message, which must be all of them.
MailMessage alone(const std::string& bytes) {
  gamrec::MemoryPaths paths;
  paths.add("alone", bytes);
  std::optional<MailMessage> only;
  int count = 0;
  eachMessage(paths, "alone", [&](const MailMessage& message) {
    only = message;
    ++count;
  });
  if (count != 1 || only->stored != bytes) __builtin_trap();
  return *only;
}

// Checks one message: its saved form and the summary it is.
void check(const MailMessage& message) {
  if (message.passedOver) return;
  const gamrec::SavedMessage saved = gamrec::savedForm(message);
  const std::optional<gamrec::MailGame> game = gamrec::summaryGameOf(saved.bytes);
  const MailMessage again = alone(saved.bytes);
  if (gamrec::savedForm(again).bytes != saved.bytes) __builtin_trap();
  if (gamrec::summaryGameOf(gamrec::savedForm(again).bytes) != game) __builtin_trap();
  if (message.place.kind == gamrec::MailKind::kMbox) {
    if (gamrec::summaryGameOf(gamrec::savedForm(alone(message.stored)).bytes) != game)
      __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);

  // As an mbox: its messages hold every byte of it, in order.
  const std::string mbox = input.starts_with("From ")
                               ? input
                               : "From fuzz@example.org Thu Jan  1 00:00:00 1970\n" + input;
  gamrec::MemoryPaths paths;
  paths.add("box", mbox);
  std::string whole;
  eachMessage(paths, "box", [&](const MailMessage& message) {
    whole += message.stored;
    check(message);
  });
  if (whole != mbox) __builtin_trap();

  // As one saved message, and as a Maildir's.
  paths.add("saved.eml", input, 1700000000);
  eachMessage(paths, "saved.eml", check);
  paths.addFolder("Mail");
  paths.addFolder(gamrec::pathInFolder("Mail", "cur"));
  paths.addFolder(gamrec::pathInFolder("Mail", "new"));
  paths.add(gamrec::pathInFolder("Mail", gamrec::pathInFolder("new", "1700000000.M1P1.host")),
            input);
  eachMessage(paths, "Mail", check);
  return 0;
}
