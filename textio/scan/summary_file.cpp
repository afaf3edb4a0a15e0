#include "textio/scan/summary_file.h"

#include "record/run_end.h"
#include "textio/readers.h"
#include "textio/scan/input_file_scan.h"

namespace gamrec {

SummaryFile::SummaryFile(std::unique_ptr<InputFile> file, FileSystem& files, std::string name,
                         Words laterLineWords)
    : files_(&files), name_(std::move(name)), file_(std::move(file)) {
  stamp_ = files.stamp(name_);
  if (!laterLineWords.empty()) notes_.emplace(std::move(laterLineWords));
  if (fastPaths()) InputFileScan::guessLineEnds(*file_);
}

bool SummaryFile::lineEndsHeld() { return reread_ || InputFileScan::lineEndsHeld(*file_); }

bool SummaryFile::lineEndsShownWrong() const {
  return !reread_ && InputFileScan::lineEndsShownWrong(*file_);
}

void SummaryFile::readFromStartAgain() {
  std::unique_ptr<InputFile> file = files_ ? files_->open(name_) : nullptr;
  if (!file) throw RunEnd::error({"File not found: " + name_});
  const bool carriageReturnMet = InputFileScan::lineEndsShownWrong(*file_);
  file_ = std::move(file);
  const std::string stamp = files_->stamp(name_);
  // The same file holds the carriage return the first reading met, so it is
  // not looked for again.
  if (carriageReturnMet && !stamp.empty() && stamp == stamp_)
    InputFileScan::takeLineEnds(*file_, false);
  stamp_ = stamp;
  if (notes_) {
    Words words = notes_->words();
    notes_.emplace(std::move(words));
  }
}

SummaryFile::SummaryFile(std::unique_ptr<InputFile> file) : file_(std::move(file)) {}

void SummaryFile::reopen(std::unique_ptr<InputFile> file) {
  file_ = std::move(file);
  reread_ = true;
  settled_ = false;
}

void SummaryFile::settleNotes() {
  settled_ = true;
  // The notes hold only for the file as the first reading found it; its stamp
  // is taken again now, as the reading begins: a file rewritten in place since
  // reopen() is read through `file_` as it now is. One replaced by another file
  // is still read as it was, but its name no longer tells that, and the notes
  // go all the same. The line ends are lent only with the notes.
  const bool unchanged = files_ && !stamp_.empty() && files_->stamp(name_) == stamp_;
  if (!unchanged) notes_.reset();
  if (notes_) notes_->lendLineEnds(*file_);
}

std::string SummaryFile::field() { return readField(in()); }
std::string_view SummaryFile::field(std::string& storage) { return readFieldView(in(), storage); }
std::string SummaryFile::line() { return readLine(in()); }
std::string_view SummaryFile::line(std::string& storage) { return readLineView(in(), storage); }

void SummaryFile::passFieldsNotBeginning(const Words& words) {
  skipFieldsNotBeginning(in(), words, !reread_ && notes_ ? &*notes_ : nullptr);
}

void SummaryFile::passLinesNotBeginning(const Words& words) {
  // Lines known not to matter are jumped over unread, while the notes reach
  // further only the few lines up to the next stretch are read one by one;
  // elsewhere lines that cannot matter are passed over in bulk.
  InputFile& file = in();
  if (reread_ && notes_ && notes_->words() == words) {
    const std::optional<uint64_t> from = InputFileScan::offset(file);
    const bool further = skipKnownPlainLines(file, *notes_);
    // A jump that finds nothing where the file had bytes when it was opened
    // tells a file cut short since: the reading goes on from where it stood,
    // without the notes.
    const std::optional<uint64_t> to = InputFileScan::offset(file);
    if (from && to && *to > *from && *to < file.size() && InputFileScan::buffered(file).empty()) {
      notes_.reset();
      InputFileScan::seek(file, *from);
    } else if (further) {
      return;
    }
  }
  skipLinesWithout(file, words);
  passLongLinesNotBeginning(file, words);
}

}  // namespace gamrec
