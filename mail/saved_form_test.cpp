/*
 * Checks the bytes savedForm makes of a stored message, and separatorLineFor, which builds the
 * line that goes first. The early tests make a MailMessage through saved() and compare whole
 * strings; the later ones run mail fixtures through savedForm and read the result back, save it
 * again, or compare it across three places. Stored text that begins with its own separator goes
 * with kMbox, which tests set after calling saved().
 */
#include "mail/saved_form.h"

#include <gtest/gtest.h>

#include <string>

#include "mail/mail_test_support.h"
#include "mail/mime.h"
#include "mail/summary_game.h"
#include "platform/paths_fake.h"

namespace gamrec {
namespace {

MailMessage saved(const std::string& bytes, std::int64_t deliveredAt = 0) {
  MailMessage message;
  message.place.kind = MailKind::kSaved;
  message.stored = bytes;
  message.deliveredAt = deliveredAt;
  return message;
}

// An empty Return-Path gives MAILER-DAEMON even though From holds an address. The first date shows
// the shift to UTC: 10:22:29 at -0400 is 14:22:29. Without a readable Date the time passed in is
// used, and a space or control byte in the address becomes an underscore, so the sender stays one
// word.
TEST(SeparatorLine, TakesTheEnvelopeSenderAndTheMessagesOwnDateInUtc) {
  const struct {
    std::string headers, line;
  } cases[] = {
      {"Return-Path: <judge@alpha.example.net>\nFrom: other@x.example\n"
       "Date: Sat, 15 Jul 1995 10:22:29 -0400\n",
       "From judge@alpha.example.net Sat Jul 15 14:22:29 1995"},
      {"From: \"The Judge\" <judge@bravo.example.com>\n",
       "From judge@bravo.example.com Tue Nov 14 "
       "22:13:20 2023"},
      {"From: judge@bravo.example.com (The Judge, a program)\n",
       "From judge@bravo.example.com Tue Nov 14 22:13:20 2023"},
      {"From: Judge judge@bravo.example.com\n",
       "From judge@bravo.example.com Tue Nov 14 22:13:20 2023"},
      {"Return-Path: <>\nFrom: judge@bravo.example.com\n",
       "From MAILER-DAEMON Tue Nov 14 22:13:20 2023"},
      {"Subject: none\nDate: not a date\n", "From MAILER-DAEMON Tue Nov 14 22:13:20 2023"},
      {"Return-Path: <a b\x01@c>\n", "From a_b_@c Tue Nov 14 22:13:20 2023"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(separatorLineFor(c.headers, 1700000000), c.line) << c.headers;
}

// The Content-Length that does not fit, the quoted >From and the separator's own time must all
// come back byte for byte.
TEST(SavedForm, KeepsAnMboxMessageWhoseTextIsItsBodyAsStored) {
  const std::string stored =
      "From judge@alpha.example.net Sat Jul 15 10:22:31 1995\nFrom: judge@alpha.example.net\n"
      "Content-Length: 999\n\n>From the front\nSummary of game 'a' through S1901.\n\n";
  MailMessage message = saved(stored);
  message.place.kind = MailKind::kMbox;
  EXPECT_EQ(savedForm(message).bytes, stored);
}

// The first text lacks a final line end, so one is added before the closing blank line. In the
// second, the added lines take the message's own CRLF ends.
TEST(SavedForm, GivesAMessageWithoutSeparatorOneAndQuotesItsFromLines) {
  const struct {
    std::string stored, bytes;
  } cases[] = {
      {"From: judge@alpha.example.net\n\nFrom here\nlast",
       "From judge@alpha.example.net Tue Nov 14 "
       "22:13:20 2023\nFrom: "
       "judge@alpha.example.net\n\n>From "
       "here\nlast\n\n"},
      {"From: j@a\r\n\r\ntext\r\n",
       "From j@a Tue Nov 14 22:13:20 2023\r\nFrom: j@a\r\n\r\ntext\r\n\r\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(savedForm(saved(c.stored, 1700000000)).bytes, c.bytes);
}

// Taking the plain text out of the multipart makes the old headers wrong: Content-Type, with its
// folded boundary line, gives way to the part's own, and Content-Length goes because the body has
// a new size. Quoting must follow decoding, as the From line cannot be seen before.
TEST(SavedForm, SavesADecodedTextWithHeadersThatNoLongerClaimTheEncoding) {
  const std::string stored =
      "From j@a Sat Jul 15 10:22:31 1995\n"
      "From: j@a\n"
      "MIME-Version: 1.0\n"
      "Content-Type: multipart/alternative;\n boundary=\"b\"\n"
      "Content-Length: 400\n"
      "Subject: s\n"
      "\n"
      "--b\n"
      "Content-Type: text/plain; charset=iso-8859-1\n"
      "Content-Transfer-Encoding: base64\n"
      "\n" +
      std::string("U3VtbWFyeSBvZiBnYW1lICdhJyB0aHJvdWdoIFMxOTAxLg0KRnJvbSBoZXJlDQo=\n") +
      "--b\n"
      "Content-Type: text/html\n"
      "\n"
      "<p>html</p>\n"
      "--b--\n"
      "\n";
  MailMessage message = saved(stored);
  message.place.kind = MailKind::kMbox;
  const SavedMessage form = savedForm(message);
  EXPECT_EQ(form.bytes,
            "From j@a Sat Jul 15 10:22:31 1995\n"
            "From: j@a\n"
            "MIME-Version: 1.0\n"
            "Content-Type: text/plain; charset=iso-8859-1\n"
            "Content-Transfer-Encoding: 8bit\n"
            "Subject: s\n"
            "\n"
            "Summary of game 'a' through S1901.\n"
            ">From here\n"
            "\n");
  EXPECT_TRUE(form.notes.empty());
}

// Every fixture saved: the text part as Python reads it stands in the saved
// bytes, and the saved bytes are the same summary.
TEST(SavedForm, KeepsTheGameOfEveryFixture) {
  const struct {
    const char* fixture;
    const char* judge;
    const char* game;
    const char* encoding;  // the saved Content-Transfer-Encoding; "" for none
  } cases[] = {
      {"plain.eml", "USTR", "plain1", ""},           {"qp.eml", "USTR", "qpgame", "8bit"},
      {"alt_base64.eml", "USTR", "altgame", "8bit"}, {"nested.eml", "USTR", "nested", "8bit"},
      {"folded.eml", "USTR", "folded", "8bit"},      {"no_date.eml", "CAMA", "nodate", ""},
      {"no_close.eml", "USTR", "noclose", "8bit"},   {"crlf.eml", "USTR", "crlfgame", "8bit"},
  };
  for (const auto& c : cases) {
    const SavedMessage form = savedForm(saved(mailFixture(c.fixture), 806000000));
    EXPECT_EQ(summaryGameOf(form.bytes), (MailGame{c.judge, c.game})) << c.fixture;
    // The separator line is no header, so it is cut off before the split.
    const std::string afterSeparator = form.bytes.substr(form.bytes.find('\n') + 1);
    const HeadersAndBody split = splitHeaders(afterSeparator);
    EXPECT_EQ(headerValue(split.headers, "Content-Transfer-Encoding").value_or(""), c.encoding)
        << c.fixture;
    EXPECT_EQ(mediaTypeOf(headerValue(split.headers, "Content-Type").value_or("")), "text/plain")
        << c.fixture;
    // Saved again, the saved form is itself.
    MailMessage again = saved(form.bytes);
    // The bytes now begin with a separator line, so they go back in as an mbox message; a second
    // separator or a doubled > would show here.
    again.place.kind = MailKind::kMbox;
    EXPECT_EQ(savedForm(again).bytes, form.bytes) << c.fixture;
  }
  // The 56 characters are the 43 of the separator line, its line end and the 12 of "Return-Path:".
  EXPECT_EQ(savedForm(saved(mailFixture("no_date.eml"), 806000000)).bytes.substr(0, 56),
            "From MAILER-DAEMON Mon Jul 17 16:53:20 1995\nReturn-Path:");
}

// The same summary from an mbox, from a Maildir and saved alone gives the
// same bytes after the separator line.
TEST(SavedForm, IsTheSameWhereverTheMessageLay) {
  const std::string eml = mailFixture("qp.eml");
  MemoryPaths paths;
  // Whole results are compared, so this separator must equal the one built from the fixture's
  // headers for the other two places.
  paths.add("box", "From ustr@echo.example.org Sat Jul 15 14:22:29 1995\n" + eml + "\n");
  paths.add("qp.eml", eml);
  paths.addFolder("Mail");
  paths.addFolder(pathInFolder("Mail", "cur"));
  paths.addFolder(pathInFolder("Mail", "new"));
  // The time in this name falls on 17 July, yet the result must say 15 July: the message's own
  // date comes first.
  paths.add(pathInFolder("Mail", pathInFolder("new", "806000000.M1P1.host")), eml);
  const std::string fromMbox = savedForm(readMail(paths, "box").messages.at(0)).bytes;
  EXPECT_EQ(savedForm(readMail(paths, "qp.eml").messages.at(0)).bytes, fromMbox);
  EXPECT_EQ(savedForm(readMail(paths, "Mail").messages.at(0)).bytes, fromMbox);
}

}  // namespace
}  // namespace gamrec
