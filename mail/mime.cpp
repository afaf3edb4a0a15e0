#include "mail/mime.h"

#include <algorithm>
#include <array>

#include "textio/text.h"

namespace gamrec {

namespace {

// Multiparts nested deeper than this are not looked into.
constexpr int kDeepestPart = 32;

constexpr std::string_view kSpace = " \t\r\n\v\f";

std::string_view trimmedSpace(std::string_view text) {
  const size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// The line that starts at `from`, with its line end; the rest of `text` when
// no line feed ends it.
std::string_view lineAt(std::string_view text, size_t from) {
  const size_t end = text.find('\n', from);
  return text.substr(from, end == std::string_view::npos ? std::string_view::npos : end - from + 1);
}

// The line without its line end (a line feed, or a carriage return and one).
std::string_view withoutLineEnd(std::string_view line) {
  if (line.ends_with('\n')) line.remove_suffix(1);
  if (line.ends_with('\r')) line.remove_suffix(1);
  return line;
}

bool isEmptyLine(std::string_view line) { return !line.empty() && withoutLineEnd(line).empty(); }

// The length of the field name that begins a field's first line, colon
// included; 0 when the line begins no field.
size_t fieldNameLength(std::string_view line) {
  for (size_t i = 0; i < line.size(); ++i) {
    const auto c = static_cast<unsigned char>(line[i]);
    if (c == ':') return i + 1;
    if (c < 33 || c > 126) return 0;
  }
  return 0;
}

bool isFold(std::string_view line) {
  return !line.empty() && (line.front() == ' ' || line.front() == '\t');
}

// Python's unquoting of a parameter value: "..." with \\ and \" undone, or <...>.
std::string unquoted(std::string_view value) {
  if (value.size() > 1 && value.front() == '"' && value.back() == '"') {
    std::string text(value.substr(1, value.size() - 2));
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == '\\' || text[i + 1] == '"'))
        ++i;
      out += text[i];
    }
    return out;
  }
  if (value.size() > 1 && value.front() == '<' && value.back() == '>')
    return std::string(value.substr(1, value.size() - 2));
  return std::string(value);
}

// The pieces of a header value between the semicolons that stand outside
// quotes (a quote after a backslash does not count).
std::vector<std::string_view> semicolonPieces(std::string_view value) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  bool quoted = false;
  for (size_t i = 0; i <= value.size(); ++i) {
    if (i == value.size() || (value[i] == ';' && !quoted)) {
      pieces.push_back(value.substr(start, i - start));
      start = i + 1;
    } else if (value[i] == '"' && (i == 0 || value[i - 1] != '\\')) {
      quoted = !quoted;
    }
  }
  return pieces;
}

