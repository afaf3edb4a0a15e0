// The whole run in memory: any summary, reference files and answers must end
// in a record or a clean message, never in a crash, a hang or an overrun; and
// every record written must read back as the same record; and the readers'
// fast paths must change nothing: the run is the same with every fast path
// turned off, and through a buffer of a few bytes.
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "driver/run.h"
#include "fuzz/fuzz_input.h"
#include "platform/console.h"
#include "platform/fakes.h"
#include "platform/files.h"
#include "recordfile/reader.h"
#include "recordfile/writer.h"

namespace {

// How a run ended: its status, its screen, what it reported and the files it left.
struct Outcome {
  gamrec::ExitStatus status;
  std::string screen;
  std::vector<std::string> report;
  std::map<std::string, std::string> files;
  bool operator==(const Outcome&) const = default;
};

Outcome runWith(const std::vector<std::string>& parts, const gamrec::ReadOptions& reading) {
  gamrec::MemoryFiles files;
  files.files["fuzz.sum"] = parts[0];
  files.files["variant.h"] = parts[1];
  files.files["judge.h"] = parts[2];
  // The answers come through the console that reads standard input, as the
  // operator's do, so they are cleaned the same way (code 0 dropped, CR LF).
  std::istringstream answers(parts[3]);
  gamrec::StreamConsole console(answers, true);

  gamrec::CapturedScreen screen;
  gamrec::Platform platform{screen.screen(), console, files, "FUZZ", false, {}, reading};
  const gamrec::RunReport report = gamrec::run(platform);
  return {report.status, screen.text(), gamrec::reportLines(report), files.files};
}

// A record the tool wrote reads back sound, and writing what was read gives
// the same bytes.
bool readsBackTheSame(const std::string& bytes) {
  gamrec::RecordReading reading = gamrec::readGameRecord(bytes);
  if (!reading.sound()) return false;
  std::ostringstream again;
  gamrec::writeGameRecord(reading.record, again);
  return again.str() == bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // The first byte picks a small buffer for a second run of the same input; the
  // rest is the input.
  const size_t small = 1 + data[0] % 64;
  const std::vector<std::string> parts = gamrec::splitFuzzInput(data + 1, size - 1, 4);
  const Outcome outcome = runWith(parts, {});
  // Only a completed run leaves a record behind.
  const bool written = outcome.files.count("fuzz.gam") != 0;
  if (written != (outcome.status == gamrec::ExitStatus::kWritten)) __builtin_trap();
  if (written && !readsBackTheSame(outcome.files.at("fuzz.gam"))) __builtin_trap();
  // Read byte by byte, with every field meeting every test, the run is the
  // same: the fast paths agree with the definition.
  if (!(runWith(parts, {gamrec::InputFile::kBufferSize, false}) == outcome)) __builtin_trap();
  // However the files are buffered, and so whatever is skipped or jumped over,
  // the run is the same.
  if (!(runWith(parts, {small}) == outcome)) __builtin_trap();
  return 0;
}
