// The two reference files the records keeper maintains: variant.h (code, an
// unused field, display name) and judge.h (code, description). Each is a list of
// records read field by field and ended by a sentinel record.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "reader/input_file.h"

namespace gamrec {

// The entries of a reference file, in the file's order.
struct ReferenceList {
  struct Entry {
    std::string code;
    std::string name;  // the display name, or the description
  };
  std::vector<Entry> entries;

  // The first entry whose code equals `code` exactly; none when no entry has it.
  const Entry* find(std::string_view code) const;
};

// Loads variant.h. Every record read is an entry but the last: the sentinel
// "zz999Z" is read but not kept, and a file without one loses its last record.
// A missing file ends the run with "File not found: variant.h" and notes that
// say what the file is and where one is to be had; a record cut off by the end
// of the file ends it with "Input past end of file: variant.h".
ReferenceList loadVariantList(FileSystem& files, const ReadOptions& reading = {});

// Loads judge.h the same way (two fields, sentinel "ZZZZ").
ReferenceList loadJudgeList(FileSystem& files, const ReadOptions& reading = {});

}  // namespace gamrec
