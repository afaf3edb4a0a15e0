/*
 * Checks that both commands escape control bytes in a path, in verdicts, findings and read errors
 * alike. The one test writes a real file in a temporary folder, checks it beside a path that does
 * not exist, then spoils the same file and asks for its JSON.
 */
#include "driver/record_commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "recordfile/demo_record_test_support.h"

namespace gamrec {
namespace {

// A path comes from outside: its control bytes are shown as \xNN wherever it
// is written, so that a terminal never obeys them.
TEST(RecordCommands, PathsShowTheirControlBytes) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() /
      ("gamrec-commands-" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(folder);
  const std::string sound = (folder / "a\x1b[2J.gam").string();
  // Windows names hold no control bytes.
  if (!(std::ofstream(sound, std::ios::binary) << demoRecordFile())) {
    std::filesystem::remove_all(folder);
    GTEST_SKIP() << "this system's file names cannot hold control bytes";
  }
  const std::string shown = (folder / "a\\x1B[2J.gam").string();
  const std::string missing = (folder / "b\x07.gam").string();
  const std::string missingShown = (folder / "b\\x07.gam").string();

  std::ostringstream out, err;
  EXPECT_EQ(checkRecordFiles({sound, missing}, out, err), 1);
  EXPECT_EQ(out.str(), shown + ": sound (80 lines)\n");
  EXPECT_EQ(err.str(), "gamrec: cannot read " + missingShown + ": No such file or directory\n");

  std::ofstream(sound, std::ios::binary) << demoRecordFile() << "\n";
  std::ostringstream json, jsonErr;
  EXPECT_EQ(printRecordJson(sound, json, jsonErr), 1);
  EXPECT_EQ(jsonErr.str(), "gamrec: " + shown + ":81: line ends in LF alone, not CR LF\n" +
                               "gamrec: " + shown +
                               ":81: expected the end of the file, found \"\"\n");
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace gamrec