// The value before its parameters, trimmed and in lower case.
std::string leadingWord(std::string_view value) {
  return lower(trimmedSpace(value.substr(0, value.find(';'))));
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A part of a multipart message, within `body`, its line end before the next
// delimiter left out (that one belongs to the delimiter).
struct PartsOf {
  std::vector<std::string_view> parts;
  bool closed = false;  // the closing delimiter was met
};

// Whether `line` (its line end taken off) is the delimiter of `boundary`,
// and whether it is the closing one.
enum class Delimiter { kNone, kPart, kClose };
Delimiter delimiterOf(std::string_view line, std::string_view boundary) {
  line = withoutLineEnd(line);
  if (!line.starts_with("--") || line.substr(2, boundary.size()) != boundary)
    return Delimiter::kNone;
  std::string_view rest = line.substr(2 + boundary.size());
  const bool close = rest.starts_with("--");
  if (close) rest.remove_prefix(2);
  if (rest.find_first_not_of(" \t") != std::string_view::npos) return Delimiter::kNone;
  return close ? Delimiter::kClose : Delimiter::kPart;
}

PartsOf partsOf(std::string_view body, std::string_view boundary) {
  PartsOf found;
  std::optional<size_t> partStart;  // after the delimiter line that opened the part in hand
  for (size_t at = 0; at < body.size();) {
    const std::string_view line = lineAt(body, at);
    const Delimiter delimiter = delimiterOf(line, boundary);
    if (delimiter != Delimiter::kNone) {
      if (partStart) {
        std::string_view part = body.substr(*partStart, at - *partStart);
        if (part.ends_with('\n')) part.remove_suffix(1);
        if (part.ends_with('\r')) part.remove_suffix(1);
        found.parts.push_back(part);
      }
      if (delimiter == Delimiter::kClose) {
        found.closed = true;
        return found;
      }
      partStart = at + line.size();
    }
    at += line.size();
  }
  // No closing delimiter: the last part runs to the end.
  if (partStart) found.parts.push_back(body.substr(std::min(*partStart, body.size())));
  return found;
}

struct Search {
  std::vector<std::string> notes;
};

std::optional<MessageTextPart> textIn(std::string_view entity, bool inDigest, int depth,
                                      Search& search) {
  const HeadersAndBody split = splitHeaders(entity);
  const std::optional<std::string> contentType = headerValue(split.headers, "Content-Type");
  const std::string type =
      contentType ? mediaTypeOf(*contentType) : (inDigest ? "message/rfc822" : "text/plain");
  if (type.starts_with("multipart/")) {
    std::optional<std::string> boundary = parameterOf(*contentType, "boundary");
    if (!boundary) return std::nullopt;
    boundary->erase(boundary->find_last_not_of(kSpace) + 1);
    if (boundary->empty() || depth >= kDeepestPart) return std::nullopt;
    const PartsOf parts = partsOf(split.body, *boundary);
    if (!parts.closed && !parts.parts.empty())
      search.notes.push_back(
          "a multipart ends without its closing boundary: read as far as it goes");
    for (std::string_view part : parts.parts) {
      std::optional<MessageTextPart> text =
          textIn(part, type == "multipart/digest", depth + 1, search);
      if (text) {
        text->fromPart = true;
        return text;
      }
    }
    return std::nullopt;
  }
  if (type != "text/plain") return std::nullopt;
  if (const std::optional<std::string> disposition =
          headerValue(split.headers, "Content-Disposition");
      disposition && leadingWord(*disposition) == "attachment")
    return std::nullopt;
  MessageTextPart found;
  found.partHeaders = split.headers;
  const std::string encoding =
      lower(headerValue(split.headers, "Content-Transfer-Encoding").value_or(""));
  if (encoding == "quoted-printable") {
    found.text = decodeQuotedPrintable(split.body);
    found.decoded = true;
  } else if (encoding == "base64") {
    found.text = decodeBase64(split.body);
    found.decoded = true;
  } else {
    found.text = std::string(split.body);
  }
  return found;
}

}  // namespace

HeadersAndBody splitHeaders(std::string_view message) {
  size_t at = 0;
  bool inField = false;
  while (at < message.size()) {
    const std::string_view line = lineAt(message, at);
    if (isEmptyLine(line)) return {message.substr(0, at), message.substr(at + line.size())};
    if (fieldNameLength(line) > 0) {
      inField = true;
    } else if (!(inField && isFold(line))) {
      break;  // the body begins without an empty line
    }
    at += line.size();
  }
  return {message.substr(0, at), message.substr(at)};
}

std::vector<HeaderField> headerFields(std::string_view headers) {
  std::vector<HeaderField> fields;
  for (size_t at = 0; at < headers.size();) {
    const std::string_view line = lineAt(headers, at);
    if (isFold(line) && !fields.empty()) {
      const std::string_view& lines = fields.back().lines;
      fields.back().lines = std::string_view(lines.data(), lines.size() + line.size());
    } else if (const size_t name = fieldNameLength(line); name > 0) {
      fields.push_back({line.substr(0, name - 1), line});
    }
    at += line.size();
  }
  return fields;
}

bool sameFieldName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && startsWithAnyCase(a, b);
}

