#include "recordfile/writer.h"

#include "recordfile/layout.h"
#include "textio/number_text.h"
#include "textio/printer.h"
#include "textio/text.h"

namespace gamrec {

namespace {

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

  void judgeLine(const GameRecord& r) {
    if (r.judgeCode == "NNNN")
      file_.line({"NNNN"});
    else
      file_.line({padToWidth(r.judgeCode, 10), "XX", r.fullName});
  }
  void settingsLine(const GameRecord& r) {
    file_.line({r.variantCode, "XX", r.pressFlags, "XX", padToWidth(r.irregularText, 14),
                r.levelCode, r.presetPoints});
  }
  void kindLine(const GameRecord& r) {
    file_.line({r.gameKind, "XX", printedNumber(r.victoryCentres)});
  }
  void datesLine(const GameRecord& r) { file_.line({r.endDate, "XX", r.startDate}); }
  template <typename V>
  void outcomeLine(const V& outcome, const GameRecord& r, const LayoutItem&) {
    file_.line({valueOf(outcome), " ", r.resultTag});
  }

 private:
  Printer file_;
};

}  // namespace

void writeGameRecord(const GameRecord& record, std::ostream& out) {
  FileWriter writer(out);
  walkRecordLayout(record, writer);
}

}  // namespace gamrec
