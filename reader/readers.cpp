#include "reader/readers.h"

#include <exception>
#include <optional>
#include <type_traits>

#include "reader/scan/byte_scan.h"
#include "reader/scan/input_file_scan.h"
#include "reader/scan/line_ends.h"
#include "record/run_end.h"

namespace gamrec {

namespace {

constexpr int kEnd = -1;

// Where the readers put what they read: a std::string, or nothing, for a piece
// passed over unheld.
struct Unheld {
  void operator+=(char) {}
  void append(const char*, size_t) {}
};

// Appends to `text` the ordinary bytes that come next, up to the first of
// `Stops`, and gives how many.
template <char... Stops, typename Text>
size_t appendRun(InputFile& file, Text& text) {
  if (!InputFileScan::fastPaths(file)) return 0;
  const std::string_view bytes = InputFileScan::buffered(file);
  const size_t n = runLength<Stops...>(bytes);
  if constexpr (std::is_same_v<Text, std::string>) {
    // A long text is given room to the end of the file at once, so that it is
    // never copied into more room as it grows: room not yet written costs no
    // memory, and the text is held once.
    constexpr size_t kLong = size_t{1} << 20;
    const std::optional<uint64_t> at = InputFileScan::offset(file);
    if (text.size() + n > text.capacity() && text.size() >= kLong && at && *at <= file.size()) {
      try {
        text.reserve(text.size() + static_cast<size_t>(file.size() - *at));
      } catch (const std::exception&) {
        // Room that large cannot be had at once: the text grows as usual.
      }
    }
  }
  text.append(bytes.data(), n);
  InputFileScan::skip(file, n);
  return n;
}

// After a carriage return: a line feed directly after it belongs to it.
void consumeLineFeed(InputFile& file) {
  int c = file.get();
  if (c != '\n' && c != kEnd) file.unget(c);
}

// Reads a quoted field after its opening quote; gives whether a line end
// came after it.
template <typename Text>
bool readQuoted(InputFile& file, Text& field) {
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
    return true;
  }
  if (c != ',' && c != kEnd) file.unget(c);
  return false;
}

// A plain field goes on across a line feed that ends no line (line_ends.h;
// every line feed that get() delivers here is one, a carriage return taking
// its own), which it drops, and across a carriage return that belongs to it.
// Gives whether a line end ended the field.
template <typename Text>
bool readPlain(InputFile& file, int c, Text& field) {
  line_ends::MailFieldBytes kinds;
  bool lineEnded = false;
  for (; c != kEnd && c != ','; c = file.get()) {
    const auto kind = kinds.next(static_cast<char>(c));
    if (kind == line_ends::MailFieldBytes::kDropped) continue;
    if (kind == line_ends::MailFieldBytes::kLineEnd) {
      consumeLineFeed(file);
      lineEnded = true;
      break;
    }
    field += static_cast<char>(c);
    appendRun<',', '\r', '\n', '\0'>(file, field);
  }
  if constexpr (std::is_same_v<Text, std::string>) cleanFieldInPlace(field);
  return lineEnded;
}

// The field after its leading blanks, of which `c` is the first byte; gives
// whether a line end ended it.
template <typename Text>
bool readFieldFrom(InputFile& file, int c, Text& field) {
  if (c == kEnd) throw RunEnd::inputPastEnd(file.name());
  return c == '"' ? readQuoted(file, field) : readPlain(file, c, field);
}

template <typename Text>
void readLineInto(InputFile& file, int c, Text& line) {
  if (c == kEnd) throw RunEnd::inputPastEnd(file.name());
  // As in a plain field, a line feed that ends no line, and a carriage return
  // that belongs to it, stay in the line, which goes on to the next line end.
  bool afterLoneLineFeed = false;
  for (; c != kEnd; c = file.get()) {
    if (c == '\r' && line_ends::carriageReturnEnds(afterLoneLineFeed)) {
      consumeLineFeed(file);
      break;
    }
    afterLoneLineFeed = c == '\n';
    line += static_cast<char>(c);
    if (appendRun<'\r', '\n', '\0'>(file, line) != 0) afterLoneLineFeed = false;
  }
}

}  // namespace

void readField(InputFile& file, std::string& field) {
  field.clear();
  int c = file.get();
  while (c == ' ') c = file.get();
  readFieldFrom(file, c, field);
}

bool passField(InputFile& file) {
  int c = file.get();
  while (c == ' ') c = file.get();
  Unheld none;
  return readFieldFrom(file, c, none);
}

void passLine(InputFile& file) {
  Unheld none;
  readLineInto(file, file.get(), none);
}

std::string readField(InputFile& file) {
  std::string field;
  readField(file, field);
  return field;
}

void readLine(InputFile& file, std::string& line) {
  line.clear();
  readLineInto(file, file.get(), line);
}

std::string readLine(InputFile& file) {
  std::string line;
  readLine(file, line);
  return line;
}

}  // namespace gamrec