std::optional<std::string> headerValue(std::string_view headers, std::string_view name) {
  for (const HeaderField& field : headerFields(headers)) {
    if (!sameFieldName(field.name, name)) continue;
    std::string value;
    const std::string_view text = field.lines.substr(field.name.size() + 1);
    for (size_t at = 0; at < text.size();) {
      const std::string_view line = lineAt(text, at);
      const bool folded = at + line.size() < text.size();
      value += folded ? withoutLineEnd(line) : line;
      at += line.size();
    }
    return std::string(trimmedSpace(value));
  }
  return std::nullopt;
}

std::string mediaTypeOf(std::string_view contentType) {
  std::string type = leadingWord(contentType);
  if (std::count(type.begin(), type.end(), '/') != 1) return "text/plain";
  return type;
}

std::optional<std::string> parameterOf(std::string_view value, std::string_view name) {
  const std::vector<std::string_view> pieces = semicolonPieces(value);
  for (size_t i = 1; i < pieces.size(); ++i) {
    const std::string_view piece = pieces[i];
    const size_t equals = piece.find('=');
    if (equals == std::string_view::npos) continue;
    if (lower(trimmedSpace(piece.substr(0, equals))) != lower(name)) continue;
    return unquoted(trimmedSpace(piece.substr(equals + 1)));
  }
  return std::nullopt;
}

std::string decodeQuotedPrintable(std::string_view body) {
  std::string out;
  out.reserve(body.size());
  for (size_t i = 0; i < body.size();) {
    if (body[i] != '=') {
      out += body[i++];
      continue;
    }
    ++i;
    if (i >= body.size()) break;
    if (body[i] == '\n' || body[i] == '\r') {
      // A soft line break: the line end goes, and after a carriage return
      // whatever stands before the line feed.
      const size_t lineFeed = body.find('\n', i);
      i = lineFeed == std::string_view::npos ? body.size() : lineFeed + 1;
    } else if (body[i] == '=') {
      out += '=';
      ++i;
    } else if (i + 1 < body.size() && hexDigit(body[i]) >= 0 && hexDigit(body[i + 1]) >= 0) {
      out += static_cast<char>(hexDigit(body[i]) * 16 + hexDigit(body[i + 1]));
      i += 2;
    } else {
      out += '=';
    }
  }
  return out;
}

std::string decodeBase64(std::string_view body) {
  static constexpr std::array<signed char, 256> kValues = [] {
    std::array<signed char, 256> values{};
    values.fill(-1);
    constexpr std::string_view kAlphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (size_t i = 0; i < kAlphabet.size(); ++i)
      values[static_cast<unsigned char>(kAlphabet[i])] = static_cast<signed char>(i);
    return values;
  }();
  std::string out;
  out.reserve(body.size() / 4 * 3 + 3);
  unsigned left = 0;  // the bits of the group in hand not yet written
  int inGroup = 0;    // letters of the group in hand
  int pads = 0;       // padding met since the last letter
  for (const char c : body) {
    if (c == '=') {
      if (inGroup >= 2 && inGroup + ++pads >= 4) break;
      continue;
    }
    const int value = kValues[static_cast<unsigned char>(c)];
    if (value < 0) continue;
    const auto v = static_cast<unsigned>(value);
    pads = 0;
    switch (inGroup) {
      case 0:
        left = v;
        break;
      case 1:
        out += static_cast<char>((left << 2) | (v >> 4));
        left = v & 0x0F;
        break;
      case 2:
        out += static_cast<char>((left << 4) | (v >> 2));
        left = v & 0x03;
        break;
      default:
        out += static_cast<char>((left << 6) | v);
        break;
    }
    inGroup = (inGroup + 1) % 4;
  }
  return out;
}

std::optional<MessageTextPart> textPartOf(std::string_view message) {
  Search search;
  std::optional<MessageTextPart> found = textIn(message, false, 0, search);
  if (found) found->notes = std::move(search.notes);
  return found;
}

}  // namespace gamrec
