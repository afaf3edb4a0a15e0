#include "recordfile/writer.h"

#include "recordfile/layout.h"
#include "textio/number_text.h"
#include "textio/printer.h"
#include "textio/text.h"

namespace gamrec {

namespace {

// The text of `part` on its line: a mark, or the record's field in its form;
// `handed` for the part whose value is handed with the line.
std::string partText(const LinePart& part, const GameRecord& r, std::string_view handed) {
  switch (part.form) {
    case LinePart::Form::kMark:
      return std::string(part.label);
    case LinePart::Form::kNumber:
      return printedNumber(r.*part.number);
    case LinePart::Form::kPadded:
      return padToWidth(r.*part.text, static_cast<long>(part.width));
    default:
      return part.text ? r.*part.text : std::string(handed);
  }
}

// Writes each line of the layout from the record's values.
class FileWriter : public ShowingVisitor {
 public:
  explicit FileWriter(std::ostream& out) : file_(out) {}

  template <typename V>
  void text(const V& value, const LayoutItem&) {
    file_.line({valueOf(value)});
  }
  template <typename V>
  void shortText(const V& value, size_t, const LayoutItem& item) {
    text(value, item);
  }
  template <typename V>
  void number(const V& value, const LayoutItem&) {
    file_.number(valueOf(value));
    file_.endLine();
  }
  template <typename V>
  void count(const V& value, const LayoutItem&, bool) {
    file_.number(static_cast<float>(valueOf(value)));
    file_.endLine();
  }

  void compoundLine(const CompoundLine& line, const GameRecord& r) {
    if (!line.alone.empty() && r.*line.parts.front().text == line.alone) {
      file_.line({line.alone});
      return;
    }
    writeParts(line, r, {});
  }
  template <typename V>
  void outcomeLine(const V& outcome, const GameRecord& r, const LayoutItem&) {
    writeParts(kOutcomeLine, r, valueOf(outcome));
  }

 private:
  void writeParts(const CompoundLine& line, const GameRecord& r, std::string_view handed) {
    for (const LinePart& part : line.parts) file_.item(partText(part, r, handed));
    file_.endLine();
  }

  Printer file_;
};

}  // namespace

void writeGameRecord(const GameRecord& record, std::ostream& out) {
  FileWriter writer(out);
  walkRecordLayout(record, writer);
}

}  // namespace gamrec
