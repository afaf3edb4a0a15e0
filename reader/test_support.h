// Helpers shared by the reader tests: a text read through the readers as the
// passes read a summary.
#pragma once

#include <string>
#include <vector>

#include "platform/fakes.h"
#include "reader/readers.h"

namespace gamrec {

// Every line of `content`, read through a buffer of `bufferSize` bytes.
inline std::vector<std::string> linesOf(const std::string& content,
                                        size_t bufferSize = InputFile::kBufferSize) {
  auto file = memoryFile(content, "test.sum", {bufferSize});
  std::vector<std::string> lines;
  while (!file->atEnd()) lines.push_back(readLine(*file));
  return lines;
}

}  // namespace gamrec
