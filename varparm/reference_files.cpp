#include "varparm/reference_files.h"

#include "reader/readers.h"
#include "record/run_end.h"
#include "textio/text.h"

namespace gamrec {

namespace {

// `what` says what the file is, for a user who has none.
long loadList(FileSystem& files, const ReadOptions& reading, const std::string& fileName,
              const std::string& what, int fieldsPerRecord, const std::string& sentinel,
              List<std::string>& codes, List<std::string>& names) {
  std::unique_ptr<InputFile> file = openInputFile(files, fileName, reading);
  if (!file) {
    throw RunEnd::error({"File not found: " + fileName})
        .withNote(fileName + " is not in " + visibleBytes(files.folderPath()) + ": it is " + what)
        .withNote("the examples/ folder of gamrec's source holds a " + fileName + " to start from");
  }
  long r = 1;
  while (!file->atEnd() && !(r > 1 && codes.at(r - 1) == sentinel)) {
    codes[r] = readField(*file);
    for (int k = 2; k < fieldsPerRecord; ++k) readField(*file);  // read and not used
    names[r] = readField(*file);
    ++r;
  }
  return r - 2;
}

}  // namespace

void loadVariantList(GameRecord& record, FileSystem& files, const ReadOptions& reading) {
  record.variantTableCount = loadList(
      files, reading, "variant.h",
      "the list of variants (code, an unused field, display name per record; ended by zz999Z)", 3,
      "zz999Z", record.variantTableCode, record.variantTableName);
}

void loadJudgeList(GameRecord& record, FileSystem& files, const ReadOptions& reading) {
  record.judgeTableCount = loadList(
      files, reading, "judge.h",
      "the list of judges, where games are played (code, description per record; ended by ZZZZ)", 2,
      "ZZZZ", record.judgeTableCode, record.judgeTableName);
}

std::string variantNameFor(const GameRecord& record, const std::string& code,
                           const std::string& current) {
  for (long i = 1; i <= record.variantTableCount; ++i)
    if (record.variantTableCode.at(i) == code) return record.variantTableName.at(i);
  return current;
}

long findJudge(const GameRecord& record, const std::string& code) {
  for (long i = 1; i <= record.judgeTableCount; ++i)
    if (record.judgeTableCode.at(i) == code) return i;
  return 0;
}

}  // namespace gamrec
