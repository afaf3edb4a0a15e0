#include "recordfile/reader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <sstream>

#include "record/ascii.h"
#include "record/forms.h"
#include "recordfile/layout.h"
#include "textio/number_text.h"
#include "textio/text.h"
#include "varparm/variant_params.h"

namespace gamrec {

namespace {

// One line of the file as a reader sees it, without its line end: its first
// kMostTextKept bytes and its length.
struct HeldLine {
  std::string text;
  size_t length = 0;
  long number = 0;  // from 1
  bool whole() const { return length == text.size(); }
};

// The kinds of finding; each is reported once, on the first line that has it.
enum class Finding {
  kLfEnd,
  kCrEnd,
  kNoFinalEnd,
  kControlZ,
  kByteZero,
  kNumberForm,
  kDate,
  kNegativeCount,
  kOutcomeTag,
};

// The text of a line as a message shows it: control bytes as \xNN, and a long
// line cut short.
std::string shown(std::string_view t) {
  constexpr size_t kMost = 60;
  return visibleBytes(t.substr(0, kMost)) + (t.size() > kMost ? "..." : "");
}

std::string inQuotes(std::string_view t) { return "\"" + shown(t) + "\""; }

// The value of a line that holds one number with blanks around it: an optional
// sign, digits with at most one point, an optional exponent. Anything else, or
// a value beyond the single range, is no number.
std::optional<float> numberIn(std::string_view t) {
  while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  const size_t body = i;
  bool digits = false, point = false;
  for (; i < t.size(); ++i) {
    if (isAsciiDigit(t[i])) {
      digits = true;
    } else if (t[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (!digits) return std::nullopt;
  if (i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    const size_t exponent = i;
    while (i < t.size() && isAsciiDigit(t[i])) ++i;
    if (i == exponent) return std::nullopt;
  }
  if (i != t.size()) return std::nullopt;
  std::string s(t.substr(body));
  if (t.front() == '-') s.insert(s.begin(), '-');
  float value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

bool standsAt(std::string_view t, size_t at, std::string_view text) {
  return at <= t.size() && t.substr(at).starts_with(text);
}

// The columns a part takes whatever its value; none for a part of any length.
std::optional<size_t> fixedWidth(const LinePart& part) {
  switch (part.form) {
    case LinePart::Form::kMark:
      return part.label.size();
    case LinePart::Form::kPadded:
    case LinePart::Form::kFixed:
      return part.width;
    default:
      return std::nullopt;
  }
}

// The text of each part of the line `t`, as `parts` lays them out; none when
// the line does not fit them. A part of any length takes what the parts after
// it leave when they all have fixed widths (a variant code, read from the
// end); otherwise it runs to the mark after it: the first such mark, or for a
// part of at most a few characters the one that leaves it the most.
std::optional<std::vector<std::string_view>> partsOf(std::string_view t,
                                                     std::span<const LinePart> parts) {
  std::vector<std::string_view> values;
  size_t at = 0;
  for (size_t i = 0; i < parts.size(); ++i) {
    const LinePart& part = parts[i];
    size_t length = 0;
    if (const std::optional<size_t> width = fixedWidth(part)) {
      length = *width;
      if (at + length > t.size()) return std::nullopt;
      if (part.form == LinePart::Form::kMark && !standsAt(t, at, part.label)) return std::nullopt;
    } else {
      const std::span<const LinePart> after = parts.subspan(i + 1);
      size_t tail = 0;
      bool fixedTail = true;
      for (const LinePart& later : after) {
        const std::optional<size_t> width = fixedWidth(later);
        fixedTail = fixedTail && width;
        tail += width.value_or(0);
      }
      if (fixedTail) {
        if (at + tail > t.size()) return std::nullopt;
        length = t.size() - tail - at;
      } else if (after.front().form == LinePart::Form::kMark) {
        const std::string_view mark = after.front().label;
        if (part.form == LinePart::Form::kAtMost) {
          length = std::min(part.width, t.size() - at);
          while (!standsAt(t, at + length, mark))
            if (length-- == 0) return std::nullopt;
        } else {
          const size_t found = t.find(mark, at);
          if (found == std::string_view::npos) return std::nullopt;
          length = found - at;
        }
      } else {
        return std::nullopt;  // two parts of any length with no mark between
      }
    }
    values.push_back(t.substr(at, length));
    at += length;
  }
  if (at != t.size()) return std::nullopt;
  return values;
}

// The findings met so far: one per kind, on the first line that has it, with
// the number of lines that have it.
class Findings {
 public:
  void note(Finding kind, long line, std::string text) {
    for (Noted& noted : kinds_) {
      if (noted.kind == kind) {
        ++noted.finding.count;
        return;
      }
    }
    kinds_.push_back({kind, seq_++, {line, std::move(text), 1}});
  }
  // In the order of their lines; on one line, in the order met.
  std::vector<RecordFinding> inLineOrder() const {
    std::vector<Noted> sorted = kinds_;
    std::sort(sorted.begin(), sorted.end(), [](const Noted& a, const Noted& b) {
      return std::pair(a.finding.line, a.seq) < std::pair(b.finding.line, b.seq);
    });
    std::vector<RecordFinding> findings;
    for (const Noted& noted : sorted) findings.push_back(noted.finding);
    return findings;
  }

 private:
  struct Noted {
    Finding kind;
    long seq;
    RecordFinding finding;
  };
  std::vector<Noted> kinds_;
  long seq_ = 0;
};

// The lines of a file read a piece at a time, each held up to kMostTextKept
// bytes; the way each line ends and a byte 0 in it are noted as it is read. A
// Control-Z ends the file.
class LineStream {
 public:
  LineStream(std::istream& in, Findings& findings) : in_(in), findings_(findings) {}

  // Reads the next line into `line`; false at the end of the file.
  bool next(HeldLine& line) {
    if (ended_) return false;
    line.text.clear();
    line.length = 0;
    bool zero = false;
    for (;;) {
      if (at_ == end_ && !fill()) {
        ended_ = true;
        return line.length != 0 && finish(line, zero, Finding::kNoFinalEnd);
      }
      const char* from = buffer_.data() + at_;
      const char* const to = buffer_.data() + end_;
      const char* stop = std::find_if(
          from, to, [](char c) { return c == '\r' || c == '\n' || c == kControlZ || c == '\0'; });
      hold(line, from, stop);
      at_ = static_cast<size_t>(stop - buffer_.data());
      if (stop == to) continue;
      ++at_;
      switch (*stop) {
        case '\0':
          zero = true;
          hold(line, stop, stop + 1);
          break;
        case kControlZ: {
          ended_ = true;
          const bool got = line.length != 0 && finish(line, zero, Finding::kNoFinalEnd);
          findings_.note(Finding::kControlZ, count_ + 1,
                         "control-Z, where readers take the file to end");
          return got;
        }
        case '\n':
          return finish(line, zero, Finding::kLfEnd);
        default:  // CR: with an LF after it, the line end the layout wants
          if (at_ == end_) fill();
          if (at_ < end_ && buffer_[at_] == '\n') {
            ++at_;
            return finish(line, zero, std::nullopt);
          }
          return finish(line, zero, Finding::kCrEnd);
      }
    }
  }

  long count() const { return count_; }

 private:
  bool fill() {
    at_ = end_ = 0;
    if (!in_) return false;
    in_.read(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    end_ = static_cast<size_t>(in_.gcount());
    return end_ != 0;
  }

  static void hold(HeldLine& line, const char* from, const char* to) {
    const auto n = static_cast<size_t>(to - from);
    line.text.append(from, std::min(n, kMostTextKept - line.text.size()));
    line.length += n;
  }

  bool finish(HeldLine& line, bool zero, std::optional<Finding> end) {
    line.number = ++count_;
    if (end == Finding::kNoFinalEnd)
      findings_.note(*end, count_, "the last line has no line end");
    else if (end == Finding::kLfEnd)
      findings_.note(*end, count_, "line ends in LF alone, not CR LF");
    else if (end == Finding::kCrEnd)
      findings_.note(*end, count_, "line ends in CR alone, not CR LF");
    if (zero) findings_.note(Finding::kByteZero, count_, "byte 0 in the line, which readers drop");
    return true;
  }

  std::istream& in_;
  Findings& findings_;
  std::array<char, 1 << 16> buffer_{};
  size_t at_ = 0, end_ = 0;
  bool ended_ = false;
  long count_ = 0;
};

// The result tag that every player's outcome line ends in (after one blank),
// found one line at a time: the result line itself, or an abandoned game's tag
// where the result line is an abandoned game's. Failing that, the longest
// ending after a blank of the first line that all the lines share.
class ResultTag {
 public:
  void add(const HeldLine& line, const std::string& resultLine) {
    if (lines_++ == 0) {
      abandoned_ = abandonedTagFor(resultLine);
      result_ = resultLine;
      first_ = line.text;
      firstLine_ = line.number;
      common_ = first_.size();
    } else {
      common_ = std::min(common_, commonEnding(first_, line.text));
    }
    cut_ = cut_ || !line.whole();
    abandonedShared_ = abandonedShared_ && abandoned_ && endsWithTag(line.text, *abandoned_);
    resultShared_ = resultShared_ && endsWithTag(line.text, result_);
  }

  bool any() const { return lines_ != 0; }
  long firstLine() const { return firstLine_; }

  // The tag, or nothing when the lines share none.
  std::optional<std::string> tag() const {
    if (cut_) return std::nullopt;
    if (abandonedShared_) return *abandoned_;
    if (resultShared_) return result_;
    for (size_t mark = first_.find(kTagMark); mark != std::string::npos;
         mark = first_.find(kTagMark, mark + 1))
      if (first_.size() - mark <= common_) return first_.substr(mark + kTagMark.size());
    return std::nullopt;
  }

 private:
  static bool endsWithTag(std::string_view line, std::string_view tag) {
    return line.size() >= tag.size() + kTagMark.size() &&
           line.substr(0, line.size() - tag.size()).ends_with(kTagMark) && endsWith(line, tag);
  }
  static size_t commonEnding(std::string_view a, std::string_view b) {
    size_t n = 0;
    while (n < a.size() && n < b.size() && a[a.size() - 1 - n] == b[b.size() - 1 - n]) ++n;
    return n;
  }

  long lines_ = 0;
  std::optional<std::string> abandoned_;
  std::string result_, first_;
  long firstLine_ = 0;
  size_t common_ = 0;
  bool cut_ = false;
  bool abandonedShared_ = true, resultShared_ = true;
};

// Follows the layout line by line, filling the record as far as the keeping
// allows. The first line that does not fit stops the reading: every later
// read then gives nothing, and the rest of the file is only counted.
class RecordParser {
 public:
  RecordParser(LineStream& lines, RecordKeeping keeping, RecordReading& reading, Findings& findings)
      : lines_(lines),
        keeping_(keeping),
        reading_(reading),
        r_(reading.record),
        findings_(findings) {}

  void read() {
    walkRecordLayout(r_, *this);
    if (!failed() && peek())
      fail(lineNumber(), "expected the end of the file, found " + inQuotes(peek()->text));
    if (!failed()) finishOutcomes();
    while (peek()) advance();
    reading_.lineCount = lines_.count();
  }

  // The visitor of walkRecordLayout.
  bool goesOn() const { return !failed(); }
  void list(std::string_view) {}

  template <typename V>
  void text(V&& target, const LayoutItem& item) {
    const HeldLine* line = takeText(item);
    if (!line) return;
    advance();
    store(target, line->text);
  }

  // A text line that the writer never makes longer than `most` characters.
  template <typename V>
  void shortText(V&& target, size_t most, const LayoutItem& item) {
    auto expected = [&] {
      return "a text line of at most " +
             std::string(most == 1 ? "one character" : "four characters") + " (" + item.text() +
             ")";
    };
    const HeldLine* line = take(expected);
    if (!line) return;
    if (line->length > most) return refuse(expected(), line);
    advance();
    store(target, line->text);
  }

  template <typename V>
  void number(V&& target, const LayoutItem& item) {
    auto expected = [&] { return "a number line (" + item.text() + ")"; };
    const HeldLine* line = take(expected);
    if (!line) return;
    const std::optional<float> value = line->whole() ? numberIn(line->text) : std::nullopt;
    if (!value) return refuse(expected(), line);
    checkPrintedForm(line->text, *value);
    advance();
    store(target, *value);
  }

  // A whole number that the writer writes from a count or a flag; a negative
  // count, which the writer's loops take as none, is noted.
  template <typename V>
  void count(V&& target, const LayoutItem& item, bool isCount) {
    const HeldLine* line = take([&] { return "a number line (" + item.text() + ")"; });
    if (!line) return;
    const std::optional<float> value = line->whole() ? numberIn(line->text) : std::nullopt;
    if (!value || *value != std::floor(*value) || std::fabs(*value) > 2147483647.0f)
      return refuse((value ? "a whole number line (" : "a number line (") + item.text() + ")",
                    line);
    checkPrintedForm(line->text, *value);
    const long result = static_cast<long>(*value);
    if (isCount && result < 0)
      note(Finding::kNegativeCount,
           "negative count " + std::to_string(result) + " (" + item.text() + "), read as none");
    advance();
    valueOf(target) = static_cast<std::remove_cvref_t<decltype(valueOf(target))>>(result);
  }

  // A line of several fields, split as its parts lay it out: its numbers must
  // read as numbers, and a number not in the printed form or a date that is
  // not one is noted.
  void compoundLine(const CompoundLine& layoutLine, GameRecord& r) {
    const HeldLine* line = take([&] { return layoutLine.description(); });
    if (!line) return;
    const std::span<const LinePart> parts = layoutLine.parts;
    if (!layoutLine.alone.empty() && line->text == layoutLine.alone) {
      r.*parts.front().text = std::string(layoutLine.alone);
      advance();
      return;
    }
    const std::optional<std::vector<std::string_view>> values =
        line->whole() ? partsOf(line->text, parts) : std::nullopt;
    if (!values) return refuse(layoutLine.description(), line);
    std::vector<float> numbers(parts.size());
    for (size_t i = 0; i < parts.size(); ++i) {
      if (parts[i].form != LinePart::Form::kNumber) continue;
      const std::optional<float> value = numberIn((*values)[i]);
      if (!value) return refuse(layoutLine.description(), line);
      numbers[i] = *value;
    }
    for (size_t i = 0; i < parts.size(); ++i) {
      const LinePart& part = parts[i];
      const std::string_view value = (*values)[i];
      if (part.form == LinePart::Form::kNumber) {
        checkPrintedForm(value, numbers[i]);
        r.*part.number = numbers[i];
      } else if (part.text) {
        if (part.form == LinePart::Form::kDate && !value.empty() && !isYymm(value))
          note(Finding::kDate, part.shownLabel() + " " + inQuotes(value) + " is not yymm");
        r.*part.text = std::string(value);
      }
    }
    advance();
  }

  // Whether the block of power names is there, and with it the number of
  // powers the later blocks run over. For a variant this tool knows, its
  // parameters tell; the roster halves the powers of a variant whose players
  // hold two, or drops the last one. For another, the power list starts with
  // its count.
  void learnPowerNames(GameRecord& r) {
    if (failed()) return;
    setVariantParameters(r, ReferenceList{});  // a record names no variant, it has its code
    knownVariant_ = r.variantCode.empty() || knownVariantCode(r.variantCode);
    if (knownVariant_) {
      if (!r.variablePowerNames) r.powerCount = positionCount(r.powerCount, r.secondPowerMode);
      return;
    }
    const HeldLine* line = take([] { return kKindLine.description(); });
    if (!line) return;
    r.variablePowerNames = line->whole() && line->text.size() >= 2 && numberIn(line->text);
  }

  // Whether the block of positions is there. For a variant this tool does not
  // know, positions are lines of at most one character, where the game kind
  // line is longer; without a power list, the pairs there are give the number
  // of powers.
  void learnPositions(GameRecord& r) {
    if (failed() || knownVariant_) return;
    const HeldLine* line = peek();
    r.secondPowerMode = line && line->length <= 1 ? 1 : 0;
    countingPositions_ = r.secondPowerMode != 0 && !r.variablePowerNames;
    if (countingPositions_) r.powerCount = 0;
    if (!r.variablePowerNames && r.secondPowerMode == 0)
      fail(lineNumber(), "cannot tell the number of powers: variant code " +
                             inQuotes(r.variantCode) +
                             " is not one this tool knows, and the record lists neither power "
                             "names nor positions");
  }

  bool anotherPosition(GameRecord& r, long i) {
    if (!countingPositions_) return i <= r.powerCount;
    const HeldLine* line = peek();
    if (!line || line->length > 1) return false;
    r.powerCount = i;
    return true;
  }

  // The outcome and the result tag that all the players share after it.
  template <typename V>
  void outcomeLine(V&& target, const GameRecord& r, const LayoutItem& item) {
    const HeldLine* line = takeText(item);
    if (!line) return;
    tag_.add(*line, r.resultLine);
    advance();
    store(target, line->text);
  }

 private:
  bool failed() const { return reading_.fault.has_value(); }
  long lineNumber() const { return taken_ + 1; }

  // The line in hand, read when first asked for; nothing at the end.
  const HeldLine* peek() {
    if (!inHand_ && !atEnd_) {
      inHand_ = lines_.next(line_);
      atEnd_ = !inHand_;
    }
    return inHand_ ? &line_ : nullptr;
  }
  // Lets go of the line in hand; its text stays readable until the next peek.
  void advance() {
    peek();
    inHand_ = false;
    ++taken_;
  }

  void fail(long line, std::string text) {
    if (!failed()) reading_.fault = RecordFault{line, std::move(text)};
  }
  void refuse(const std::string& expected, const HeldLine* line) {
    fail(lineNumber(), "expected " + expected + ", found " +
                           (line ? inQuotes(line->text) : std::string("the end of the file")));
  }
  void note(Finding kind, std::string text) { findings_.note(kind, lineNumber(), std::move(text)); }

  // The line in hand for a value described by `expected`; nothing at the end
  // of the file or after a fault.
  template <typename Expected>
  const HeldLine* take(const Expected& expected) {
    if (failed()) return nullptr;
    const HeldLine* line = peek();
    if (!line) refuse(expected(), line);
    return line;
  }

  // A text line; read whole, it must be short enough to keep.
  const HeldLine* takeText(const LayoutItem& item) {
    const HeldLine* line = take([&] { return "a text line (" + item.text() + ")"; });
    if (line && !line->whole() && keeping_ == RecordKeeping::kWholeRecord) {
      refuse("a text line of at most " + std::to_string(kMostTextKept) + " bytes (" + item.text() +
                 ")",
             line);
      return nullptr;
    }
    return line;
  }

  // A read value is kept in the record's single fields always, and in the
  // entries of its lists only when the whole record is kept.
  template <typename V, typename T>
  void store(V&& target, const T& value) {
    if constexpr (IsEntry<std::remove_cvref_t<V>>::value)
      if (keeping_ == RecordKeeping::kLayoutOnly) return;
    valueOf(target) = value;
  }

  // A number not written the way the writer writes it is noted.
  void checkPrintedForm(std::string_view t, float value) {
    const std::string printed = printedNumber(value);
    if (t != printed)
      note(Finding::kNumberForm, "number not in the printed-number form: " + inQuotes(t) +
                                     " is written " + inQuotes(printed));
  }

  // The result tag is taken off every outcome; when the lines share none,
  // that is noted.
  void finishOutcomes() {
    if (!tag_.any()) return;
    const std::optional<std::string> tag = tag_.tag();
    if (!tag) {
      findings_.note(Finding::kOutcomeTag, tag_.firstLine(),
                     "the players' outcome lines do not end in one shared result");
      return;
    }
    r_.resultTag = *tag;
    if (keeping_ == RecordKeeping::kLayoutOnly) return;
    for (long p = 1; p <= r_.powerCount; ++p) {
      for (long k = 1; k <= r_.playerCount.at(p); ++k) {
        std::string& outcome = r_.playerOutcome(k, p);
        outcome.resize(outcome.size() - tag->size() - kTagMark.size());
      }
    }
  }

  LineStream& lines_;
  const RecordKeeping keeping_;
  RecordReading& reading_;
  GameRecord& r_;
  Findings& findings_;
  HeldLine line_;
  bool inHand_ = false, atEnd_ = false;
  long taken_ = 0;
  bool knownVariant_ = true, countingPositions_ = false;
  ResultTag tag_;
};

}  // namespace

RecordReading readGameRecord(std::istream& in, RecordKeeping keeping) {
  RecordReading reading;
  Findings findings;
  LineStream lines(in, findings);
  RecordParser(lines, keeping, reading, findings).read();
  reading.findings = findings.inLineOrder();
  return reading;
}

RecordReading readGameRecord(std::string_view bytes) {
  std::istringstream in{std::string(bytes)};
  return readGameRecord(in, RecordKeeping::kWholeRecord);
}

}  // namespace gamrec
