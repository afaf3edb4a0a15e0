/*
 * Runs the reader over paths held in memory and compares the bytes, places and notes that come
 * out. Tests that expect messages go through readMail(), those that expect the run to end through
 * refusalOf(). Changes during a reading are staged through the fake paths: bytes that arrive
 * later, a stream shorter than its stated size, or a hook on open that moves or erases files.
 * maildir() gives each file its own name as contents, so the stored bytes tell which file was
 * read.
 */
#include "mail/mail_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mail/mail_test_support.h"
#include "platform/paths_fake.h"
#include "record/run_end.h"

namespace gamrec {
namespace {

using Strings = std::vector<std::string>;

Strings storedOf(const ReadMail& mail) {
  Strings stored;
  for (const MailMessage& message : mail.messages) stored.push_back(message.stored);
  return stored;
}

// The lines a path that is no mail ends the run with.
std::string refusalOf(MemoryPaths& paths, const std::string& path) {
  // The constructor and the reading both stand inside the try, since a path can be refused at once
  // or, like an mbox that shrank, only when next() reaches its end. An empty result means that
  // nothing was thrown, or that the RunEnd had no lines.
  try {
    MailReader reader(paths, path);
    while (reader.next()) {
    }
  } catch (const RunEnd& end) {
    return end.lines().empty() ? "" : end.lines().front();
  }
  return "";
}

// The last two cases test lines that merely resemble a separator. "From" followed by a line feed
// has four of the five bytes and stays in the body, while "From b" counts though no line feed ends
// it. "Fro" at the very end is still undecided when the bytes run out, and must not be lost.
TEST(Mbox, SplitsAtFromLinesAfterAnEmptyLineAndKeepsEveryByte) {
  const struct {
    std::string mbox;
    Strings messages;
  } cases[] = {
      {"From a x\nA: 1\n\nbody\n\nFrom b y\nB: 2\n\ntext\n",
       {"From a x\nA: 1\n\nbody\n\n", "From b y\nB: 2\n\ntext\n"}},
      // A "From " line that no empty line stands before is the body's.
      {"From a x\n\nline\nFrom here on\n", {"From a x\n\nline\nFrom here on\n"}},
      {"From a x\n\n>From quoted\n\n>From too\n", {"From a x\n\n>From quoted\n\n>From too\n"}},
      // An empty line of CR LF counts too.
      {"From a x\r\nA: 1\r\n\r\nFrom b y\r\n", {"From a x\r\nA: 1\r\n\r\n", "From b y\r\n"}},
      {"From a x\n\nFrom\n\nFrom b", {"From a x\n\nFrom\n\n", "From b"}},
      {"From a x\n\nFro", {"From a x\n\nFro"}},
  };
  for (const auto& c : cases) {
    MemoryPaths paths;
    paths.add("box", c.mbox);
    const ReadMail mail = readMail(paths, "box");
    EXPECT_EQ(mail.kind, MailKind::kMbox);
    EXPECT_EQ(storedOf(mail), c.messages) << c.mbox;
  }
}

TEST(Mbox, GivesEachMessageItsNumberFirstLineAndBytesInTheFile) {
  MemoryPaths paths;
  const std::string box = mailFixture("box.mbox");
  paths.add("box.mbox", box);
  const ReadMail mail = readMail(paths, "box.mbox");
  ASSERT_EQ(mail.messages.size(), 5u);
  std::string whole;
  for (size_t i = 0; i < mail.messages.size(); ++i) {
    const MailPlace& place = mail.messages[i].place;
    EXPECT_EQ(place.number, static_cast<long>(i) + 1);
    // `whole` holds the messages before this one, so its size is where this one must begin.
    // Together with the comparison after the loop, this shows that the messages cover the file
    // with no gap or overlap.
    EXPECT_EQ(place.offset, whole.size());
    EXPECT_EQ(place.size, mail.messages[i].stored.size());
    EXPECT_EQ(box.substr(place.offset, place.firstLine.size()), place.firstLine);
    whole += mail.messages[i].stored;
    // Read again, the message is the same bytes.
    const std::optional<MailMessage> again = MailReader::readAgain(paths, place);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->stored, mail.messages[i].stored);
  }
  EXPECT_EQ(whole, box);
  EXPECT_EQ(placeText(mail.messages[1].place),
            "box.mbox, message 2 (From ustr@echo.example.org Fri Jul 14 10:22:31 1995)");
  EXPECT_TRUE(mail.endNotes.empty());
}

// Read through pieces of 64 KiB, lines and separators that straddle them must
// be found all the same.
TEST(Mbox, FindsSeparatorsWhereverThePiecesEnd) {
  // The first message is 10 + (at - 11) + 2 = at + 1 bytes long, so the second separator begins at
  // offset at + 1. With 65536 - 7 it ends one byte before the first piece does; with 65536 - 3 it
  // is split into "Fr" and "om "; with 65536 - 1 it opens the second piece. The last two put the
  // empty line's own line feed into the second piece.
  for (size_t at : {65536 - 7, 65536 - 3, 65536 - 1, 65536, 65536 + 1}) {
    const std::string first = "From a x\n\n" + std::string(at - 11, 'x') + "\n\n";
    const std::string second = "From b y\n\nshort\n";
    MemoryPaths paths;
    paths.add("box", first + second);
    EXPECT_EQ(storedOf(readMail(paths, "box")), (Strings{first, second})) << at;
  }
}

TEST(Mbox, PassesOverAMessageLongerThanTheLargestUnheld) {
  std::string big = "From big x\n\n";
  // The body alone would just fit. The 12 bytes before it and the two line feeds after it make the
  // message 14 bytes too long, which rounds up to the 65 MiB in the note.
  big += std::string(kLargestMessage, 'y') + "\n\n";
  const std::string small = "From small x\n\nbody\n";
  MemoryPaths paths;
  paths.add("box", "From a x\n\none\n\n" + big + small);
  const ReadMail mail = readMail(paths, "box");
  ASSERT_EQ(mail.messages.size(), 3u);
  const MailMessage& over = mail.messages[1];
  EXPECT_TRUE(over.passedOver);
  EXPECT_TRUE(over.stored.empty());
  EXPECT_EQ(over.place.size, big.size());
  EXPECT_EQ(over.notes,
            Strings{"box, message 2 (From big x): longer than 64 MiB (65 MiB), passed over"});
  // The message after the long one must come out complete, which shows that the reader kept
  // looking for separators while it held nothing.
  EXPECT_EQ(mail.messages[2].stored, small);
}

// `start` is what the file holds when opened and `arriving` what turns up after that size. In the
// third case the text ends with a line feed, but its last line is "two" and not an empty one, so
// the message cannot be known to be whole. The fourth has no growth and must give no note.
TEST(Mbox, LeavesALastMessageCutShortByAGrowthForTheNextReading) {
  const struct {
    std::string start, arriving;
    size_t messages;
    std::string note;
  } cases[] = {
      // The last message was whole: the next one began after it.
      {"From a x\n\none\n\n", "From b y\n\ntwo\n", 1,
       "box grew while it was read: what came after is left for the next reading"},
      // The last message was still being written.
      {"From a x\n\none\n\nFrom b y\n\ntw", "o\n", 1,
       "the last message, box, message 2 (From b y), was still being written as the mail was "
       "read: left for the next reading"},
      {"From a x\n\none\n\nFrom b y\n\ntwo\n", "\n", 1,
       "the last message, box, message 2 (From b y), was still being written as the mail was "
       "read: left for the next reading"},
      {"From a x\n\none\n", "", 1, ""},
  };
  for (const auto& c : cases) {
    MemoryPaths paths;
    paths.add("box", c.start);
    paths.files["box"].arriving = c.arriving;
    const ReadMail mail = readMail(paths, "box");
    EXPECT_EQ(mail.messages.size(), c.messages) << c.start;
    EXPECT_EQ(mail.endNotes, c.note.empty() ? Strings{} : Strings{c.note}) << c.start;
  }
}

TEST(Mbox, EndsTheRunWhenFoundShorterThanWhenOpened) {
  // A stream that ends before the size the file had when opened.
  class Shrinking : public MemoryPaths {
    OpenedFile open(const std::string& path) override {
      OpenedFile opened = MemoryPaths::open(path);
      // The stream gives its 14 bytes and then ends, while the reader expects 114. The constructor
      // accepts the file, so the run ends only in next().
      opened.size += 100;
      return opened;
    }
  } paths;
  paths.add("box", "From a x\n\none\n");
  EXPECT_EQ(refusalOf(paths, "box"),
            "box became shorter while it was read (a mail program may have rewritten it): run "
            "again");
}

TEST(MailReader, RefusesWhatIsNoMail) {
  MemoryPaths paths;
  paths.add("empty", "");
  // The length is given because a plain literal would end at the byte 0. The file begins with a
  // valid header field, so that only the test for a byte 0 can refuse it.
  paths.add("binary.bin", std::string("Key: value\n\0\1\2", 14));
  paths.add("text.txt", "Summary of game 'x' through F1901.\n");
  // The header field stands on the second line; the empty first line alone must be enough for a
  // refusal.
  paths.add("blank.txt", "\nFrom: a@b\n");
  paths.addFolder("folder");
  paths.addFolder("half");
  // Has cur/ but no new/, to show that one of the two is not enough.
  paths.addFolder(pathInFolder("half", "cur"));
  const struct {
    std::string path, line;
  } cases[] = {
      {"nowhere", "No mail at nowhere: No such file or directory"},
      {"empty", "No mail at empty: the file is empty"},
      {"binary.bin", "No mail at binary.bin: a byte 0 in its first 64 KiB, as in a binary file"},
      {"text.txt",
       "No mail at text.txt: its first line is neither an mbox's \"From \" line nor a header "
       "field"},
      {"blank.txt",
       "No mail at blank.txt: its first line is neither an mbox's \"From \" line nor a header "
       "field"},
      {"folder", "No mail at folder: a folder without cur/ and new/, so no Maildir"},
      {"half", "No mail at half: a folder without cur/ and new/, so no Maildir"},
  };
  for (const auto& c : cases) EXPECT_EQ(refusalOf(paths, c.path), c.line) << c.path;
}

TEST(MailReader, ReadsAnyOtherFileAsOneSavedMessage) {
  MemoryPaths paths;
  paths.add("judge.eml", mailFixture("plain.eml"), 806000000);
  const ReadMail mail = readMail(paths, "judge.eml");
  EXPECT_EQ(mail.kind, MailKind::kSaved);
  ASSERT_EQ(mail.messages.size(), 1u);
  EXPECT_EQ(mail.messages[0].stored, mailFixture("plain.eml"));
  // A saved message has no time in a file name, so the time the file was written stands in.
  EXPECT_EQ(mail.messages[0].deliveredAt, 806000000);
  EXPECT_EQ(placeText(mail.messages[0].place), "judge.eml");
}

// Files in new/ get a time of writing unlike any time in the tests' names, so a test can tell
// which of the two deliveredAt came from.
MemoryPaths maildir(const Strings& cur, const Strings& fresh) {
  MemoryPaths paths;
  paths.addFolder("Mail");
  for (const char* folder : {"cur", "new", "tmp"}) paths.addFolder(pathInFolder("Mail", folder));
  for (const std::string& name : cur)
    paths.add(pathInFolder("Mail", pathInFolder("cur", name)), name);
  for (const std::string& name : fresh)
    paths.add(pathInFolder("Mail", pathInFolder("new", name)), name, 700000000);
  return paths;
}

// 999999999 must come first although it sorts last as text. 1700000003 is in both folders and must
// come once, in its form without flags. The two messages of 1700000001 are ordered by the rest of
// their names, ".M1P1" before ".M2P1", and the name without digits comes last.
TEST(Maildir, GivesItsMessagesInDeliveryOrder) {
  MemoryPaths paths =
      maildir({"1700000002.M1P1.host:2,S", "999999999.M9P9.host!2,RS", "1700000003.M1P1.host:2,S",
               "1700000001.M2P1.host:2,", ".hidden", "nodigits.host"},
              {"1700000001.M1P1.host", "1700000003.M1P1.host"});
  // The oldest time of all, so a reader that looked into tmp/ would give it early in the list.
  paths.add(pathInFolder("Mail", pathInFolder("tmp", "1600000000.M1P1.host")), "not yet");
  const ReadMail mail = readMail(paths, "Mail");
  EXPECT_EQ(mail.kind, MailKind::kMaildir);
  EXPECT_EQ(storedOf(mail),
            (Strings{"999999999.M9P9.host!2,RS", "1700000001.M1P1.host", "1700000001.M2P1.host:2,",
                     "1700000002.M1P1.host:2,S", "1700000003.M1P1.host", "nodigits.host"}));
  EXPECT_EQ(mail.messages[1].place.file, "new/1700000001.M1P1.host");
  EXPECT_EQ(mail.messages[1].deliveredAt, 1700000001);
  EXPECT_EQ(mail.messages[5].deliveredAt, 0);  // no time in its name: the file's time of writing
}

TEST(Maildir, FindsAMessageThatWasMovedOrGivenFlagsWhileTheMailWasRead) {
  MemoryPaths paths = maildir({"1700000001.M1P1.host:2,"}, {"1700000002.M1P1.host"});
  const std::string fresh = pathInFolder("Mail", pathInFolder("new", "1700000002.M1P1.host"));
  const std::string seen = pathInFolder("Mail", pathInFolder("cur", "1700000001.M1P1.host:2,"));
  paths.onOpen = [&](const std::string& path) {
    // A mail program reads both as the tool reads the first.
    if (path != seen || paths.files.count(fresh) == 0) return;
    paths.files[pathInFolder("Mail", pathInFolder("cur", "1700000002.M1P1.host:2,S"))] =
        paths.files[fresh];
    paths.files.erase(fresh);
    paths.files[pathInFolder("Mail", pathInFolder("cur", "1700000001.M1P1.host:2,S"))] =
        paths.files[seen];
    paths.files.erase(seen);
  };
  const ReadMail mail = readMail(paths, "Mail");
  // Contents move along with a file, so the stored bytes still show the old names, while
  // place.file below shows the new one.
  EXPECT_EQ(storedOf(mail), (Strings{"1700000001.M1P1.host:2,", "1700000002.M1P1.host"}));
  EXPECT_EQ(mail.messages[1].place.file, "cur/1700000002.M1P1.host:2,S");
  // Read again, each is found where it went.
  const std::optional<MailMessage> again = MailReader::readAgain(paths, mail.messages[0].place);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->place.file, "cur/1700000001.M1P1.host:2,S");
  EXPECT_EQ(again->deliveredAt, 1700000001);
}

