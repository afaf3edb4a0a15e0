#include "textio/skip.h"

#include <algorithm>

#include "textio/byte_scan.h"

namespace gamrec {

namespace {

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
  // The bytes at n that may stop the lines, with the bytes before and after them.
  const auto maybeAt = [&](size_t at) {
    const Bytes v(data + at, stdx::element_aligned);
    const Bytes next(data + at + 1, stdx::element_aligned);
    auto maybe = v == zero || (v == first0 && next == first1) || (v == second0 && next == second1);
    if (!unixLineEnds) {
      const Bytes before(data + at - 1, stdx::element_aligned);
      maybe = maybe || (v == lineFeed && before != carriageReturn);
    }
    return maybe;
  };
  if (stopsPlainLines(bytes, 0, unixLineEnds, first, second)) return 0;
  // Four vectors at a time: most stretches of 64 bytes hold nothing to look at.
  constexpr size_t kStep = 4 * Bytes::size();
  for (n = 1; n + kStep + 1 <= bytes.size(); n += kStep) {
    const auto maybe = maybeAt(n) || maybeAt(n + Bytes::size()) || maybeAt(n + 2 * Bytes::size()) ||
                       maybeAt(n + 3 * Bytes::size());
    if (!stdx::any_of(maybe)) continue;
    for (size_t k = n; k < n + kStep; ++k)
      if (stopsPlainLines(bytes, k, unixLineEnds, first, second)) return k;
  }
#endif
  for (; n < bytes.size(); ++n)
    if (stopsPlainLines(bytes, n, unixLineEnds, first, second)) return n;
  return n;
}

// Notes, for a PlainLines, the lines that unwantedFields passes over, by their
// offsets in the file.
class LineNotes {
 public:
  LineNotes(PlainLines* lines, InputFile& file) : lines_(lines), file_(file) {}
  // A line begins at `at` with the bytes b0 b1.
  void lineStart(uint64_t at, unsigned char b0, unsigned char b1) {
    lineStart_ = at;
    if (!lines_) return;
    if (lines_->mayMatter(b0, b1)) {
      close();
      open_ = false;
    } else if (!open_) {
      open_ = true;
      begin_ = at;
    }
  }
  // The lines before the line in hand are all passed over.
  void close() {
    if (open_ && begin_ < lineStart_) lines_->add(file_, begin_, lineStart_);
  }

 private:
  PlainLines* lines_;
  InputFile& file_;
  bool open_ = false;
  uint64_t begin_ = 0;
  uint64_t lineStart_ = 0;
};

// How far unwantedFields got, and whether it stopped only for want of bytes.
struct FieldScan {
  size_t passed;
  bool outOfBytes;
};

// How much of the start of `bytes`, which begin a field, holds whole plain
// fields that are not wanted, each ending as the field reader ends it. `bytes`
// stand at `base` in the file; `lineStart` says whether a line begins with
// them, and then whether one begins where the scan stopped.
FieldScan unwantedFields(std::string_view bytes, uint64_t base, bool unixLineEnds,
                         const FieldStartSets& firstByte, const FieldStartSets& secondByte,
                         LineNotes& notes, bool& lineStart) {
  const auto byteAt = [bytes](size_t i) { return static_cast<unsigned char>(bytes[i]); };
  size_t start = 0;  // where the field in hand begins
  // The ends of fields are found a stretch at a time, so that a stop early on
  // costs little, and listed, so that going through them takes no guessing.
  // Stretches grow while nothing stops the skip.
  constexpr size_t kLongestStretch = 1024;
  constexpr size_t kListedAtOnce = 4;  // per 64 bytes, without a test for each
  std::array<uint32_t, kLongestStretch + kListedAtOnce> ends;
  for (size_t stretch = 0, length = 64; stretch < bytes.size();
       stretch += length, length = std::min(2 * length, kLongestStretch)) {
    const size_t stretchEnd = std::min(bytes.size(), stretch + length);
    size_t count = 0;
    for (size_t w = stretch; w < stretchEnd; w += 64) {
      uint64_t bits = fieldEndBits(bytes.data() + w, std::min<size_t>(64, stretchEnd - w));
      // The first few are listed whether there or not (a missing one is
      // written and then overwritten); more than that are rare.
      for (size_t k = 0; k < kListedAtOnce; ++k) {
        ends[count] = static_cast<uint32_t>(w + static_cast<size_t>(std::countr_zero(bits)));
        count += bits != 0;
        bits &= bits - 1;
      }
      for (; bits != 0; bits &= bits - 1)
        ends[count++] = static_cast<uint32_t>(w + static_cast<size_t>(std::countr_zero(bits)));
    }
    for (size_t i = 0; i < count; ++i) {
      const size_t end = ends[i];
      if (end < start) continue;  // the line feed of a line end passed over
      const unsigned char stop = byteAt(end);
      if (stop != ',' && stop != '\r' && stop != '\n' && stop != '\0') continue;  // a control code
      // The field as the reader cleans it: leading blanks go, and so do
      // trailing ones; a tab or a double quote first is left to the reader.
      size_t first = start;
      while (byteAt(first) == ' ') ++first;
      unsigned char b0 = 0, b1 = 0;
      if (first < end) {
        b0 = byteAt(first);
        if (b0 == '"' || b0 == '\t') return {start, false};
        if (first + 1 < end) {
          b1 = byteAt(first + 1);
          if (b1 == ' ' && bytes.find_first_not_of(' ', first + 1) >= end) b1 = 0;
        }
      }
      if (lineStart) notes.lineStart(base + start, b0, b1);
      if ((firstByte[b0] & secondByte[b1]) != 0) return {start, false};
      const size_t length = stopLength(bytes, end, unixLineEnds);
      // A carriage return last in the buffer waits for what follows it.
      if (length == 0) return {start, stop == '\r' && end + 1 == bytes.size()};
      lineStart = stop != ',';
      start = end + length;
    }
  }
  return {start, true};
}

}  // namespace

