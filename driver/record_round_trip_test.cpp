// Every record the tool writes reads back sound and is written again byte for
// byte: the records of the golden cases, and those of the bundled examples.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "driver/run.h"
#include "platform/fakes.h"
#include "platform/files.h"
#include "recordfile/reader.h"
#include "recordfile/writer.h"

namespace gamrec {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps CR LF as it stands, which a comparison byte for byte needs. A file that cannot
// be opened gives empty text here, not an error.
std::string fileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The ASSERT leaves only this function, so a caller's loop goes on to its next record. Its message
// takes the fault's text if there is one, otherwise the first finding's.
void expectRoundTrip(const std::string& bytes, const std::string& name) {
  RecordReading reading = readGameRecord(bytes);
  ASSERT_TRUE(reading.sound()) << name << ": "
                               << (reading.fault ? reading.fault->text
                                                 : reading.findings.front().text);
  std::ostringstream again;
  writeGameRecord(reading.record, again);
  EXPECT_EQ(again.str(), bytes) << name;
}

TEST(RecordRoundTrip, GoldenRecords) {
  int records = 0;
  for (const auto& entry : fs::recursive_directory_iterator(GAMREC_SOURCE_DIR "/tests/golden")) {
    const fs::path& path = entry.path();
    std::string extension = path.extension().string();
    // Only files directly inside a folder named "expected" count; other files of a golden case are
    // passed over.
    if (path.parent_path().filename() != "expected" || (extension != ".gam" && extension != ".GAM"))
      continue;
    expectRoundTrip(fileText(path), path.string());
    ++records;
  }
  // Without this floor the test would pass when the walk finds no records at all.
  EXPECT_GE(records, 15);
}

TEST(RecordRoundTrip, ExampleRecords) {
  const fs::path examples = GAMREC_SOURCE_DIR "/examples";
  for (const char* name : {"demo1", "gunboat", "crusade"}) {
    // The example's files are copied into memory, so the run writes its record there and the
    // examples folder stays as it is.
    MemoryFiles files;
    files.files[std::string(name) + ".sum"] = fileText(examples / (std::string(name) + ".sum"));
    files.files["variant.h"] = fileText(examples / "variant.h");
    files.files["judge.h"] = fileText(examples / "judge.h");
    std::vector<std::string> answers;
    std::istringstream lines(fileText(examples / (std::string(name) + ".answers")));
    // One line is one answer, in the order the run asks.
    for (std::string line; std::getline(lines, line);) answers.push_back(line);
    CapturedScreen screen;
    ScriptedConsole console(answers);
    Platform platform{screen.screen(), console, files, name};
    ASSERT_EQ(run(platform).status, ExitStatus::kWritten) << name << "\n" << screen.text();
    expectRoundTrip(files.files.at(std::string(name) + ".gam"), name);
  }
}

}  // namespace
}  // namespace gamrec
