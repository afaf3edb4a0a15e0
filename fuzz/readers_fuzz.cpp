// The field and line readers on any bytes: every read ends, stays in range, the
// end-of-file test agrees with what the readers find, and passing over lines
// in bulk reads the same lines that matter as reading them one by one.
#include <string>
#include <string_view>
#include <vector>

#include "driver/run_end.h"
#include "platform/fakes.h"
#include "textio/readers.h"
#include "textio/skip.h"

namespace {

constexpr std::string_view kFirst = "Historical";
constexpr std::string_view kSecond = "Press:";

bool holdsEither(const std::string& line) {
  return line.find(kFirst) != std::string::npos || line.find(kSecond) != std::string::npos;
}

std::vector<std::string> lines(const std::string& content, bool skipping) {
  auto file = gamrec::memoryFile(content, "fuzz.sum");
  std::vector<std::string> read;
  while (!file->atEnd()) {
    if (skipping) {
      gamrec::skipLinesWithout(*file, kFirst, kSecond);
      if (file->atEnd()) break;
    }
    read.push_back(gamrec::readLine(*file));
  }
  return read;
}

// The lines read while passing over lines in bulk are lines of the file, in
// order, and among them are all the lines that hold a word.
void checkSkipping(const std::string& content) {
  const std::vector<std::string> all = lines(content, false);
  const std::vector<std::string> read = lines(content, true);
  size_t next = 0;
  for (const std::string& line : read) {
    while (next < all.size() && (all[next] != line)) {
      if (holdsEither(all[next])) __builtin_trap();  // a line that matters was passed over
      ++next;
    }
    if (next == all.size()) __builtin_trap();  // not a line of the file
    ++next;
  }
  for (; next < all.size(); ++next)
    if (holdsEither(all[next])) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  // The first byte picks the pattern of reads, the rest is the file.
  const unsigned pattern = size > 0 ? static_cast<unsigned char>(bytes[0]) : 0;
  const std::string content = size > 0 ? bytes.substr(1) : "";
  auto file = gamrec::memoryFile(content, "fuzz.sum");
  for (unsigned i = 0; !file->atEnd(); ++i) {
    try {
      std::string text =
          (pattern >> (i % 8)) & 1 ? gamrec::readLine(*file) : gamrec::readField(*file);
      if (text.find('\0') != std::string::npos) __builtin_trap();  // code 0 is never delivered
    } catch (const gamrec::RunEnd&) {
      __builtin_trap();  // while something but blanks is left, a read always succeeds
    }
  }
  checkSkipping(content);
  return 0;
}
