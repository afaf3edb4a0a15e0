#include "reader/summary_file.h"

#include <algorithm>

#include "reader/readers.h"
#include "reader/scan/input_file_scan.h"

namespace gamrec {

SummaryFile::SummaryFile(std::unique_ptr<InputFile> file, FileSystem& files, std::string name,
                         Words laterLineWords, Words laterFieldWords)
    : files_(&files),
      name_(std::move(name)),
      file_(std::move(file)),
      laterFieldWords_(std::move(laterFieldWords)) {
  fieldNotes_.vouched = fieldsNoted();
  stamp_ = files.stamp(name_);
  if (!laterFieldWords_.empty()) laterFieldSet_ = wordSet(laterFieldWords_).index_;
  if (!laterLineWords.empty()) {
    laterLineSet_ = wordSet(laterLineWords).index_;
    notes_.emplace(std::move(laterLineWords));
  }
}

SummaryFile::WordSet SummaryFile::wordSet(const Words& words) {
  for (size_t i = 0; i < sets_.size(); ++i)
    if (sets_[i]->words == words) return WordSet(i);
  sets_.push_back(std::make_unique<Sought>(words));
  return WordSet(sets_.size() - 1);
}

bool SummaryFile::fastPaths() const { return InputFileScan::fastPaths(*file_); }

SummaryFile::SummaryFile(std::unique_ptr<InputFile> file) : file_(std::move(file)) {}

void SummaryFile::reopen(std::unique_ptr<InputFile> file) {
  if (!reread_) firstUnixLineEnds_ = file_->unixLineEnds();
  file_ = std::move(file);
  reread_ = true;
  settled_ = false;
  fieldJumpTried_ = false;
}

void SummaryFile::settleNotes() {
  settled_ = true;
  // The notes hold only for the file as the first reading found it; its stamp
  // is taken again now, as the reading begins: a file rewritten in place since
  // reopen() is read through `file_` as it now is. One replaced by another file
  // is still read as it was, but its name no longer tells that, and the notes
  // go all the same. The line ends the first reading found are lent on the
  // same terms, sparing the look through the file for them.
  const bool unchanged = files_ && !stamp_.empty() && files_->stamp(name_) == stamp_;
  if (!unchanged) notes_.reset();
  if (!notes_) fieldNotes_.vouched = false;
  if (unchanged) InputFileScan::takeLineEnds(*file_, firstUnixLineEnds_);
}

std::string SummaryFile::field() {
  InputFile& file = in();
  std::string field = readField(file);
  noteField(file, field);
  return field;
}
std::string_view SummaryFile::field(std::string& storage) {
  InputFile& file = in();
  readField(file, storage);
  noteField(file, storage);
  return storage;
}
// The field notes go by the fields the first reading read, so a line read
// there leaves them unvouched for.
std::string SummaryFile::line() {
  if (!reread_) fieldNotes_.vouched = false;
  return readLine(in());
}
std::string_view SummaryFile::line(std::string& storage) {
  if (!reread_) fieldNotes_.vouched = false;
  readLine(in(), storage);
  return storage;
}

bool SummaryFile::atEnd() {
  const bool ended = in().atEnd();
  if (ended && !reread_) fieldNotes_.ended = true;
  return ended;
}

bool SummaryFile::fieldsNoted() const {
  // Only where a later reading looks for fields, and only for words matched
  // as they stand.
  return !laterFieldWords_.empty() && !laterFieldWords_.anyCase();
}

void SummaryFile::noteField(const InputFile& file, std::string_view field) {
  FieldNotes& notes = fieldNotes_;
  if (reread_ || !notes.vouched || notes.first) return;
  // The field began where the last read or skip left the reading; the blanks
  // that the test for the file's end counts on the way belong to it.
  const std::optional<uint64_t> at = notes.readTo;
  notes.readTo = InputFileScan::offset(file);
  if (!at) {
    notes.vouched = false;  // a byte put back: where the field began is not known
    return;
  }
  if (laterFieldWords_.begin(field)) notes.first = at;
}

void SummaryFile::jumpToNotedField(InputFile& file, WordSet words) {
  fieldJumpTried_ = true;
  const FieldNotes& notes = fieldNotes_;
  if (!notes.vouched || words.index_ != laterFieldSet_) return;
  // With no such field, the reading goes on from where the first one ended.
  const std::optional<uint64_t> to = notes.first   ? notes.first
                                     : notes.ended ? notes.readTo
                                                   : std::nullopt;
  if (!to || InputFileScan::offset(file) != uint64_t{0} || *to == 0) return;
  InputFileScan::seek(file, *to);
  // Nothing where the file had bytes: it was cut short since, and is read
  // from its start.
  if (*to < file.size() && InputFileScan::buffered(file).empty()) InputFileScan::seek(file, 0);
}

void SummaryFile::passFieldsNotBeginning(WordSet words) {
  if (!fastPaths()) return;
  InputFile& file = in();
  Sought& sought = *sets_[words.index_];
  if (reread_) {
    if (!fieldJumpTried_) jumpToNotedField(file, words);
  } else if (fieldNotes_.vouched && !fieldNotes_.first) {
    // The skip must leave every field that begins with a later field word to
    // be read, or the notes would miss it: a word it stops for begins each.
    if (!sought.leavesLaterFieldWords) {
      const std::vector<std::string_view> later = laterFieldWords_.list();
      sought.leavesLaterFieldWords = std::all_of(
          later.begin(), later.end(), [&](auto word) { return sought.words.begin(word); });
    }
    if (!*sought.leavesLaterFieldWords) fieldNotes_.vouched = false;
  }
  if (!reread_ && notes_) {
    if (!sought.withLineWords)
      sought.withLineWords = std::make_unique<WordSift>(notes_->withWordsOf(sought.words));
    skipFieldsNotBeginning(file, sought.sift(), *notes_, *sought.withLineWords);
  } else {
    skipFieldsNotBeginning(file, sought.sift());
  }
  if (!reread_ && !fieldNotes_.first) fieldNotes_.readTo = InputFileScan::offset(file);
}

void SummaryFile::passLinesNotBeginning(WordSet words) {
  // Lines known not to matter are jumped over unread, while the notes reach
  // further only the few lines up to the next stretch are read one by one;
  // elsewhere lines that cannot matter are passed over in bulk. A line longer
  // than the buffer that begins with none of the words is passed over unheld
  // either way.
  if (!fastPaths()) return;
  InputFile& file = in();
  const WordSift& sift = sets_[words.index_]->sift();
  if (reread_ && notes_ && words.index_ == laterLineSet_) {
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
      passLongLinesNotBeginning(file, sift);
      return;
    }
  }
  skipLinesWithout(file, sift);
  passLongLinesNotBeginning(file, sift);
}

}  // namespace gamrec
