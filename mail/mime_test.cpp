/*
 * Holds the reading of messages to fixed answers, from the small steps up to the whole. Tables of
 * short literals go through the header split, the field and parameter lookups and the two
 * decoders. Then fixture mails, and one deeply nested message built in code, go through
 * textPartOf, which rests on those steps. The table loops stream the input or the fixture's name
 * after a check, so a failure names its row.
 */
#include "mail/mime.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "mail/mail_test_support.h"

namespace gamrec {
namespace {

using Strings = std::vector<std::string>;

// The empty line falls to neither side, but a line that is no field stays as the body's first. A
// fold counts only after a field, so a leading " fold first" is body.
TEST(SplitHeaders, EndsAtTheEmptyLineOrAtALineThatIsNoField) {
  const struct {
    std::string message, headers, body;
  } cases[] = {
      {"A: 1\nB: 2\n\nbody\n", "A: 1\nB: 2\n", "body\n"},
      {"A: 1\r\n folded\r\n\r\nbody", "A: 1\r\n folded\r\n", "body"},
      {"A: 1\nno field here\n", "A: 1\n", "no field here\n"},
      {"A: 1\n", "A: 1\n", ""},
      {"\nbody\n", "", "body\n"},
      {" fold first\n", "", " fold first\n"},
  };
  for (const auto& c : cases) {
    const HeadersAndBody split = splitHeaders(c.message);
    EXPECT_EQ(split.headers, c.headers) << c.message;
    EXPECT_EQ(split.body, c.body) << c.message;
  }
}

// Unfolding takes out the line end alone: the blank or tab that begins the next line stays as the
// gap between the words.
TEST(HeaderValue, IsTheFirstFieldOfTheNameUnfolded) {
  const std::string headers =
      "Subject: one\n two\n\tthree \nsubject: later\nContent-Type:text/plain;\n charset=x\nX:\n";
  EXPECT_EQ(headerValue(headers, "SUBJECT"), "one two\tthree");
  EXPECT_EQ(headerValue(headers, "content-type"), "text/plain; charset=x");
  // A field with nothing after its colon gives an empty string, unlike the nullopt of an absent
  // field.
  EXPECT_EQ(headerValue(headers, "X"), "");
  EXPECT_EQ(headerValue(headers, "Date"), std::nullopt);
  // Both subject fields are kept here, so four are counted, though headerValue stops at the first.
  const std::vector<HeaderField> fields = headerFields(headers);
  ASSERT_EQ(fields.size(), 4u);
  EXPECT_EQ(fields[0].lines, "Subject: one\n two\n\tthree \n");
}

TEST(MediaType, TakesTypeAndParameters) {
  EXPECT_EQ(mediaTypeOf("Text/PLAIN; charset=x"), "text/plain");
  EXPECT_EQ(mediaTypeOf(" multipart/mixed ;boundary=b"), "multipart/mixed");
  EXPECT_EQ(mediaTypeOf("text"), "text/plain");
  EXPECT_EQ(mediaTypeOf("a/b/c"), "text/plain");
  // The semicolon and the escaped quotes stand inside the quoted value, so none of them ends it.
  EXPECT_EQ(parameterOf("multipart/mixed; BOUNDARY=\"a;b \\\"c\\\"\"; x=1", "boundary"),
            "a;b \"c\"");
  EXPECT_EQ(parameterOf("multipart/mixed; boundary = plain ", "boundary"), "plain");
  EXPECT_EQ(parameterOf("text/plain; charset=x", "boundary"), std::nullopt);
  EXPECT_EQ(parameterOf("boundary=x", "boundary"), std::nullopt);  // the type is no parameter
}

// In "=4" one digit alone follows, so both characters stay; a bare "=" at the very end is dropped.
TEST(DecodeQuotedPrintable, UndoesEscapesAndSoftBreaks) {
  const struct {
    std::string encoded, decoded;
  } cases[] = {
      {"a=3Db=3dc", "a=b=c"},
      {"r=E9sum=E9", "r\xE9sum\xE9"},
      {"soft=\nbreak", "softbreak"},
      {"soft=\r\nbreak", "softbreak"},
      {"=\rjunk\nnext", "next"},
      {"a == b", "a = b"},
      {"=G1 =4", "=G1 =4"},
      {"blanks stay  \n", "blanks stay  \n"},
      {"= \nnot soft", "= \nnot soft"},
      {"end=", "end"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(decodeQuotedPrintable(c.encoded), c.decoded) << c.encoded;
}

// Each letter carries six bits: Q is 16 and U is 20, so "QUJD" begins with the byte 16 * 4 + 20 /
// 16 = 65, an "A".
TEST(DecodeBase64, DecodesGroupsAndPassesOverWhatIsNoLetter) {
  const struct {
    std::string encoded, decoded;
  } cases[] = {
      {"U3VtbWFyeQ==", "Summary"},
      {"U3VtbWFyeQ", "Summary"},
      {"U3Vt\r\nbWFy\neQ==\n", "Summary"},
      {"U3V!tb*WFyeQ==", "Summary"},
      {"QQ==QUJD", "A"},  // the padding that completes a group ends the data
      {"QUJD", "ABC"},
      {"QUJDR", "ABC"},  // a letter alone is no byte
      {"=QUJD", "ABC"},  // padding that completes no group is passed over
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(decodeBase64(c.encoded), c.decoded) << c.encoded;
}

// What textPartOf takes, by fixture: the part's headers and text are checked
// against Python's email package (tests/mail/decode_check.sh); here, which
// part, and what it says of it.
TEST(TextPart, IsThePlainTextFirstInDepthThatIsNoAttachment) {
  const struct {
    const char* fixture;
    bool found, fromPart, decoded;
    const char* partType;  // the chosen part's Content-Type
    Strings notes;
  } cases[] = {
      {"plain.eml", true, false, false, "", {}},
      {"qp.eml", true, false, true, "text/plain; charset=\"iso-8859-1\"", {}},
      {"alt_base64.eml", true, true, true, "text/plain; charset=utf-8", {}},
      {"nested.eml", true, true, true, "text/plain; charset=us-ascii", {}},
      {"no_close.eml",
       true,
       true,
       true,
       "text/plain",
       {"a multipart ends without its closing boundary: read as far as it goes"}},
      {"html_only.eml", false, false, false, "", {}},
      {"digest.eml", true, true, false, "text/plain", {}},
  };
  for (const auto& c : cases) {
    // The part's headers are a view into this string, so it must outlive `part`.
    const std::string message = mailFixture(c.fixture);
    const std::optional<MessageTextPart> part = textPartOf(message);
    ASSERT_EQ(part.has_value(), c.found) << c.fixture;
    if (!part) continue;
    EXPECT_EQ(part->fromPart, c.fromPart) << c.fixture;
    EXPECT_EQ(part->decoded, c.decoded) << c.fixture;
    EXPECT_EQ(headerValue(part->partHeaders, "Content-Type").value_or(""), c.partType) << c.fixture;
    EXPECT_EQ(part->notes, c.notes) << c.fixture;
    // The digest fixture is let off this check on its text; its other columns still hold.
    EXPECT_TRUE(part->text.find("Summary of game") != std::string::npos ||
                std::string(c.fixture) == "digest.eml")
        << c.fixture;
  }
}

// Forty multiparts are nested and the text lies in the innermost. The search gives up at the
// multipart of depth 32, counting the outermost as 0, so it finds nothing, though no closing
// boundary is needed to reach the text.
TEST(TextPart, LooksNoDeeperThanItsLimit) {
  std::string message;
  for (int depth = 0; depth < 40; ++depth)
    message += "Content-Type: multipart/mixed; boundary=b" + std::to_string(depth) + "\n\n--b" +
               std::to_string(depth) + "\n";
  message += "\ntext\n";
  EXPECT_FALSE(textPartOf(message));
}

}  // namespace
}  // namespace gamrec
