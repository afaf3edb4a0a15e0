/*
 * Builds the mbox bytes of one message in a single string. savedForm has textPartOf find the text
 * and tell whether it came out of a multipart or an encoding. An mbox message that needed neither
 * is returned as stored; any other gets its separator line, its headers and its text appended in
 * that order. The line end is chosen once, at the start, and handed to the helpers that write new
 * lines.
 */
#include "mail/saved_form.h"

#include <algorithm>
#include <optional>

#include "mail/mail_date.h"
#include "mail/mime.h"

namespace gamrec {

namespace {

// The line end of the first line of `text`: a carriage return and a line feed,
// or a line feed.
std::string_view lineEndOf(std::string_view text) {
  // The first line alone decides, and a text without a line feed gets "\n". The test for a line
  // feed above 0 keeps the look at the byte before it inside the text.
  const size_t lineFeed = text.find('\n');
  return lineFeed != std::string_view::npos && lineFeed > 0 && text[lineFeed - 1] == '\r' ? "\r\n"
                                                                                          : "\n";
}

// The address of a From: or Return-Path: value: within its angle brackets,
// else its first word that holds an at sign, else its first word; comments
// left out.
std::string addressOf(std::string_view value) {
  // Comments may nest, so their depth is counted. It rises before the byte is copied and falls
  // after, which leaves out both parentheses: "J (x (y)) <s>" yields "s". Parentheses inside
  // quotes are ordinary text.
  std::string plain;
  int depth = 0;
  bool quoted = false;
  for (char c : value) {
    if (!quoted && c == '(') ++depth;
    if (depth == 0) plain += c;
    if (!quoted && c == ')' && depth > 0) --depth;
    if (depth == 0 && c == '"') quoted = !quoted;
  }
  // Without a closing bracket the rest is taken; "<>" gives an empty address.
  const size_t open = plain.find('<');
  if (open != std::string::npos) {
    const size_t close = plain.find('>', open);
    return plain.substr(open + 1,
                        close == std::string::npos ? std::string::npos : close - open - 1);
  }
  std::string first, withAt;
  size_t start = 0;
  // The loop runs one step past the last byte so that the end closes the last word. "Ann j@k"
  // gives "j@k", and "Ann Lee" gives "Ann".
  for (size_t i = 0; i <= plain.size(); ++i) {
    if (i < plain.size() && plain[i] != ' ' && plain[i] != '\t' && plain[i] != ',') continue;
    const std::string word = plain.substr(start, i - start);
    start = i + 1;
    if (word.empty()) continue;
    if (first.empty()) first = word;
    if (withAt.empty() && word.find('@') != std::string::npos) withAt = word;
  }
  return withAt.empty() ? first : withAt;
}

// Return-Path is preferred whenever the field exists, even if its address is empty; From is not
// asked then. Bytes above 127 stay, since the cast to unsigned keeps them from comparing as
// negative.
std::string envelopeSender(std::string_view headers) {
  std::optional<std::string> value = headerValue(headers, "Return-Path");
  if (!value) value = headerValue(headers, "From");
  std::string sender = value ? addressOf(*value) : "";
  // The sender is one word of the line: blanks and control bytes cannot stand in it.
  for (char& c : sender)
    if (static_cast<unsigned char>(c) <= 32 || c == 127) c = '_';
  return sender.empty() ? "MAILER-DAEMON" : sender;
}

// The text with each line end made `lineEnd`.
std::string withLineEnds(std::string_view text, std::string_view lineEnd) {
  std::string out;
  out.reserve(text.size() + text.size() / 32);
  for (size_t i = 0; i < text.size(); ++i) {
    // Only a carriage return right before a line feed is dropped, as the line feed then writes the
    // whole line end; a lone one is copied.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    if (text[i] == '\n') {
      out += lineEnd;
    } else {
      out += text[i];
    }
  }
  return out;
}

// Writes `text` to `out`, each line that begins with "From " as ">From ".
void appendQuotingFrom(std::string& out, std::string_view text) {
  // `out` must stand at the start of a line, because the first bytes of `text` are tested as a
  // line's beginning. A line that already begins with ">From " gets no further mark.
  for (size_t at = 0; at < text.size();) {
    if (text.substr(at, 5) == "From ") out += '>';
    const size_t lineFeed = text.find('\n', at);
    const size_t end = lineFeed == std::string_view::npos ? text.size() : lineFeed + 1;
    out.append(text.substr(at, end - at));
    at = end;
  }
}

// Testing for the line feed alone serves both kinds of line end. An empty string stays empty.
void endWithLineEnd(std::string& out, std::string_view lineEnd) {
  if (!out.empty() && !out.ends_with('\n')) out += lineEnd;
}

// The message's header fields, with those that would tell wrong of the
// saved text written anew (see savedForm).
std::string rewrittenHeaders(std::string_view headers, const MessageTextPart& part,
                             std::string_view lineEnd) {
  // The emptiness tests keep the first field of each name, as headerValue does.
  std::string contentType, transferEncoding;
  for (const HeaderField& field : headerFields(part.partHeaders)) {
    if (contentType.empty() && sameFieldName(field.name, "Content-Type"))
      contentType = withLineEnds(field.lines, lineEnd);
    if (transferEncoding.empty() && sameFieldName(field.name, "Content-Transfer-Encoding"))
      transferEncoding = withLineEnds(field.lines, lineEnd);
  }
  // A part without a type is plain text.
  if (contentType.empty()) contentType = "Content-Type: text/plain" + std::string(lineEnd);
  // If the text was not decoded and its part names no encoding, this stays empty, and the
  // message's own encoding field vanishes with nothing in its place.
  if (part.decoded) transferEncoding = "Content-Transfer-Encoding: 8bit" + std::string(lineEnd);

  std::string out;
  bool typeWritten = false, encodingWritten = false;
  const std::vector<HeaderField> fields = headerFields(headers);
  // Known before the loop, since it settles where the encoding goes: in place of the message's own
  // field, or right after Content-Type when there is none. The flags drop repeated fields.
  const bool messageHasEncoding = std::any_of(fields.begin(), fields.end(), [](const auto& f) {
    return sameFieldName(f.name, "Content-Transfer-Encoding");
  });
  for (const HeaderField& field : fields) {
    if (sameFieldName(field.name, "Content-Type")) {
      if (!typeWritten) out += contentType;
      typeWritten = true;
      if (!messageHasEncoding && !encodingWritten) out += transferEncoding;
      encodingWritten = encodingWritten || !messageHasEncoding;
    } else if (sameFieldName(field.name, "Content-Transfer-Encoding")) {
      if (!encodingWritten) out += transferEncoding;
      encodingWritten = true;
    } else if (!sameFieldName(field.name, "Content-Length") &&
               !sameFieldName(field.name, "Lines")) {
      out += field.lines;
    }
  }
  if (!encodingWritten) out += transferEncoding;
  // Headers that ran to the end of the message may lack a line end; without one, the caller's
  // empty line would merely finish the last field.
  endWithLineEnd(out, lineEnd);
  return out;
}

}  // namespace

