#include "reader/scan/skip.h"

#include <algorithm>
#include <optional>
#include <string>

#include "reader/readers.h"
#include "reader/scan/byte_scan.h"
#include "reader/scan/input_file_scan.h"
#include "reader/scan/kernel.h"
#include "reader/scan/line_ends.h"
#include "reader/scan/line_notes.h"
#include "reader/scan/word_sift.h"
#include "textio/cleaning.h"

namespace gamrec {

bool LineNotes::mayBeginWithoutZero(std::string_view text) const {
  std::string read;
  for (size_t i = 0; i < text.size() && read.size() <= words_->longest(); ++i)
    if (text[i] != '\0') read += text[i];
  return words_->mayBegin(read, false);
}

namespace {

// How far unwantedFields got, and whether it stopped only for want of bytes.
struct FieldScan {
  size_t passed;
  bool outOfBytes;
  size_t readFrom = passed;  // see FieldStep
  size_t nextLine = 0;
};

// What a quoted field's text bytes[from, to) holds that matters to the scans.
struct QuotedText {
  size_t to = 0;          // where its closing quote stands; the size when unseen
  bool odd = false;       // it holds a byte of code 0, or a line feed that ends no line
  bool lineEnds = false;  // it holds a line end
};
QuotedText quotedText(std::string_view bytes, size_t from, bool unixLineEnds) {
  QuotedText text;
  size_t i = from;
  for (;;) {
    i += runLength<'"', '\r', '\n', '\0'>(bytes.substr(i));
    if (i == bytes.size() || bytes[i] == '"') break;
    if (bytes[i] == '\0') {
      text.odd = true;
    } else if (bytes[i] == '\n' && !unixLineEnds) {
      if (i == from || line_ends::lineFeedIsLone(bytes[i - 1])) text.odd = true;
    } else {
      text.lineEnds = true;
    }
    ++i;
  }
  text.to = i;
  return text;
}

// The lines that begin inside the quoted text bytes[from, to), as the line
// reader sees them, for the notes. Text with a byte of code 0 or a lone line
// feed in it is not vouched for.
void notesWithinQuotes(std::string_view bytes, size_t from, const QuotedText& text, uint64_t base,
                       bool unixLineEnds, LineNotes& notes) {
  if (!text.lineEnds) return;
  if (text.odd) {
    notes.unsure();
    return;
  }
  const char lineEnd = unixLineEnds ? '\n' : '\r';
  const std::string_view inside = bytes.substr(from, text.to - from);
  for (size_t at = inside.find(lineEnd); at != std::string_view::npos;
       at = inside.find(lineEnd, at + 1)) {
    size_t next = from + at + 1;
    if (!unixLineEnds && next < text.to && bytes[next] == '\n') ++next;
    notes.lineStart(base + next, bytes.substr(next));
  }
}

// Where a plain field that the bit scan cannot settle (it holds a byte of code
// 0 or a line feed that ends no line) ends, read as the field reader reads it;
// the start of its text as cleaned, up to the longest word and a byte, goes to
// `start`.
struct PlainField {
  size_t next = 0;  // where the next field begins
  bool lineEnded = false;
  bool outOfBytes = false;
  bool whole = false;  // `start` is the whole text
};
PlainField readPlainInPlace(std::string_view bytes, size_t at, bool unixLineEnds, size_t keep,
                            std::string& start) {
  PlainField field;
  start.clear();
  line_ends::MailFieldBytes kinds;
  bool textBegun = false;
  for (;;) {
    // Once the text has begun, its ordinary bytes are taken in bulk.
    if (textBegun) {
      const size_t run = runLength<',', '\r', '\n', '\0'>(bytes.substr(at));
      if (run != 0) {
        if (start.size() <= keep)
          start.append(bytes.data() + at, std::min(run, keep + 1 - start.size()));
        at += run;
        kinds.textTaken();
      }
    }
    if (at == bytes.size()) {
      field.outOfBytes = true;
      return field;
    }
    const char c = bytes[at++];
    if (c == '\0') continue;
    if (c == ',' || (c == '\n' && unixLineEnds)) {
      field.lineEnded = c == '\n';
      break;
    }
    const auto kind = kinds.next(c);
    if (kind == line_ends::MailFieldBytes::kDropped) continue;
    if (kind == line_ends::MailFieldBytes::kLineEnd) {
      size_t after = at;
      while (after < bytes.size() && bytes[after] == '\0') ++after;
      if (after == bytes.size()) {
        field.outOfBytes = true;
        return field;
      }
      at = after - 1 + line_ends::carriageReturnLength(bytes[after]);
      field.lineEnded = true;
      break;
    }
    // Cleaning drops what leads the field, and a double quote after it.
    if (!textBegun) {
      if (leadsField(c)) continue;
      textBegun = true;
      if (c == '"') continue;
    }
    if (start.size() <= keep) start += c;
  }
  field.next = at;
  field.whole = start.size() <= keep;
  return field;
}

// What a step over fields found: where the next field begins, and whether the
// skip stops there (a field that may begin a word, or one the bytes in hand do
// not show whole).
struct FieldStep {
  size_t next;
  bool stop = false;
  bool outOfBytes = false;
  // For a field the skip stops at, where the field reader may begin to read
  // it: past the bytes that lead it and that it drops, as long as that changes
  // nothing it makes of the field.
  size_t readFrom = next;
  // For a plain field the skip stops at that a line end ends, where the next
  // line begins; 0 when that is not known.
  size_t nextLine = 0;
};

// Passes over the field at `start` of `bytes` (at `base` in the file) the way
// the field reader reads it, unless it may begin a word; `scratch` is room for
// the start of its text.
FieldStep oneField(std::string_view bytes, size_t start, uint64_t base, bool unixLineEnds,
                   const WordSift& words, LineNotes& notes, bool& lineStart, std::string& scratch) {
  const size_t size = bytes.size();
  // The field reader skips blanks first (and bytes of code 0, never read); a
  // double quote then opens a quoted field.
  const FieldLead lead = fieldLead(bytes.substr(start));
  const size_t first = start + lead.first;
  if (first == size) return {start, true, true};
  if (lineStart) notes.lineStartPastBlanks(base + start, bytes.substr(first));
  if (bytes[first] == '"') {
    const QuotedText text = quotedText(bytes, first + 1, unixLineEnds);
    if (text.to == size) return {start, true, true};
    const size_t close = text.to;
    if (words.mayBegin(bytes.substr(first + 1, close - first - 1), true))
      return {start, true, false, first};
    if (notes.taking()) notesWithinQuotes(bytes, first + 1, text, base, unixLineEnds, notes);
    // After the closing quote blanks go; then a comma or a line end is
    // consumed, and anything else begins the next field.
    size_t next = close + 1;
    while (next < size && (bytes[next] == ' ' || bytes[next] == '\0')) ++next;
    if (next == size) return {start, true, true};
    const char c = bytes[next];
    if (c == ',' || (c == '\n' && unixLineEnds)) {
      ++next;
    } else if (c == '\r') {
      size_t after = next + 1;
      while (after < size && bytes[after] == '\0') ++after;
      if (after == size) return {start, true, true};
      next = after - 1 + line_ends::carriageReturnLength(bytes[after]);
    }
    // Only now, the field passed over, does a line begin after it.
    lineStart = c == '\r' || (c == '\n' && unixLineEnds);
    return {next};
  }
  const size_t end = start + runLength<',', '\r', '\n', '\0'>(bytes.substr(start));
  if (end == size) return {start, true, true};
  const char stop = bytes[end];
  const size_t length = stopLength(bytes, end, unixLineEnds);
  // A carriage return last in the buffer waits for what follows it.
  if (length == 0 && stop == '\r' && end + 1 == size) return {start, true, true};
  if (length == 0) {
    // A byte of code 0 or a line feed that ends no line: read in place.
    const PlainField field = readPlainInPlace(bytes, start, unixLineEnds, words.longest(), scratch);
    if (field.outOfBytes) return {start, true, true};
    if (words.mayBegin(scratch, field.whole)) return {start, true, false, first};
    lineStart = field.lineEnded;
    return {field.next};
  }
  // The field as the reader cleans it (cleanedStart: its bytes before `end`
  // hold no line feed, so that blanks and tabs lead its text); trailing blanks
  // do not matter here. What leads the text may be passed over unless a
  // double quote follows, which would then open a quoted field.
  const size_t led = std::min(start + lead.text, end);
  const bool quoted = led < end && bytes[led] == '"';
  const size_t text = led + (quoted ? 1 : 0);
  if (words.mayBegin(bytes.substr(text, end - text), true))
    return {start, true, false, quoted ? first : led, stop == ',' ? 0 : end + length};
  lineStart = stop != ',';
  return {end + length};
}

// Whether the text of the field at `start` may begin one of `words` by its
// first 16 bytes, as far as a quick look tells: what leads it, and a double
// quote after that, are passed over first (a guess: oneField decides).
bool mayBeginFirst(std::string_view bytes, size_t start, const WordSift& words) {
  size_t text = start + fieldLead(bytes.substr(start)).text;
  if (text < bytes.size() && bytes[text] == '"') ++text;
  return text + 16 <= bytes.size() && words.mayStartWith(static_cast<unsigned char>(bytes[text])) &&
         words.mayBeginAt(bytes.data() + text);
}

// The fields looked at one by one as a skip begins, before any block is classed.
constexpr size_t kFieldsOneByOne = 2;

// How much of the start of `bytes`, which begin a field, holds whole fields
// that cannot begin one of `words`, each ending as the field reader ends it.
// `bytes` stand at `base` in the file; `lineStart` says whether a line begins
// with them, and then whether one begins where the scan stopped.
FieldScan unwantedFields(const ScanKernel& kernel, std::string_view bytes, uint64_t base,
                         bool unixLineEnds, const WordSift& words, const WordSift& lookFor,
                         LineNotes& notes, bool& lineStart, std::string& scratch) {
  size_t start = 0;
  for (size_t taken = 0;; ++taken) {
    // Most fields are passed over 64 bytes at a time; the rest one by one.
    // The first few fields of a skip are looked at one by one, before any
    // block is classed for them: a skip that begins where the last one stopped
    // often stops again soon.
    if (taken < kFieldsOneByOne || mayBeginFirst(bytes, start, lookFor)) {
      const FieldStep step =
          oneField(bytes, start, base, unixLineEnds, words, notes, lineStart, scratch);
      if (step.stop) return {start, step.outOfBytes, step.readFrom, step.nextLine};
      start = step.next;
      continue;
    }
    start = kernel.fieldBlocks(bytes, start, base, unixLineEnds, lookFor, notes, lineStart);
    const FieldStep step =
        oneField(bytes, start, base, unixLineEnds, words, notes, lineStart, scratch);
    if (step.stop) return {start, step.outOfBytes, step.readFrom, step.nextLine};
    start = step.next;
  }
}

// Whether the line reader begins a line at the first byte of `after`, which
// the bytes `before` come just before: false when it cannot be told from the
// last three of them.
bool afterLineEnd(std::string_view before, std::string_view after, bool unixLineEnds) {
  if (after.empty() || before.size() < 3) return false;
  const std::string_view last = before.substr(before.size() - 3);
  if (unixLineEnds) return last[2] == '\n';
  // After a carriage return, alone or with its line feed, that follows no
  // line feed or code 0 (a line feed before it may make it end nothing).
  const auto plain = [](char c) { return c != '\n' && c != '\0'; };
  if (last[2] == '\r') return after[0] != '\n' && plain(after[0]) && plain(last[1]);
  return last[2] == '\n' && last[1] == '\r' && plain(last[0]);
}

// Passes over the field ahead, unheld, when it runs past the buffer and the
// start of its text, which the buffer shows, begins none of `words`; gives
// whether it did. The lines within it are not vouched for in the notes.
bool passLongField(InputFile& file, const WordSift& words, LineNotes& notes, bool& lineStart) {
  const std::string_view bytes = InputFileScan::buffered(file);
  const std::optional<uint64_t> base = InputFileScan::offset(file);
  if (bytes.empty() || !base) return false;
  const size_t keep = words.longest();
  size_t first = 0;
  while (first < bytes.size() && (bytes[first] == ' ' || bytes[first] == '\0')) ++first;
  if (first == bytes.size()) return false;
  std::string start;  // the text's first bytes, as the field reader reads them
  if (bytes[first] == '"') {
    for (size_t i = first + 1; i < bytes.size() && start.size() <= keep; ++i) {
      if (bytes[i] == '"') return false;  // a quoted field that ends here
      if (bytes[i] != '\0') start += bytes[i];
    }
  } else {
    const PlainField field = readPlainInPlace(bytes, 0, file.unixLineEnds(), keep, start);
    if (!field.outOfBytes) return false;
  }
  if (start.size() <= keep || words.mayBegin(start, false)) return false;
  if (lineStart) notes.lineStart(*base, bytes);
  notes.unsure();
  lineStart = passField(file);
  return true;
}

}  // namespace

void passLongLinesNotBeginning(InputFile& file, const WordSift& words) {
  for (;;) {
    std::string_view bytes = InputFileScan::buffered(file);
    if (bytes.empty()) return;
    // A line that may end in the buffer is left to the readers. With Unix
    // line ends the first line end is near; a carriage return, which a Unix
    // file seldom holds, is not looked for through the whole buffer first.
    const auto mayEndIn = [&](std::string_view b) {
      if (file.unixLineEnds()) return runLength<'\r', '\n'>(b) < b.size();
      return b.find('\r') != std::string_view::npos;
    };
    if (mayEndIn(bytes)) return;
    // The bytes may move to the buffer's start even where nothing more comes
    // after them, so they are looked at anew.
    const bool more = InputFileScan::fillMore(file);
    bytes = InputFileScan::buffered(file);
    if (more && mayEndIn(bytes)) return;
    // The line runs past what the buffer can hold.
    const size_t blanks = std::min(bytes.find_first_not_of(' '), bytes.size());
    const std::string_view text = bytes.substr(blanks);
    if (text.size() <= words.longest() || words.mayBegin(text, false)) return;
    passLine(file);
    skipLinesWithout(file, words);
  }
}

void skipLinesWithout(InputFile& file, const WordSift& words) {
  const std::string_view bytes = InputFileScan::buffered(file);
  if (bytes.empty()) return;
  const size_t plain = InputFileScan::kernel(file).plainLines(bytes, file.unixLineEnds(), words);
  // The line that runs on past the plain bytes, or past the buffer, is left to
  // be read; a line feed ends each line before it.
  const size_t lastLineFeed = bytes.substr(0, plain).rfind('\n');
  if (lastLineFeed != std::string_view::npos) InputFileScan::skip(file, lastLineFeed + 1);
}

namespace {

void skipFields(InputFile& file, const WordSift& words, PlainLines* lines,
                const WordSift& lookFor) {
  LineNotes notes(lines, file);
  // A skip that begins where the notes end begins a line, and so does one
  // after a line end that the buffer still shows.
  bool lineStart = lines && (lines->endsAt(file, InputFileScan::offset(file)) ||
                             afterLineEnd(InputFileScan::bufferedBefore(file),
                                          InputFileScan::buffered(file), file.unixLineEnds()));
  const ScanKernel& kernel = InputFileScan::kernel(file);
  std::string scratch;
  size_t leading = 0;   // what leads the field stopped at, which its reader drops
  size_t nextLine = 0;  // where the line of that field ends, when the skip found it
  // A scan that runs out of bytes goes on with more of the file after them.
  for (;;) {
    const std::string_view bytes = InputFileScan::buffered(file);
    if (bytes.empty()) break;
    const FieldScan scan =
        unwantedFields(kernel, bytes, *InputFileScan::offset(file), file.unixLineEnds(), words,
                       lookFor, notes, lineStart, scratch);
    InputFileScan::skip(file, scan.passed);
    if (!scan.outOfBytes) {
      leading = scan.readFrom - scan.passed;
      nextLine = scan.nextLine != 0 ? scan.nextLine - scan.passed : 0;
      break;
    }
    if (InputFileScan::fillMore(file)) continue;
    // The field ahead runs past what the buffer can hold: when its start
    // already shows that it begins no word, it is passed over unheld.
    if (!passLongField(file, words, notes, lineStart)) break;
  }
  // The skip stopped at a line that the notes would take in (a field there may
  // begin a word, but the line begins with none of the notes' words): when the
  // buffer shows where the line reader ends it, the notes reach past it, so
  // that the next skip, which begins there most often, goes on with them.
  if (const std::optional<uint64_t> line = notes.openLine();
      line && line == InputFileScan::offset(file)) {
    if (nextLine != 0) {
      notes.lineEndsBefore(*line + nextLine);  // the field stopped at is its line
    } else {
      const std::string_view bytes = InputFileScan::buffered(file);
      const size_t end = runLength<'\r', '\n', '\0'>(bytes);
      if (end < bytes.size()) {
        const size_t stop = stopLength(bytes, end, file.unixLineEnds());
        if (stop != 0) notes.lineEndsBefore(*line + end + stop);
      }
    }
  }
  notes.close();
  // They are passed over too, so that the next read begins with the text.
  InputFileScan::skip(file, leading);
}

}  // namespace

void skipFieldsNotBeginning(InputFile& file, const WordSift& words) {
  skipFields(file, words, nullptr, words);
}

void skipFieldsNotBeginning(InputFile& file, const WordSift& words, PlainLines& lines,
                            const WordSift& wordsWithLines) {
  skipFields(file, words, &lines, wordsWithLines);
}

bool PlainLines::holdFor(InputFile& file) const {
  return !stretches_.empty() && file.size() == fileSize_ && file.unixLineEnds() == unixLineEnds_;
}

bool PlainLines::endsAt(InputFile& file, std::optional<uint64_t> offset) const {
  return offset && holdFor(file) && stretches_.back().second == *offset;
}

WordSift PlainLines::withWordsOf(const Words& fieldWords) const {
  Words both = words_;
  both.addAll(fieldWords);
  return WordSift(both);
}

void PlainLines::add(InputFile& file, uint64_t begin, uint64_t end) {
  if (stretches_.empty()) {
    fileSize_ = file.size();
    unixLineEnds_ = file.unixLineEnds();
  }
  if (stretches_.size() == kMostStretches || file.size() != fileSize_) return;
  if (!stretches_.empty() && begin < stretches_.back().second) return;  // never met in file order
  if (!stretches_.empty() && begin == stretches_.back().second) {
    stretches_.back().second = end;
    return;
  }
  stretches_.emplace_back(begin, end);
}

uint64_t PlainLines::readOnFrom(InputFile& file, uint64_t offset) const {
  if (!holdFor(file)) return offset;
  // The last stretch that begins at or before the offset.
  auto after =
      std::upper_bound(stretches_.begin(), stretches_.end(), offset,
                       [](uint64_t at, const auto& stretch) { return at < stretch.first; });
  if (after == stretches_.begin()) return offset;
  const auto& stretch = *std::prev(after);
  return offset < stretch.second ? stretch.second : offset;
}

bool PlainLines::knowsLinesAfter(InputFile& file, uint64_t offset) const {
  return holdFor(file) && stretches_.back().second > offset;
}

bool skipKnownPlainLines(InputFile& file, const PlainLines& lines) {
  const std::optional<uint64_t> at = InputFileScan::offset(file);
  if (!at) return false;
  const uint64_t next = lines.readOnFrom(file, *at);
  if (next > *at) InputFileScan::seek(file, next);
  return lines.knowsLinesAfter(file, next);
}

}  // namespace gamrec
