// The summary file as both passes read it: its fields and lines, the bulk
// passes over the many that no rule can use, and what the first reading learns
// for the second. The rules ask for what they need in their own words; the
// buffer, the notes and the check that they still hold stay in here.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "reader/input_file.h"
#include "reader/scan/skip.h"
#include "reader/scan/word_sift.h"
#include "textio/words.h"

namespace gamrec {

class SummaryFile {
 public:
  // Reads `file`, just opened as `name` of `files`. `laterLineWords` are the
  // words that the reading after reopen() looks for at the start of lines
  // (passLinesNotBeginning); on its way this reading notes where no line can
  // begin with one. `laterFieldWords` are those it first looks for at the
  // start of fields, from the file's start (passFieldsNotBeginning); this
  // reading notes where the first field that begins with one stands.
  SummaryFile(std::unique_ptr<InputFile> file, FileSystem& files, std::string name,
              Words laterLineWords, Words laterFieldWords = {});
  // A summary that only `file` holds, read once.
  explicit SummaryFile(std::unique_ptr<InputFile> file);

  // Reads the file again from its start, as `file`, opened anew. The reading
  // may begin long after (a question may wait in between), so whether what the
  // first reading noted still holds is settled only as it begins: the notes
  // are used only when the file then shows the same stamp as when it was first
  // opened, and are dropped for good where a jump by them finds the file ending
  // short of where it ended when opened.
  void reopen(std::unique_ptr<InputFile> file);

  // Whether the readers take their fast paths (ReadOptions); without them
  // every field is read and every field meets every test.
  bool fastPaths() const;

  // A set of words that the rules look for ahead (passFieldsNotBeginning,
  // passLinesNotBeginning), made known to the reader once: it builds its tables
  // for them then. A set serves only the summary file that gave it.
  class WordSet {
   private:
    friend class SummaryFile;
    explicit WordSet(size_t index) : index_(index) {}
    size_t index_;
  };
  // The set of `words`; the same words give the same set.
  WordSet wordSet(const Words& words);

  // The readers of readers.h on this file; those given `storage` read into it,
  // reusing its room, and give a view of it.
  std::string field();
  std::string_view field(std::string& storage);
  std::string line();
  std::string_view line(std::string& storage);
  bool atEnd();

  // Passes over the fields ahead that cannot begin with one of `words` once the
  // field reader has cleaned them, so that the next field read is the next one
  // that may. Called where a field begins.
  void passFieldsNotBeginning(WordSet words);
  // Passes over the lines ahead that cannot begin, after their blanks, with one
  // of `words`, so that the next line read is the next one that may. Called
  // where a line begins.
  void passLinesNotBeginning(WordSet words);

 private:
  // The file, for a read: the first after reopen() settles the notes.
  InputFile& in() {
    if (!settled_) settleNotes();
    return *file_;
  }
  void settleNotes();
  // Whether the first reading takes notes of fields.
  bool fieldsNoted() const;
  // Takes note of a field just read from `file` on the first reading.
  void noteField(const InputFile& file, std::string_view field);
  // Jumps, on the reading after reopen(), from the file's start to where the
  // first reading found the first field that begins with one of `words`, or
  // to where it ended when none did.
  void jumpToNotedField(InputFile& file, WordSet words);

  // A set of words and the tables the skips take for it, built at their first
  // use.
  struct Sought {
    explicit Sought(const Words& set) : words(set) {}
    const WordSift& sift() {
      if (!tables) tables = std::make_unique<WordSift>(words);
      return *tables;
    }
    Words words;
    std::unique_ptr<WordSift> tables;
    // The same with the notes' words, for a skip that takes notes.
    std::unique_ptr<WordSift> withLineWords;
    // Whether a skip for these words stops at every field that begins with a
    // later field word, as the field notes need; told at its first use.
    std::optional<bool> leavesLaterFieldWords;
  };
  std::vector<std::unique_ptr<Sought>> sets_;
  std::optional<size_t> laterLineSet_, laterFieldSet_;  // the sets of the later words

  // What the first reading learns of the fields that begin with one of the
  // later field words: where the first such field begins, and until one is
  // found, where the last read or skip left the reading (a field start, with
  // none before it that begins with one); `vouched` turns false where the
  // reading cannot tell.
  struct FieldNotes {
    std::optional<uint64_t> first;
    std::optional<uint64_t> readTo{0};
    bool vouched = true;
    bool ended = false;  // the reading reached the end of the file
  };

  FileSystem* files_ = nullptr;
  std::string name_;
  std::string stamp_;
  std::unique_ptr<InputFile> file_;
  std::optional<PlainLines> notes_;  // taken on the first reading, used on the next
  Words laterFieldWords_;
  FieldNotes fieldNotes_;  // taken on the first reading too
  bool fieldJumpTried_ = false;
  bool reread_ = false;
  bool firstUnixLineEnds_ = false;  // the line ends the first reading found
  bool settled_ = true;             // whether the notes are known to hold for file_, or dropped
};

}  // namespace gamrec