// A Date that is missing or yields no time falls back to `deliveredAt`.
std::string separatorLineFor(std::string_view headers, std::int64_t deliveredAt) {
  const std::optional<std::string> date = headerValue(headers, "Date");
  const std::optional<std::int64_t> time = date ? mailDateTime(*date) : std::nullopt;
  return "From " + envelopeSender(headers) + " " + asctimeText(time.value_or(deliveredAt));
}

SavedMessage savedForm(const MailMessage& message) {
  SavedMessage saved;
  const bool fromMbox = message.place.kind == MailKind::kMbox;
  const std::string_view content = contentOf(message);
  const std::string_view lineEnd = lineEndOf(fromMbox ? message.stored : content);
  std::optional<MessageTextPart> part = textPartOf(content);
  // False also when no text part was found, so such a message keeps its body as it stands.
  const bool rewritten = part && (part->fromPart || part->decoded);
  if (fromMbox && !rewritten) {
    saved.bytes = message.stored;
    return saved;
  }
  const HeadersAndBody split = splitHeaders(content);
  std::string& out = saved.bytes;
  if (fromMbox) {
    // The mbox's own separator line is kept with its line end; if the line is all there is, one is
    // added.
    const size_t lineFeed = message.stored.find('\n');
    out = lineFeed == std::string::npos ? message.stored + std::string(lineEnd)
                                        : message.stored.substr(0, lineFeed + 1);
  } else {
    out = separatorLineFor(split.headers, message.deliveredAt);
    out += lineEnd;
  }
  if (rewritten) {
    out += rewrittenHeaders(split.headers, *part, lineEnd);
    out += lineEnd;
    appendQuotingFrom(out, withLineEnds(part->text, lineEnd));
    saved.notes = std::move(part->notes);
  } else {
    // Headers and body pass through together. No field line is marked, since a field name holds no
    // blank and so cannot begin with "From ".
    appendQuotingFrom(out, content);
  }
  // The first call ends the last line if need be and the next adds the empty one: "hi" and "hi\n"
  // both end as "hi\n\n".
  endWithLineEnd(out, lineEnd);
  out += lineEnd;
  return saved;
}

}  // namespace gamrec
