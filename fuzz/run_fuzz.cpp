// The whole run in memory: any summary, reference files and answers must end
// in a record or a clean message, never in a crash, a hang or an overrun.
#include <sstream>

#include "driver/run.h"
#include "fuzz/fuzz_input.h"
#include "platform/fakes.h"
#include "platform/files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> parts = gamrec::splitFuzzInput(data, size, 4);
  gamrec::MemoryFiles files;
  files.files["fuzz.sum"] = parts[0];
  files.files["variant.h"] = parts[1];
  files.files["judge.h"] = parts[2];
  std::vector<std::string> answers;
  std::istringstream lines(parts[3]);
  for (std::string line; std::getline(lines, line);) answers.push_back(line);

  gamrec::CapturedScreen screen;
  gamrec::ScriptedConsole console(answers);
  gamrec::Platform platform{screen.screen(), console, files, "FUZZ"};
  const gamrec::ExitStatus status = gamrec::run(platform);
  // Only a completed run leaves a record behind.
  const bool written = files.files.count("fuzz.gam") != 0;
  if (written != (status == gamrec::ExitStatus::kWritten)) __builtin_trap();
  return 0;
}
