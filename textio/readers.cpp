#include "textio/readers.h"

#include <bit>
#include <cstdint>
#include <cstring>

#if __has_include(<experimental/simd>)
#include <experimental/simd>
#define GAMREC_HAVE_SIMD 1
namespace stdx = std::experimental;
#else
#define GAMREC_HAVE_SIMD 0
#endif

#include "driver/run_end.h"

namespace gamrec {

namespace {

constexpr int kEnd = -1;

// The number of bytes at the start of `bytes` before the first of the stop
// bytes `Stops`: a run of ordinary characters, copied in one piece. The scan
// compares a vector of bytes at a time where the standard library offers one,
// otherwise eight bytes at a time in a 64-bit word.
template <char... Stops>
size_t runLength(std::string_view bytes) {
  size_t n = 0;
#if GAMREC_HAVE_SIMD
  // Two vectors at a time where they fit, as one mask of 32 bits.
  using Block = stdx::fixed_size_simd<unsigned char, stdx::simd_abi::max_fixed_size<unsigned char>>;
  for (; n + Block::size() <= bytes.size(); n += Block::size()) {
    const Block v(reinterpret_cast<const unsigned char*>(bytes.data() + n), stdx::element_aligned);
    const auto hits = ((v == Block(static_cast<unsigned char>(Stops))) || ...);
    if (stdx::any_of(hits)) return n + static_cast<size_t>(stdx::find_first_set(hits));
  }
  using Bytes = stdx::native_simd<unsigned char>;
  for (; n + Bytes::size() <= bytes.size(); n += Bytes::size()) {
    const Bytes v(reinterpret_cast<const unsigned char*>(bytes.data() + n), stdx::element_aligned);
    const auto hits = ((v == Bytes(static_cast<unsigned char>(Stops))) || ...);
    if (stdx::any_of(hits)) return n + static_cast<size_t>(stdx::find_first_set(hits));
  }
#else
  if constexpr (std::endian::native == std::endian::little) {
    constexpr uint64_t kOnes = 0x0101010101010101ULL;
    constexpr uint64_t kHighBits = 0x8080808080808080ULL;
    for (; n + 8 <= bytes.size(); n += 8) {
      uint64_t word;
      std::memcpy(&word, bytes.data() + n, 8);
      // The high bit of each byte that equals a stop byte; the lowest one marked
      // is always a true stop byte.
      const auto marks = [word](unsigned char stop) {
        const uint64_t x = word ^ (kOnes * stop);
        return (x - kOnes) & ~x & kHighBits;
      };
      const uint64_t hits = (marks(static_cast<unsigned char>(Stops)) | ...);
      if (hits != 0) return n + static_cast<size_t>(std::countr_zero(hits)) / 8;
    }
  }
#endif
  while (n < bytes.size() && ((bytes[n] != Stops) && ...)) ++n;
  return n;
}

// Whether the lines at `at` cannot be passed over unread: a byte of code 0 or a
// line feed that ends no line is read differently, and `first` or `second`
// begins there.
bool stopsPlainLines(std::string_view bytes, size_t at, bool unixLineEnds, std::string_view first,
                     std::string_view second) {
  const char c = bytes[at];
  if (c == '\0') return true;
  if (c == '\n' && !unixLineEnds && (at == 0 || bytes[at - 1] != '\r')) return true;
  const std::string_view rest = bytes.substr(at);
  return (c == first[0] && rest.starts_with(first)) || (c == second[0] && rest.starts_with(second));
}

// The length of the start of `bytes`, which begin a line, that holds plain lines
// only (every carriage return ends a line, every line feed belongs to one) and
// neither `first` nor `second` anywhere. Both words are two bytes long or more.
size_t plainLinesWithout(std::string_view bytes, bool unixLineEnds, std::string_view first,
                         std::string_view second) {
  if (bytes.empty()) return 0;
  size_t n = 0;
#if GAMREC_HAVE_SIMD
  // A vector at a time, each byte with the one before and the one after it; the
  // few places where a line may stop are looked at one by one.
  using Bytes = stdx::native_simd<unsigned char>;
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  const auto splat = [](char c) { return Bytes(static_cast<unsigned char>(c)); };
  const Bytes zero = splat('\0'), lineFeed = splat('\n'), carriageReturn = splat('\r');
  const Bytes first0 = splat(first[0]), first1 = splat(first[1]);
  const Bytes second0 = splat(second[0]), second1 = splat(second[1]);
  if (stopsPlainLines(bytes, 0, unixLineEnds, first, second)) return 0;
  for (n = 1; n + Bytes::size() + 1 <= bytes.size(); n += Bytes::size()) {
    const Bytes v(data + n, stdx::element_aligned);
    const Bytes next(data + n + 1, stdx::element_aligned);
    auto maybe = v == zero || (v == first0 && next == first1) || (v == second0 && next == second1);
    if (!unixLineEnds) {
      const Bytes before(data + n - 1, stdx::element_aligned);
      maybe = maybe || (v == lineFeed && before != carriageReturn);
    }
    if (!stdx::any_of(maybe)) continue;
    for (size_t k = n + static_cast<size_t>(stdx::find_first_set(maybe)); k < n + Bytes::size(); ++k)
      if (stopsPlainLines(bytes, k, unixLineEnds, first, second)) return k;
  }
#endif
  for (; n < bytes.size(); ++n)
    if (stopsPlainLines(bytes, n, unixLineEnds, first, second)) return n;
  return n;
}

// Appends to `text` the ordinary bytes that come next, up to the first of `Stops`.
template <char... Stops>
void appendRun(InputFile& file, std::string& text) {
  const std::string_view bytes = file.buffered();
  const size_t n = runLength<Stops...>(bytes);
  text.append(bytes.data(), n);
  file.skip(n);
}

// After a carriage return: a line feed directly after it belongs to it.
void consumeLineFeed(InputFile& file) {
  int c = file.get();
  if (c != '\n' && c != kEnd) file.unget(c);
}

void readQuoted(InputFile& file, std::string& field) {
  for (;;) {
    appendRun<'"', '\r', '\n', '\0'>(file, field);
    int c = file.get();
    if (c == '"' || c == kEnd) break;
    field += static_cast<char>(c);
  }
  int c = file.get();
  while (c == ' ') c = file.get();
  if (c == '\r') {
    consumeLineFeed(file);
  } else if (c != ',' && c != kEnd) {
    file.unget(c);
  }
}

void readPlain(InputFile& file, int c, std::string& field) {
  bool afterDroppedLineFeed = false;
  for (; c != kEnd && c != ','; c = file.get()) {
    if (c == '\n') {
      afterDroppedLineFeed = true;
      continue;
    }
    if (c == '\r') {
      if (afterDroppedLineFeed) {
        afterDroppedLineFeed = false;
        continue;
      }
      consumeLineFeed(file);
      break;
    }
    afterDroppedLineFeed = false;
    field += static_cast<char>(c);
    appendRun<',', '\r', '\n', '\0'>(file, field);
  }
  cleanFieldInPlace(field);
}

}  // namespace

std::string_view cleanedPart(std::string_view text) {
  // Most fields need nothing done.
  if (!text.empty() && text.back() != ' ' && text.front() != ' ' && text.front() != '\t' &&
      text.front() != '\n' && text.front() != '"')
    return text;
  const size_t start = text.find_first_not_of(" \t\n");
  if (start == std::string_view::npos) return text.substr(text.size());
  text.remove_prefix(start);
  if (text.front() == '"') {
    text.remove_prefix(1);
    return text.substr(0, text.find('"'));
  }
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

void cleanFieldInPlace(std::string& text) {
  const std::string_view part = cleanedPart(text);
  if (part.size() == text.size()) return;
  const size_t start = static_cast<size_t>(part.data() - text.data());
  text.erase(start + part.size());
  text.erase(0, start);
}

std::string cleanField(std::string_view text) { return std::string(cleanedPart(text)); }

namespace {

// The common case seen straight in the buffer: a plain field that ends at a
// comma or a line end within the buffered bytes. Gives false, having consumed
// nothing, whenever anything less simple comes first.
bool plainFieldInBuffer(InputFile& file, std::string_view& field) {
  const std::string_view bytes = file.buffered();
  size_t start = 0;
  while (start < bytes.size() && bytes[start] == ' ') ++start;
  if (start == bytes.size() || bytes[start] == '"') return false;
  const size_t end = start + runLength<',', '\r', '\n', '\0'>(bytes.substr(start));
  if (end == bytes.size()) return false;
  size_t consumed;
  const char stop = bytes[end];
  if (stop == ',') {
    consumed = end + 1;
  } else if (stop == '\n' && file.unixLineEnds()) {
    consumed = end + 1;  // read as a carriage return and its line feed
  } else if (stop == '\r' && end + 1 < bytes.size()) {
    consumed = end + (bytes[end + 1] == '\n' ? 2 : 1);
  } else {
    return false;
  }
  // The bytes stay in the buffer until the next read.
  field = cleanedPart(bytes.substr(start, end - start));
  file.skip(consumed);
  return true;
}

// The same for a line that ends within the buffered bytes.
bool lineInBuffer(InputFile& file, std::string_view& line) {
  const std::string_view bytes = file.buffered();
  if (bytes.empty()) return false;
  const size_t end = runLength<'\r', '\n', '\0'>(bytes);
  if (end == bytes.size()) return false;
  size_t consumed;
  if (bytes[end] == '\n' && file.unixLineEnds()) {
    consumed = end + 1;
  } else if (bytes[end] == '\r' && end + 1 < bytes.size()) {
    consumed = end + (bytes[end + 1] == '\n' ? 2 : 1);
  } else {
    return false;
  }
  line = bytes.substr(0, end);
  file.skip(consumed);
  return true;
}

// Keeps a view in `text` unless it is already there.
void keep(std::string_view view, std::string& text) {
  if (view.data() != text.data() || view.size() != text.size()) text.assign(view);
}

}  // namespace

std::string_view readFieldView(InputFile& file, std::string& field) {
  std::string_view seen;
  if (plainFieldInBuffer(file, seen)) return seen;
  field.clear();
  int c = file.get();
  while (c == ' ') c = file.get();
  if (c == kEnd) throw RunEnd::inputPastEnd(file.name());
  if (c == '"') {
    readQuoted(file, field);
  } else {
    readPlain(file, c, field);
  }
  return field;
}

void readField(InputFile& file, std::string& field) { keep(readFieldView(file, field), field); }

std::string readField(InputFile& file) {
  std::string field;
  readField(file, field);
  return field;
}

std::string_view readLineView(InputFile& file, std::string& line) {
  std::string_view seen;
  if (lineInBuffer(file, seen)) return seen;
  line.clear();
  int c = file.get();
  if (c == kEnd) throw RunEnd::inputPastEnd(file.name());
  bool afterLoneLineFeed = false;
  for (; c != kEnd; c = file.get()) {
    if (c == '\r' && !afterLoneLineFeed) {
      consumeLineFeed(file);
      break;
    }
    afterLoneLineFeed = c == '\n';
    line += static_cast<char>(c);
    const size_t before = line.size();
    appendRun<'\r', '\n', '\0'>(file, line);
    if (line.size() != before) afterLoneLineFeed = false;
  }
  return line;
}

void skipLinesWithout(InputFile& file, std::string_view first, std::string_view second) {
  const std::string_view bytes = file.buffered();
  const size_t plain = plainLinesWithout(bytes, file.unixLineEnds(), first, second);
  // The line that runs on past the plain bytes, or past the buffer, is left to
  // be read; a line feed ends each line before it.
  const size_t lastLineFeed = bytes.substr(0, plain).rfind('\n');
  if (lastLineFeed != std::string_view::npos) file.skip(lastLineFeed + 1);
}

void readLine(InputFile& file, std::string& line) { keep(readLineView(file, line), line); }

std::string readLine(InputFile& file) {
  std::string line;
  readLine(file, line);
  return line;
}

std::string askField(Screen& screen, Console& console, std::string_view prompt) {
  for (;;) {
    screen.item(prompt);
    screen.item("? ");
    std::optional<std::string> line = console.readLine();
    if (!line) throw RunEnd(ExitStatus::kNoAnswer, {"No answer: standard input ended"});
    if (console.needsEcho()) {
      screen.echo(*line);
    } else if (screen.terminal()) {
      screen.enterPressed();
    } else {
      screen.endLine();
    }

    // The answer, and whether anything stands after it that makes it a list.
    std::string_view text = *line;
    size_t start = text.find_first_not_of(" \t\n");
    text.remove_prefix(start == std::string_view::npos ? text.size() : start);
    bool refused;
    if (text.starts_with('"')) {
      size_t close = text.find('"', 1);
      refused = close != std::string_view::npos &&
                text.substr(close + 1).find_first_not_of(" \t") != std::string_view::npos;
    } else {
      refused = text.find(',') != std::string_view::npos;
    }
    // An accepted plain answer holds no comma; a quoted one keeps its commas.
    if (!refused) return cleanField(text);
    screen.freshRow();
    screen.item("Redo from start");
    screen.freshRow();
  }
}

}  // namespace gamrec
