#include "driver/mail_filing.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "driver/test_support.h"
#include "platform/fakes.h"
#include "platform/paths_fake.h"

namespace gamrec {
namespace {

using Lines = std::vector<std::string>;

// An mbox of the examples' summaries (they begin with their separator lines):
// gunboat asks where it was played, demo1 asks nothing.
std::string mboxOf(const Lines& games) {
  std::string box;
  for (const std::string& game : games) box += example(game + ".sum") + "\n";
  return box;
}

struct Filed {
  GameTally games;
  Lines told;
};

Filed fileMail(MemoryFiles& folder, const std::string& box, const Lines& games, Lines answers = {},
               bool dryRun = false) {
  MemoryPaths paths;
  paths.add("box.mbox", box);
  CapturedScreen screen;
  ScriptedConsole console(std::move(answers));
  Platform platform{screen.screen(), console, folder, "", dryRun};
  Filed filed;
  const MailListing listing = listMailSummaries(paths, {"box.mbox"});
  fileMailSummaries(
      platform, paths, listing, games,
      [&](const Lines& lines) { filed.told.insert(filed.told.end(), lines.begin(), lines.end()); },
      filed.games);
  return filed;
}

MemoryFiles folderWith(std::map<std::string, std::string> files) {
  MemoryFiles folder;
  folder.files = std::move(files);
  folder.files["variant.h"] = example("variant.h");
  folder.files["judge.h"] = example("judge.h");
  return folder;
}

// A game filed from the same mail is passed over, unless it is named: then
// it alone is filed anew. A game named that the mail does not hold is not
// found.
TEST(FileMailSummaries, NamedGamesAloneAreFiledAnew) {
  const std::string box = mboxOf({"demo1", "gunboat"});
  MemoryFiles folder = folderWith({});
  ASSERT_EQ(fileMail(folder, box, {}, {"usef"}).games.line(), "2 games: 2 written");
  const std::map<std::string, std::string> filedOnce = folder.files;
  EXPECT_EQ(fileMail(folder, box, {}).games.line(), "2 games: 2 already filed");
  EXPECT_EQ(folder.files, filedOnce);  // nothing asked, nothing changed
  const Filed named = fileMail(folder, box, {"DEMO1", "nosuch"});
  EXPECT_EQ(named.games.line(), "2 games: 1 identical, 1 not found (nosuch)");
  EXPECT_EQ(named.told.back(), "nosuch: no summary of this game in the mail");
  EXPECT_EQ(named.games.status(), 1);
}

// With answers from a file, a game of the mail that ends before its last
// question stops the run: the games after it are not tried, and nothing of
// theirs is written, their summaries included.
TEST(FileMailSummaries, AnEarlyEndStopsTheGamesAfterIt) {
  MemoryFiles folder = folderWith({});
  const Filed filed = fileMail(folder, mboxOf({"gunboat", "demo1"}), {});
  EXPECT_EQ(filed.games.line(), "2 games: 1 no answer (gunboat), 1 not tried (demo1)");
  EXPECT_EQ(folder.files.count("gunboat.sum"), 1u);  // written before its questions
  EXPECT_EQ(folder.files.count("demo1.sum"), 0u);
  EXPECT_EQ(filed.games.status(), 3);
}

// A dry run says what a run would do for each summary, and writes and asks
// nothing.
TEST(FileMailSummaries, ADryRunWritesAndAsksNothing) {
  MemoryFiles folder = folderWith({{"demo1.sum", "another copy\n"}});
  const std::map<std::string, std::string> before = folder.files;
  const Filed filed = fileMail(folder, mboxOf({"gunboat", "demo1"}), {}, {}, true);
  EXPECT_EQ(filed.games.line(), "2 games: 1 would have been written, 1 refused (demo1)");
  EXPECT_EQ(folder.files, before);
  ASSERT_EQ(filed.told.size(), 2u);
  EXPECT_TRUE(filed.told[0].ends_with(": would write gunboat.sum, then file the game"))
      << filed.told[0];
  EXPECT_TRUE(
      filed.told[1].ends_with(": not filed: demo1.sum holds no summary, and is never "
                              "replaced; file this one in another folder"))
      << filed.told[1];
}

// A message that changed between the reading of the mail and its filing is
// not filed: the listing is no longer true of it.
TEST(FileMailSummaries, AMessageChangedSinceTheMailWasReadIsNotFiled) {
  MemoryFiles folder = folderWith({});
  MemoryPaths paths;
  const std::string box = mboxOf({"demo1"});
  paths.add("box.mbox", box);
  const MailListing listing = listMailSummaries(paths, {"box.mbox"});
  std::string changed = box;
  changed.replace(changed.find("Ended: 1995-07-14"), 17, "Ended: 1995-07-15");
  paths.add("box.mbox", changed);
  CapturedScreen screen;
  ScriptedConsole console({});
  Platform platform{screen.screen(), console, folder, ""};
  Lines told;
  GameTally tally;
  fileMailSummaries(
      platform, paths, listing, {},
      [&](const Lines& lines) { told.insert(told.end(), lines.begin(), lines.end()); }, tally);
  EXPECT_EQ(tally.status(), 1);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_TRUE(told[0].ends_with(
      ": not filed: the message is no longer as it was when the mail was read; run again"))
      << told[0];
  EXPECT_EQ(folder.files.count("demo1.sum"), 0u);
}

}  // namespace
}  // namespace gamrec
