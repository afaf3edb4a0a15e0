// The tool's own reading of a message's structure, all its rules in this one
// place: the header fields, the content type, the parts of a multipart
// message, and the two transfer encodings undone. Charsets are never looked
// at: a text stays the bytes it is. The rules are those of Python's `email`
// package on the messages a judge sends, and a test holds the two together.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gamrec {

// A message or a part, split where its header fields end. A field line is a
// name of printable ASCII bytes other than ':' followed by ':', or a fold (a
// line that begins with a blank or a tab) after one. The fields end at an
// empty line, which neither part holds, or at the first other line, which
// begins the body. `headers` holds the field lines with their line ends.
struct HeadersAndBody {
  std::string_view headers;
  std::string_view body;
};
HeadersAndBody splitHeaders(std::string_view message);

// One header field as stored: its name, and its lines with their line ends.
struct HeaderField {
  std::string_view name;
  std::string_view lines;
};
std::vector<HeaderField> headerFields(std::string_view headers);

// Whether two field names are the same, told apart in no letter case.
bool sameFieldName(std::string_view a, std::string_view b);

// The value of the first field named `name`: the text after its colon with its
// folds undone (a line end before a blank or a tab taken out), blanks and tabs
// trimmed at both ends; none when no field has that name.
std::optional<std::string> headerValue(std::string_view headers, std::string_view name);

// The type/subtype of a Content-Type value, in lower case; "text/plain" when
// the value does not hold exactly one slash before its parameters.
std::string mediaTypeOf(std::string_view contentType);
// The parameter `name` of a header value ("boundary" of "multipart/mixed;
// boundary=\"b1\""), its quotes taken off; none when it has none.
std::optional<std::string> parameterOf(std::string_view value, std::string_view name);

// The body as its transfer encoding made it, decoded:
// - quoted-printable: "=" and two hex digits (either case) is that byte; "="
//   before a line end is a soft line break, and goes with it (after "=" and a
//   carriage return, up to the next line feed); "==" is one "="; any other "="
//   stays. Blanks before a line end stay.
// - base64: the letters of the alphabet, four to three bytes; every other byte
//   is passed over; the padding that completes a group ends the data; the bits
//   of a group left short are dropped.
std::string decodeQuotedPrintable(std::string_view body);
std::string decodeBase64(std::string_view body);

// The text that a judge wrote in a message: the body of the message itself
// when it is text/plain (or says no type), else the first text/plain part, depth
// first through the multiparts, that is not an attachment, with its transfer
// encoding undone.
struct MessageTextPart {
  std::string text;
  // The header fields of the part the text is: the message's own when it has
  // one part.
  std::string_view partHeaders;
  bool fromPart = false;  // the text is one part of a multipart message
  bool decoded = false;   // quoted-printable or base64 was undone
  // What the reading met on its way, one line each ("a multipart ends without
  // its closing boundary...").
  std::vector<std::string> notes;
};
// `message` is the header fields, the empty line and the body, without an
// mbox's separator line. None when the message holds no such text.
std::optional<MessageTextPart> textPartOf(std::string_view message);

}  // namespace gamrec
