// Test support for the mail layer: the fixtures of tests/mail/, and a mail
// read whole.
#pragma once

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "mail/mail_reader.h"
#include "platform/paths.h"

namespace gamrec {

inline std::string mailFixture(const std::string& name) {
  std::ifstream in(std::string(GAMREC_SOURCE_DIR) + "/tests/mail/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every message of the mail at `path`, and the notes after the last.
struct ReadMail {
  MailKind kind;
  std::vector<MailMessage> messages;
  std::vector<std::string> endNotes;
};
inline ReadMail readMail(Paths& paths, const std::string& path) {
  MailReader reader(paths, path);
  ReadMail mail{reader.kind(), {}, {}};
  while (std::optional<MailMessage> message = reader.next()) mail.messages.push_back(*message);
  mail.endNotes = reader.endNotes();
  return mail;
}

}  // namespace gamrec
