// Splits a fuzz input into the parts of one run: the summary file, variant.h,
// judge.h and the operator's answers, separated by the line "%%".
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace gamrec {

inline std::vector<std::string> splitFuzzInput(const uint8_t* data, size_t size, size_t parts) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::string separator = "\n%%\n";
  std::vector<std::string> result;
  size_t start = 0;
  while (result.size() + 1 < parts) {
    size_t at = input.find(separator, start);
    if (at == std::string::npos) break;
    result.push_back(input.substr(start, at - start));
    start = at + separator.size();
  }
  result.push_back(input.substr(start));
  result.resize(parts);
  return result;
}

}  // namespace gamrec