TEST(Maildir, PassesOverAMessageThatWentAwayWithANote) {
  MemoryPaths paths = maildir({"1.a:2,", "2.b:2,"}, {});
  paths.onOpen = [&](const std::string& path) {
    // Erased after the folder was listed, so the reader has an entry with no file behind it under
    // any name.
    if (path == pathInFolder("Mail", pathInFolder("cur", "1.a:2,"))) paths.files.erase(path);
  };
  const ReadMail mail = readMail(paths, "Mail");
  ASSERT_EQ(mail.messages.size(), 1u);
  // The note is about 1.a but comes with 2.b, the next message that could be given.
  EXPECT_EQ(mail.messages[0].notes,
            Strings{"Mail/cur/1.a:2, could not be read (No such file or directory): passed over"});
}

// The second row covers a '!' that belongs to the name: in "1.M!1.host" a "1." follows it and not
// "1,", and in "1!x.host!2," only the last one cuts. In "1.host:2,a!2," the colon wins over the
// later '!'.
TEST(Maildir, UniquePartEndsAtTheInfoAfterAColonOrAnExclamationMark) {
  const struct {
    const char *name, *unique;
  } cases[] = {
      {"1.M1.host:2,S", "1.M1.host"}, {"1.M1.host!2,S", "1.M1.host"}, {"1.M1.host", "1.M1.host"},
      {"1.M!1.host", "1.M!1.host"},   {"1!x.host!2,", "1!x.host"},    {"1.host:2,a!2,", "1.host"},
  };
  for (const auto& c : cases) EXPECT_EQ(maildirUniquePart(c.name), c.unique) << c.name;
}

}  // namespace
}  // namespace gamrec
