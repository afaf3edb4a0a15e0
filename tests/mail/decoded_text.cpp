// Prints the text that the tool's decoder takes from each message of the mail
// files named, for tests/mail/decoded_text.py to compare with Python's:
//   == plain.eml
//   text 1187
//   <the 1187 bytes>
// ("none" for a message without a text part); a file whose first line begins
// with "From " is an mbox, and each of its messages is "box.mbox #2".
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>

#include "mail/mail_reader.h"
#include "mail/mime.h"
#include "platform/names.h"
#include "platform/paths.h"
#include "platform/terminal.h"
#include "record/run_end.h"

int main(int argc, char* argv[]) {
  gamrec::useBinaryStandardStreams();
  gamrec::DiskPaths paths;
  const std::vector<std::string> words = gamrec::commandLineWords(argc, argv);
  for (const std::string& path : words) {
    const std::string name = path.substr(path.find_last_of("/\\") + 1);
    try {
      gamrec::MailReader mail(paths, path);
      while (std::optional<gamrec::MailMessage> message = mail.next()) {
        std::cout << "== " << name;
        if (mail.kind() == gamrec::MailKind::kMbox) std::cout << " #" << message->place.number;
        std::cout << "\n";
        const std::optional<gamrec::MessageTextPart> part =
            gamrec::textPartOf(gamrec::contentOf(*message));
        if (part)
          std::cout << "text " << part->text.size() << "\n" << part->text << "\n";
        else
          std::cout << "none\n";
      }
    } catch (const gamrec::RunEnd& end) {
      for (const std::string& line : end.lines()) std::cerr << line << "\n";
      return 1;
    }
  }
  return 0;
}
