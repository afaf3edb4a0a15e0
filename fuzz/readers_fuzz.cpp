// The field and line readers on any bytes, through a buffer of any size: every
// read ends, stays in range, the end-of-file test agrees with what the readers
// find, the readers give exactly what they give with every fast path turned
// off, and the skipping readers (fields and lines passed over in bulk, lines
// jumped over on what an earlier reading noted) keep every piece that matters
// and read the same through every kernel the processor runs.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fakes.h"
#include "reader/readers.h"
#include "reader/scan/kernel.h"
#include "reader/scan/skip.h"
#include "reader/scan/skip_test_support.h"
#include "record/run_end.h"
#include "textio/text.h"

namespace {

using Texts = std::vector<std::string>;

const gamrec::Words kLineWords{"Historical", "Press:"};
const gamrec::WordSift kLineSift(kLineWords);

// Fields are wanted when they begin with one of these.
const gamrec::Words kWanted = [] {
  gamrec::Words words{"Win:", "Dr", "Press:", "Historical"};
  words.add("game won:", true);
  return words;
}();
const gamrec::WordSift kWantedSift(kWanted);

class Reading {
 public:
  Reading(const std::string& content, size_t bufferSize, const gamrec::ScanKernel* kernel = nullptr)
      : content_(content), bufferSize_(bufferSize), kernel_(kernel) {}

  // The file, read with the readers' fast paths or, without them, byte by byte.
  std::unique_ptr<gamrec::InputFile> open(bool fastPaths = true) const {
    return gamrec::memoryFile(content_, "fuzz.sum", {bufferSize_, fastPaths, kernel_});
  }

  // The lines, those that cannot matter passed over when `skipping`: those
  // holding neither word, and with `longLines` those longer than the buffer
  // that begin with neither.
  Texts lines(bool skipping, const gamrec::PlainLines* notes, bool longLines = false) const {
    auto file = open();
    Texts read;
    while (!file->atEnd()) {
      if (skipping && (!notes || !gamrec::skipKnownPlainLines(*file, *notes))) {
        gamrec::skipLinesWithout(*file, kLineSift);
        if (longLines) gamrec::passLongLinesNotBeginning(*file, kLineSift);
      }
      if (file->atEnd()) break;
      read.push_back(gamrec::readLine(*file));
    }
    return read;
  }

  Texts fields(bool skipping, gamrec::PlainLines* notes) const {
    auto file = open();
    Texts read;
    if (file->atEnd()) return read;
    const std::optional<gamrec::WordSift> withLines =
        notes ? std::optional<gamrec::WordSift>(notes->withWordsOf(kWanted)) : std::nullopt;
    do {
      read.push_back(gamrec::readField(*file));
      if (!skipping) continue;
      if (notes)
        gamrec::skipFieldsNotBeginning(*file, kWantedSift, *notes, *withLines);
      else
        gamrec::skipFieldsNotBeginning(*file, kWantedSift);
    } while (!file->atEnd());
    return read;
  }

 private:
  const std::string& content_;
  size_t bufferSize_;
  const gamrec::ScanKernel* kernel_;
};

bool holdsEither(const std::string& line) {
  return line.find("Historical") != std::string::npos || line.find("Press:") != std::string::npos;
}
bool beginsWithEither(const std::string& line) {
  return gamrec::startsWith(line, "Historical") ||
         gamrec::startsWith(gamrec::trimLeft(line), "Press:");
}
bool wanted(const std::string& field) {
  return gamrec::startsWith(field, "Win:") || gamrec::startsWith(field, "Dr") ||
         gamrec::startsWith(field, "Press:") || gamrec::startsWith(field, "Historical") ||
         gamrec::startsWithAnyCase(field, "GAME WON:");
}

// Checks that the skipping readers keep every piece that matters, and gives
// what they read.
std::vector<Texts> checkSkipping(const Reading& reading) {
  const Texts allLines = reading.lines(false, nullptr);
  std::vector<Texts> read;
  read.push_back(reading.lines(true, nullptr));
  if (!gamrec::keepsWhatMatters(allLines, read.back(), holdsEither)) __builtin_trap();
  gamrec::PlainLines notes(kLineWords);
  read.push_back(reading.fields(true, &notes));
  if (!gamrec::keepsWhatMatters(reading.fields(false, nullptr), read.back(), wanted))
    __builtin_trap();
  read.push_back(reading.lines(true, &notes));
  if (!gamrec::keepsWhatMatters(allLines, read.back(), beginsWithEither)) __builtin_trap();
  read.push_back(reading.lines(true, &notes, true));
  if (!gamrec::keepsWhatMatters(allLines, read.back(), beginsWithEither)) __builtin_trap();
  return read;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  // The first byte picks the pattern of reads, the second the buffer's size
  // (0 for the real one); the rest is the file.
  const unsigned pattern = size > 0 ? static_cast<unsigned char>(bytes[0]) : 0;
  const unsigned small = size > 1 ? static_cast<unsigned char>(bytes[1]) % 80 : 0;
  const size_t bufferSize = small == 0 ? gamrec::InputFile::kBufferSize : small;
  const std::string content = size > 2 ? bytes.substr(2) : "";
  const Reading reading(content, bufferSize);
  // The pieces read in the pattern, and whether the file then ended.
  const auto readAll = [&reading, pattern](bool fastPaths) {
    Texts pieces;
    auto file = reading.open(fastPaths);
    for (unsigned i = 0; !file->atEnd(); ++i) {
      try {
        std::string text =
            (pattern >> (i % 8)) & 1 ? gamrec::readLine(*file) : gamrec::readField(*file);
        if (text.find('\0') != std::string::npos) __builtin_trap();  // code 0 is never delivered
        pieces.push_back(std::move(text));
      } catch (const gamrec::RunEnd&) {
        __builtin_trap();  // while something but blanks is left, a read always succeeds
      }
    }
    return pieces;
  };
  // Byte by byte, the readers give the same pieces.
  if (readAll(true) != readAll(false)) __builtin_trap();
  // Every kernel the processor runs skips as the fallback does.
  const std::span<const gamrec::ScanKernel* const> kernels = gamrec::scanKernels();
  const std::vector<Texts> fallback = checkSkipping(Reading(content, bufferSize, kernels.back()));
  for (const gamrec::ScanKernel* kernel : kernels.first(kernels.size() - 1)) {
    if (kernel->runs() && checkSkipping(Reading(content, bufferSize, kernel)) != fallback)
      __builtin_trap();
  }
  return 0;
}
