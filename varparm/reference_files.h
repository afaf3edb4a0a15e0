// The two reference files the records keeper maintains: variant.h (code, an
// unused field, display name) and judge.h (code, description). Each is a list of
// records read field by field and ended by a sentinel record.
#pragma once

#include <string>

#include "platform/files.h"
#include "reader/input_file.h"
#include "record/game_record.h"

namespace gamrec {

// Loads variant.h into variantTableCode, variantTableName and variantTableCount.
// The count is one less than the records read: the sentinel "zz999Z" is read but
// not counted, and a file without one loses its last record; an empty file gives
// -1, which every user treats as no entries. A missing file ends the run with
// "File not found: variant.h" and notes that say what the file is and where
// one is to be had; a record cut off by the end of the file ends it with
// "Input past end of file: variant.h".
void loadVariantList(GameRecord& record, FileSystem& files, const ReadOptions& reading = {});

// Loads judge.h the same way (two fields, sentinel "ZZZZ").
void loadJudgeList(GameRecord& record, FileSystem& files, const ReadOptions& reading = {});

// The display name of the first entry whose code equals `code` exactly, or
// `current` when none does.
std::string variantNameFor(const GameRecord& record, const std::string& code,
                           const std::string& current);

// The index of the first judge entry whose code equals `code`, or 0 when none.
long findJudge(const GameRecord& record, const std::string& code);

}  // namespace gamrec
