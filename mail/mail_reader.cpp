/*
 * Turns an mbox, a Maildir or one saved message into a sequence of MailMessage values. The
 * constructor settles the form: a folder's cur/ and new/ are listed, sorted and rid of duplicates
 * at once, while a file has its first piece read into the buffer and judged from it. next() hands
 * over to the reader for that form, and both file forms go on from that same buffer. The note on a
 * Maildir file that could not be read travels with the next message given, or goes to the end
 * notes. readAgain() shares no state with a reader and works from a place alone.
 */
#include "mail/mail_reader.h"

#include <algorithm>
#include <cstring>

#include "mail/mime.h"
#include "record/run_end.h"
#include "textio/text.h"

namespace gamrec {

namespace {

// An mbox is read this much at a time; a saved message's first piece tells
// whether it is mail.
constexpr size_t kPiece = size_t{1} << 16;
// nextInMbox() collects this many bytes of a line before it decides, and endOfMbox() reads as many
// into a fixed array of five, so a change of length must reach that array too.
constexpr std::string_view kSeparator = "From ";

RunEnd noMail(const std::string& path, std::string_view why) {
  return RunEnd::error({"No mail at " + visibleBytes(path) + ": " + std::string(why)});
}

// The time a Maildir file name begins with, in seconds since 1970.
std::optional<std::int64_t> nameTime(std::string_view name) {
  size_t digits = 0;
  while (digits < name.size() && name[digits] >= '0' && name[digits] <= '9') ++digits;
  // Eighteen digits stay below 10^18, which a signed 64-bit number holds; more could overflow it
  // in the loop below. A longer run counts as no time at all, the same as a name without digits.
  if (digits == 0 || digits > 18) return std::nullopt;
  std::int64_t time = 0;
  for (size_t i = 0; i < digits; ++i) time = time * 10 + (name[i] - '0');
  return time;
}

// Up to `limit` bytes of `in`, from where it stands.
std::string readUpTo(std::istream& in, std::uint64_t limit) {
  std::string bytes;
  std::vector<char> piece(kPiece);
  while (bytes.size() < limit) {
    // The smaller value is taken in 64 bits before the cast, so that a large limit is not cut down
    // first.
    const auto want =
        static_cast<size_t>(std::min<std::uint64_t>(piece.size(), limit - bytes.size()));
    in.read(piece.data(), static_cast<std::streamsize>(want));
    const auto got = static_cast<size_t>(in.gcount());
    // A short read does not stop the loop, only one that gives nothing. The result may therefore
    // be shorter than `limit`, and a caller that needs every byte has to compare sizes.
    if (got == 0) break;
    bytes.append(piece.data(), got);
  }
  return bytes;
}

// A message's bytes, one more than kLargestMessage when it is longer.
std::string messageBytes(std::istream& in) { return readUpTo(in, kLargestMessage + 1); }

// Rounds up to whole MiB, so that a message just over a limit does not show the limit's own size:
// 64 MiB and 14 bytes give "65 MiB", 64 MiB exactly gives "64 MiB".
std::string sizeText(std::uint64_t bytes) {
  return std::to_string((bytes + (std::uint64_t{1} << 20) - 1) >> 20) + " MiB";
}

// The size in brackets comes from place.size, so callers set it before they ask for the note; a
// size of 0 leaves the brackets out.
std::string passedOverNote(const MailPlace& place) {
  return placeText(place) + ": longer than " + sizeText(kLargestMessage) +
         (place.size > 0 ? " (" + sizeText(place.size) + ")" : "") + ", passed over";
}

// A Maildir message's name within its folder, from its file ("cur/NAME").
std::string_view nameInFolder(std::string_view file) {
  // Skips three letters and a slash, which works because "cur" and "new" are equally long. A file
  // too short to hold a name gives an empty one.
  return file.size() > 4 ? file.substr(4) : std::string_view{};
}

// A Maildir message's file as the place names it, "cur/NAME", the same on
// every system.
std::string maildirFile(std::string_view folder, std::string_view name) {
  return std::string(folder) + "/" + std::string(name);
}

// The path of the Maildir message `file` ("cur/NAME") of the Maildir `mail`,
// as the system writes paths.
std::string maildirPath(const std::string& mail, std::string_view file) {
  return pathInFolder(pathInFolder(mail, file.substr(0, 3)), nameInFolder(file));
}

}  // namespace

// The first colon cuts, whatever follows it. Without a colon the last '!' cuts, but only when "2,"
// or "1," comes next, since a '!' may belong to the name: "1!x.host!2," gives "1!x.host", while
// "1.M!1.host" stays whole because "1." follows its '!'.
std::string_view maildirUniquePart(std::string_view name) {
  if (const size_t colon = name.find(':'); colon != std::string_view::npos)
    return name.substr(0, colon);
  const size_t bang = name.rfind('!');
  if (bang != std::string_view::npos &&
      (name.substr(bang + 1, 2) == "2," || name.substr(bang + 1, 2) == "1,"))
    return name.substr(0, bang);
  return name;
}

bool deliveredBefore(std::string_view a, std::string_view b) {
  const std::optional<std::int64_t> ta = nameTime(a), tb = nameTime(b);
  if (ta.has_value() != tb.has_value()) return ta.has_value();
  // Compared as numbers, because as text "999999999" would come after "1700000001".
  if (ta && *ta != *tb) return *ta < *tb;
  const auto rest = [](std::string_view name) {
    const std::string_view unique = maildirUniquePart(name);
    size_t digits = 0;
    while (digits < unique.size() && unique[digits] >= '0' && unique[digits] <= '9') ++digits;
    return unique.substr(digits);
  };
  if (rest(a) != rest(b)) return rest(a) < rest(b);
  return a < b;
}

MailReader::MailReader(Paths& paths, std::string path) : paths_(paths), path_(std::move(path)) {
  const PathFacts facts = paths_.facts(path_);
  switch (facts.kind) {
    case EntryKind::kMissing:
      throw noMail(path_, facts.problem);
    case EntryKind::kOther:
      throw noMail(path_, "neither a file nor a folder");
    case EntryKind::kFile:
      // Kept for savedMessage(), which gives it as the time of delivery.
      writtenAt_ = facts.writtenAt;
      openFile(paths_.open(path_));
      return;
    case EntryKind::kFolder:
      break;
  }
  const FolderListing top = paths_.list(path_);
  if (!top.problem.empty())
    throw RunEnd::error({"Cannot read " + visibleBytes(path_) + ": " + top.problem});
  // The entry must be listed as a folder; a plain file named "cur" does not make a Maildir.
  const auto hasFolder = [&](std::string_view name) {
    return std::any_of(top.entries.begin(), top.entries.end(), [&](const FolderEntry& entry) {
      return entry.name == name && entry.kind == EntryKind::kFolder;
    });
  };
  if (!hasFolder("cur") || !hasFolder("new"))
    throw noMail(path_, "a folder without cur/ and new/, so no Maildir");
  kind_ = MailKind::kMaildir;
  for (const char* folder : {"cur", "new"}) {
    const std::string path = pathInFolder(path_, folder);
    const FolderListing listing = paths_.list(path);
    if (!listing.problem.empty())
      throw RunEnd::error({"Cannot read " + visibleBytes(path) + ": " + listing.problem});
    // Names that begin with a dot are no messages, but a mail program's own.
    for (const FolderEntry& entry : listing.entries)
      if (entry.kind == EntryKind::kFile && !entry.name.starts_with('.'))
        entries_.push_back({folder, entry.name});
  }
  // The removal of duplicates below leans on this order, since std::unique compares neighbours
  // only. Copies of one message share their time and the rest of their unique part, so the sort
  // brings them together. Of "1700000003.M1P1.host" in new/ and "1700000003.M1P1.host:2,S" in
  // cur/, the first sorts lower as a prefix of the other and is the one kept.
  std::sort(entries_.begin(), entries_.end(), [](const MaildirEntry& a, const MaildirEntry& b) {
    if (a.name != b.name) return deliveredBefore(a.name, b.name);
    return a.folder < b.folder;
  });
  // A message caught between new/ and cur/ as they were listed is read once.
  entries_.erase(std::unique(entries_.begin(), entries_.end(),
                             [](const MaildirEntry& a, const MaildirEntry& b) {
                               return maildirUniquePart(a.name) == maildirUniquePart(b.name);
                             }),
                 entries_.end());
}

void MailReader::openFile(OpenedFile opened) {
  if (!opened.bytes)
    throw RunEnd::error({"Cannot read " + visibleBytes(path_) + ": " + opened.problem});
  file_ = std::move(opened.bytes);
  // This size bounds the whole reading: fillBuffer() does not go past it, and endOfMbox() measures
  // both shrinking and growth against it.
  size_ = opened.size;
  buffer_.resize(kPiece);
  // The first piece is looked at here but not consumed. bufferPos_ stays 0, so nextInMbox() or
  // savedMessage() meets the same bytes again.
  fillBuffer();
  const std::string_view start(buffer_.data(), bufferEnd_);
  if (start.empty()) throw noMail(path_, "the file is empty");
  if (start.starts_with(kSeparator)) {
    kind_ = MailKind::kMbox;
    return;
  }
  // Tested before the headers, because a binary file can begin with something that reads as a
  // header field. An mbox has returned above and is not held to this.
  if (start.find('\0') != std::string_view::npos)
    throw noMail(path_, "a byte 0 in its first 64 KiB, as in a binary file");
  if (splitHeaders(start).headers.empty())
    throw noMail(path_, "its first line is neither an mbox's \"From \" line nor a header field");
}

// Overwrites the buffer, so its bytes must be used up or copied first. readTo_ counts bytes taken
// from the file, which runs ahead of those consumed by bufferEnd_ - bufferPos_. False stands both
// for the size at opening and for a stream that ended sooner; endOfMbox() tells them apart by
// comparing readTo_ with size_.
bool MailReader::fillBuffer() {
  bufferPos_ = bufferEnd_ = 0;
  if (readTo_ >= size_) return false;
  const auto want = static_cast<size_t>(std::min<std::uint64_t>(buffer_.size(), size_ - readTo_));
  file_->read(buffer_.data(), static_cast<std::streamsize>(want));
  bufferEnd_ = static_cast<size_t>(file_->gcount());
  readTo_ += bufferEnd_;
  return bufferEnd_ > 0;
}

std::optional<MailMessage> MailReader::next() {
  if (ended_) return std::nullopt;
  switch (kind_) {
    case MailKind::kMbox:
      return nextInMbox();
    case MailKind::kMaildir:
      return nextInMaildir();
    case MailKind::kSaved:
      return savedMessage();
  }
  return std::nullopt;
}

// Replaces message_ outright, so a message in hand must have gone through finishMessage() first.
void MailReader::beginMessage(std::uint64_t at) {
  inMessage_ = true;
  message_ = MailMessage{};
  message_.place.kind = MailKind::kMbox;
  message_.place.mail = path_;
  message_.place.number = ++messages_;
  message_.place.offset = at;
  messageStart_ = at;
  inFirstLine_ = true;
}

// Takes the message's bytes in file order, in pieces of any length. The first line is put together
// across calls, as its "From " arrives apart from the rest.
void MailReader::hold(std::string_view bytes) {
  if (!inMessage_ || bytes.empty()) return;
  if (inFirstLine_) {
    std::string& line = message_.place.firstLine;
    const std::string_view content = bytes.substr(0, bytes.find('\n'));
    // The inner min keeps the subtraction from wrapping around; once kShownLine bytes are
    // gathered, the rest of a long line adds nothing.
    line.append(
        content.substr(0, MailPlace::kShownLine - std::min(line.size(), MailPlace::kShownLine)));
    if (content.size() < bytes.size()) {
      inFirstLine_ = false;
      if (line.ends_with('\r')) line.pop_back();
    }
  }
  if (message_.passedOver) return;
  if (message_.stored.size() + bytes.size() > kLargestMessage) {
    message_.passedOver = true;
    // Swapping with an empty string gives the memory back, which clear() need not do. Later pieces
    // return before the append, so nothing builds up while the message's end is looked for.
    std::string().swap(message_.stored);
    return;
  }
  message_.stored.append(bytes);
}

MailMessage MailReader::finishMessage(std::uint64_t end) {
  inMessage_ = false;
  MailMessage done = std::move(message_);
  // Measured from file offsets and not from the bytes held, so a message passed over has its full
  // size too. The note below prints it, so it has to be set first.
  done.place.size = end - messageStart_;
  done.notes = std::move(pendingNotes_);
  pendingNotes_.clear();
  if (done.passedOver) done.notes.push_back(passedOverNote(done.place));
  return done;
}

std::optional<MailMessage> MailReader::nextInMbox() {
  // A message begins with a line that begins with "From " at the file's start
  // or after an empty line; the bytes before it end the message before. Only
  // the first five bytes of a line that may begin one are held apart; every
  // other byte goes into the message in hand as it comes.
  for (;;) {
    if (bufferPos_ == bufferEnd_ && !fillBuffer()) return endOfMbox();
    if (lineBegins_) {
      lineBegins_ = false;
      // readTo_ is the file offset of the buffer's end, so taking off the bytes not yet consumed
      // gives this line's offset: with 65536 bytes read and 100 of them left, the line begins at
      // 65436.
      lineStart_ = readTo_ - (bufferEnd_ - bufferPos_);
      undecided_ = afterEmpty_;
      lineHead_.clear();
      lineLength_ = 0;
    }
    const char* data = buffer_.data();
    const auto* found =
        static_cast<const char*>(std::memchr(data + bufferPos_, '\n', bufferEnd_ - bufferPos_));
    const size_t contentEnd = found ? static_cast<size_t>(found - data) : bufferEnd_;
    if (undecided_) {
      // Stops at the line feed or the buffer's end, whichever is nearer. A head cut by the end of
      // a piece is completed on a later round, "Fr" from one piece and "om " from the next.
      const size_t take = std::min(kSeparator.size() - lineHead_.size(), contentEnd - bufferPos_);
      lineHead_.append(data + bufferPos_, take);
      seeContent(std::string_view(data + bufferPos_, take));
      bufferPos_ += take;
      // Once the line feed is in sight, a head this short is the whole line and cannot be a
      // separator, so it is settled now. The line feed itself is left for the pass below.
      if (lineHead_.size() < kSeparator.size() && !found) continue;
      undecided_ = false;
      if (lineHead_ == kSeparator) {
        std::optional<MailMessage> done;
        // finishMessage() has to come before beginMessage(), which overwrites message_. The new
        // message is begun and given its first bytes before the old one is returned, because the
        // next call carries on in the middle of this line. At the file's start there is nothing to
        // finish, and the loop goes on.
        if (inMessage_) done = finishMessage(lineStart_);
        beginMessage(lineStart_);
        hold(lineHead_);
        if (done) return done;
      } else {
        hold(lineHead_);
      }
      continue;
    }
    // The line feed goes into the message but not into the line's length, so that a length of 0
    // means an empty line.
    const size_t end = found ? contentEnd + 1 : bufferEnd_;
    seeContent(std::string_view(data + bufferPos_, contentEnd - bufferPos_));
    hold(std::string_view(data + bufferPos_, end - bufferPos_));
    bufferPos_ = end;
    if (found) {
      lineBegins_ = true;
      afterEmpty_ = lineLength_ == 0 || (lineLength_ == 1 && lineFirst_ == '\r');
    }
  }
}

void MailReader::seeContent(std::string_view bytes) {
  if (bytes.empty()) return;
  if (lineLength_ == 0) lineFirst_ = bytes.front();
  lineLength_ += bytes.size();
}

std::optional<MailMessage> MailReader::endOfMbox() {
  // Set before anything below can throw, so that a further next() gives none.
  ended_ = true;
  if (readTo_ < size_)
    throw RunEnd::error({visibleBytes(path_) +
                         " became shorter while it was read (a mail program may have rewritten "
                         "it): run again"});
  // The file ended inside a possible separator, as in "Fro". Too short to be one, these bytes
  // belong to the message in hand.
  if (undecided_) {
    undecided_ = false;
    hold(lineHead_);
  }
  // Bytes past the size it had when opened: a message is being delivered.
  char more[5] = {};
  // A read that ran into the end leaves the stream failed, and reads on a failed stream give
  // nothing; clearing it lets bytes that arrived since be seen.
  file_->clear();
  file_->read(more, sizeof more);
  const auto got = static_cast<size_t>(file_->gcount());
  if (got > 0) {
    // The message in hand is whole only if the reading stopped right after an empty line and the
    // new bytes are a full "From ". If it stopped after "two\n" and "\n" arrives, that line feed
    // may be the message's own, so the message is left.
    const bool whole = lineBegins_ && afterEmpty_ && std::string_view(more, got) == kSeparator;
    if (inMessage_ && !whole) {
      inMessage_ = false;
      MailPlace place = message_.place;
      endNotes_.push_back("the last message, " + placeText(place) +
                          ", was still being written as the mail was read: left for the next "
                          "reading");
    } else {
      endNotes_.push_back(visibleBytes(path_) +
                          " grew while it was read: what came after is left for the next reading");
    }
  }
  if (!inMessage_) {
    endNotes_.insert(endNotes_.begin(), pendingNotes_.begin(), pendingNotes_.end());
    return std::nullopt;
  }
  return finishMessage(readTo_);
}

std::optional<MailMessage> MailReader::nextInMaildir() {
  while (nextEntry_ < entries_.size()) {
    const MaildirEntry entry = entries_[nextEntry_++];
    std::string name = entry.name;
    std::string file = maildirFile(entry.folder, name);
    OpenedFile opened = paths_.open(maildirPath(path_, file));
    if (!opened.bytes) {
      // A mail program may have given it new flags, or moved it from new/ to
      // cur/, since the folder was listed.
      for (const char* folder : {"cur", "new"}) {
        for (const FolderEntry& other : paths_.list(pathInFolder(path_, folder)).entries) {
          if (other.kind != EntryKind::kFile || (folder == entry.folder && other.name == name) ||
              maildirUniquePart(other.name) != maildirUniquePart(name))
            continue;
          name = other.name;
          file = maildirFile(folder, name);
        }
      }
      if (name != entry.name) opened = paths_.open(maildirPath(path_, file));
    }
    MailMessage message;
    message.place.kind = MailKind::kMaildir;
    message.place.mail = path_;
    message.place.file = file;
    if (!opened.bytes) {
      // No message exists to carry this note, so it waits for the next one given, or for the end
      // notes when the entries run out.
      pendingNotes_.push_back(placeText(message.place) + " could not be read (" + opened.problem +
                              "): passed over");
      continue;
    }
    message.deliveredAt = nameTime(name).value_or(paths_.facts(maildirPath(path_, file)).writtenAt);
    message.place.size = opened.size;
    message.notes = std::move(pendingNotes_);
    pendingNotes_.clear();
    // A file already known to be too long is not read at all. The test after it also catches one
    // that grew since it was opened, which shows in the one byte messageBytes() reads past the
    // limit.
    if (opened.size <= kLargestMessage) message.stored = messageBytes(*opened.bytes);
    if (opened.size > kLargestMessage || message.stored.size() > kLargestMessage) {
      message.passedOver = true;
      std::string().swap(message.stored);
      message.notes.push_back(passedOverNote(message.place));
    }
    return message;
  }
  ended_ = true;
  endNotes_ = std::move(pendingNotes_);
  return std::nullopt;
}

std::optional<MailMessage> MailReader::savedMessage() {
  ended_ = true;
  MailMessage message;
  message.place.kind = MailKind::kSaved;
  message.place.mail = path_;
  message.place.size = size_;
  message.deliveredAt = writtenAt_;
  if (size_ > kLargestMessage) {
    message.passedOver = true;
    message.notes.push_back(passedOverNote(message.place));
    return message;
  }
  // The buffer still holds the first piece from openFile(), which must be copied before
  // fillBuffer() overwrites it.
  message.stored.assign(buffer_.data(), bufferEnd_);
  while (fillBuffer()) message.stored.append(buffer_.data(), bufferEnd_);
  return message;
}

std::optional<MailMessage> MailReader::readAgain(Paths& paths, const MailPlace& place) {
  MailMessage message;
  message.place = place;
  switch (place.kind) {
    case MailKind::kMbox: {
      OpenedFile opened = paths.open(place.mail);
      if (!opened.bytes || place.offset + place.size > opened.size) return std::nullopt;
      opened.bytes->seekg(static_cast<std::streamoff>(place.offset));
      message.stored = readUpTo(*opened.bytes, place.size);
      // The full recorded length must come back and begin as a separator line; otherwise the mbox
      // has changed and the message is taken as gone.
      if (message.stored.size() != place.size || !message.stored.starts_with(kSeparator))
        return std::nullopt;
      // The separator line as the reading shows it, where the place no longer
      // holds it.
      const std::string_view first =
          std::string_view(message.stored).substr(0, message.stored.find('\n'));
      message.place.firstLine = std::string(first.substr(0, MailPlace::kShownLine));
      // As in hold(), the CR is dropped only when a line feed ended the line, so both show "From b
      // y" for "From b y\r\n".
      if (first.size() < message.stored.size() && message.place.firstLine.ends_with('\r'))
        message.place.firstLine.pop_back();
      return message;
    }
    case MailKind::kMaildir: {
      std::string file = place.file;
      std::string name(nameInFolder(file));
      OpenedFile opened = paths.open(maildirPath(place.mail, file));
      // Does nothing when the file still opens under its recorded name. Otherwise cur/ is searched
      // before new/, and the first file with the same unique part that opens is taken.
      for (const char* folder : {"cur", "new"}) {
        if (opened.bytes) break;
        for (const FolderEntry& other : paths.list(pathInFolder(place.mail, folder)).entries) {
          if (other.kind != EntryKind::kFile ||
              maildirUniquePart(other.name) != maildirUniquePart(name))
            continue;
          file = maildirFile(folder, other.name);
          opened = paths.open(maildirPath(place.mail, file));
          if (opened.bytes) {
            name = other.name;
            break;
          }
        }
      }
      if (!opened.bytes) return std::nullopt;
      message.place.file = file;
      message.deliveredAt =
          nameTime(name).value_or(paths.facts(maildirPath(place.mail, file)).writtenAt);
      message.stored = messageBytes(*opened.bytes);
      break;
    }
    case MailKind::kSaved: {
      OpenedFile opened = paths.open(place.mail);
      if (!opened.bytes) return std::nullopt;
      message.deliveredAt = paths.facts(place.mail).writtenAt;
      message.stored = messageBytes(*opened.bytes);
      break;
    }
  }
  // messageBytes() stops one byte past the limit, so a file that has since grown too long shows
  // here and is not given cut short.
  if (message.stored.size() > kLargestMessage) return std::nullopt;
  message.place.size = message.stored.size();
  return message;
}

}  // namespace gamrec
