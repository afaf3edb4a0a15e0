// Mail read as a stream of messages, whatever its form: an mbox, a Maildir, or
// one saved message. Memory is bounded by the largest message, never by the
// mail: an mbox is read a piece at a time, a Maildir a file at a time. Nothing
// is ever written, renamed or moved.
#pragma once

#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "mail/mail_message.h"
#include "platform/paths.h"

namespace gamrec {

class MailReader {
 public:
  // Opens the mail at `path` of `paths`: an mbox when it is a file whose first
  // line begins with "From ", a Maildir when it is a folder with cur/ and new/,
  // otherwise a file that holds one message. Ends the run (RunEnd) when `path`
  // is no mail: nothing is there, a folder that is no Maildir, neither a file
  // nor a folder, an empty file, a file whose first line is neither a "From "
  // line nor a header field, or one with a byte 0 in its first 64 KiB; or when
  // it cannot be read.
  //
  // An mbox that grows while it is read (a message being delivered) is read
  // to its size when opened: a last message that the growth shows was cut
  // short is left for the next reading, with a note. (The locks that mail
  // programs take differ from system to system, and the common one needs
  // write access to the mbox's folder, so none is taken.)
  MailReader(Paths& paths, std::string path);

  MailKind kind() const { return kind_; }

  // The next message in the mail's order, none after the last: an mbox's in
  // file order, a Maildir's in delivery order (the time its file name begins
  // with, then the rest of the name, without the flags). A message longer than
  // kLargestMessage comes with passedOver set and its bytes read past unheld.
  // A Maildir message that a mail program renamed or moved from new/ to cur/
  // since the folder was listed is looked for there. Ends the run (RunEnd)
  // when an mbox is found shorter than it was when opened.
  std::optional<MailMessage> next();

  // What the reading met after the last message, once next() has given none.
  const std::vector<std::string>& endNotes() const { return endNotes_; }

  // The message at `place`, one that next() gave, read again as it is stored
  // now (an mbox message's separator line shown in its place anew, so that a
  // place kept without it serves); none when it is no longer there.
  static std::optional<MailMessage> readAgain(Paths& paths, const MailPlace& place);

 private:
  struct MaildirEntry {
    std::string folder;  // "cur" or "new"
    std::string name;
  };

  void openFile(OpenedFile opened);
  std::optional<MailMessage> nextInMbox();
  std::optional<MailMessage> nextInMaildir();
  std::optional<MailMessage> savedMessage();
  // Reads more of the mbox into the buffer; false at the size it had when
  // opened, or at its end.
  bool fillBuffer();
  // Ends the message in hand, whose bytes end at `end`.
  MailMessage finishMessage(std::uint64_t end);
  void beginMessage(std::uint64_t at);
  void hold(std::string_view bytes);
  // Counts bytes of the line in hand before its line feed.
  void seeContent(std::string_view bytes);
  // Settles, at the end of the mbox, whether it grew and what that means for
  // the message in hand; gives that message when it stands whole.
  std::optional<MailMessage> endOfMbox();

  Paths& paths_;
  std::string path_;
  MailKind kind_ = MailKind::kSaved;
  std::vector<std::string> pendingNotes_;
  std::vector<std::string> endNotes_;
  bool ended_ = false;

  // A saved message or an mbox: the file, its size when opened, what has been
  // read of it, and the buffer.
  std::unique_ptr<std::istream> file_;
  std::uint64_t size_ = 0;
  std::int64_t writtenAt_ = 0;
  std::uint64_t readTo_ = 0;
  std::vector<char> buffer_;
  size_t bufferPos_ = 0;
  size_t bufferEnd_ = 0;

  // An mbox: the message in hand and the line being read.
  bool inMessage_ = false;
  MailMessage message_;
  std::uint64_t messageStart_ = 0;
  long messages_ = 0;
  bool inFirstLine_ = false;
  bool lineBegins_ = true;  // the next byte begins a line
  bool afterEmpty_ = true;  // the last line ended was empty (the file's start counts)
  bool undecided_ = false;  // whether the line in hand begins a message is not known yet
  std::string lineHead_;    // its first bytes while undecided
  std::uint64_t lineStart_ = 0;
  std::uint64_t lineLength_ = 0;  // its bytes so far, its line feed left out
  char lineFirst_ = 0;            // its first byte (a line of "\r" alone is empty)

  // A Maildir: its messages, in delivery order, and the next to read.
  std::vector<MaildirEntry> entries_;
  size_t nextEntry_ = 0;
};

// The part of a Maildir file name that names the message whatever its flags:
// the name up to its info (":2,FLAGS", or "!2,FLAGS" where a name cannot hold
// a colon).
std::string_view maildirUniquePart(std::string_view name);

// Whether Maildir message `a` was delivered before `b`: by the time their
// names begin with (a name without one comes after those with one), then by
// the rest of their unique parts, then by their names.
bool deliveredBefore(std::string_view a, std::string_view b);

}  // namespace gamrec