void skipLinesWithout(InputFile& file, std::string_view first, std::string_view second) {
  const std::string_view bytes = file.buffered();
  const size_t plain = plainLinesWithout(bytes, file.unixLineEnds(), first, second);
  // The line that runs on past the plain bytes, or past the buffer, is left to
  // be read; a line feed ends each line before it.
  const size_t lastLineFeed = bytes.substr(0, plain).rfind('\n');
  if (lastLineFeed != std::string_view::npos) file.skip(lastLineFeed + 1);
}

void skipFieldsUnwanted(InputFile& file, const FieldStartSets& firstByte,
                        const FieldStartSets& secondByte, PlainLines* lines) {
  LineNotes notes(lines, file);
  bool lineStart = false;  // not known where the skip begins
  // A scan that runs out of bytes goes on with more of the file after them.
  for (;;) {
    const std::string_view bytes = file.buffered();
    if (bytes.empty()) break;
    const FieldScan scan = unwantedFields(bytes, *file.offset(), file.unixLineEnds(), firstByte,
                                          secondByte, notes, lineStart);
    file.skip(scan.passed);
    if (!scan.outOfBytes || !file.fillMore()) break;
  }
  notes.close();
}

void PlainLines::add(InputFile& file, uint64_t begin, uint64_t end) {
  if (stretches_.empty()) {
    fileSize_ = file.size();
    unixLineEnds_ = file.unixLineEnds();
  }
  if (stretches_.size() == kMostStretches || file.size() != fileSize_) return;
  if (!stretches_.empty() && begin < stretches_.back().second) return;  // never met in file order
  stretches_.emplace_back(begin, end);
}

uint64_t PlainLines::readOnFrom(const InputFile& file, uint64_t offset) const {
  if (stretches_.empty() || file.size() != fileSize_) return offset;
  // The last stretch that begins at or before the offset.
  auto after =
      std::upper_bound(stretches_.begin(), stretches_.end(), offset,
                       [](uint64_t at, const auto& stretch) { return at < stretch.first; });
  if (after == stretches_.begin()) return offset;
  const auto& stretch = *std::prev(after);
  return offset < stretch.second ? stretch.second : offset;
}

void PlainLines::lendLineEnds(InputFile& file) const {
  if (!stretches_.empty() && file.size() == fileSize_) file.takeLineEnds(unixLineEnds_);
}

bool PlainLines::knowsLinesAfter(const InputFile& file, uint64_t offset) const {
  return !stretches_.empty() && file.size() == fileSize_ && stretches_.back().second > offset;
}

bool skipKnownPlainLines(InputFile& file, const PlainLines& lines) {
  const std::optional<uint64_t> at = file.offset();
  if (!at) return false;
  const uint64_t next = lines.readOnFrom(file, *at);
  if (next > *at) file.seek(next);
  return lines.knowsLinesAfter(file, next);
}

}  // namespace gamrec
