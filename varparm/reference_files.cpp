/*
 * Loads the variant and judge lists from comma-separated files into memory and looks up entries by
 * code. Both loaders share one routine and differ in file name, record width, sentinel and the
 * text shown when the file is missing. Lookup is a linear search over the loaded entries.
 */
#include "varparm/reference_files.h"

#include <algorithm>

#include "reader/readers.h"
#include "record/run_end.h"
#include "textio/text.h"

namespace gamrec {

namespace {

// `what` says what the file is, for a user who has none.
ReferenceList loadList(FileSystem& files, const ReadOptions& reading, const std::string& fileName,
                       const std::string& what, int fieldsPerRecord, const std::string& sentinel) {
  std::unique_ptr<InputFile> file = openInputFile(files, fileName, reading);
  if (!file) {
    throw RunEnd::error({"File not found: " + fileName})
        .withNote(fileName + " is not in " + visibleBytes(files.folderPath()) + ": it is " + what)
        .withNote("the examples/ folder of gamrec's source holds a " + fileName + " to start from");
  }
  ReferenceList list;
  std::vector<ReferenceList::Entry>& read = list.entries;
  // The end is tested only between records, so a record cut short runs into it inside readField.
  // The sentinel is compared with the code alone, so the same text in another field does not stop
  // the loop; its record is still read to the last field.
  while (!file->atEnd() && (read.empty() || read.back().code != sentinel)) {
    ReferenceList::Entry entry;
    entry.code = readField(*file);
    // Skips the fields between code and name: one when a record has 3 fields, none when it has 2.
    for (int k = 2; k < fieldsPerRecord; ++k) readField(*file);  // read and not used
    entry.name = readField(*file);
    read.push_back(std::move(entry));
  }
  // The last record read, the sentinel in a file that has one, is no entry.
  if (!read.empty()) read.pop_back();
  return list;
}

}  // namespace

const ReferenceList::Entry* ReferenceList::find(std::string_view code) const {
  const auto found =
      std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.code == code; });
  // The pointer leads into entries and holds only while that vector is neither changed nor
  // destroyed.
  return found == entries.end() ? nullptr : &*found;
}

ReferenceList loadVariantList(FileSystem& files, const ReadOptions& reading) {
  return loadList(files, reading, "variant.h",
                  "the list of variants (code, an unused field, display name per record; ended by "
                  "zz999Z)",
                  3, "zz999Z");
}

ReferenceList loadJudgeList(FileSystem& files, const ReadOptions& reading) {
  return loadList(
      files, reading, "judge.h",
      "the list of judges, where games are played (code, description per record; ended by ZZZZ)", 2,
      "ZZZZ");
}

}  // namespace gamrec
