/*
 * Runs DiskPaths against real files on the disk, so the same expectations hold for whichever
 * system's implementation is built in. One test fills a temporary folder, then asks for facts,
 * opened bytes and a listing in turn, each with a failing case that must give a problem text.
 */
#include "platform/paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <iterator>
#include <string>

#include "platform/files_test_support.h"

namespace gamrec {
namespace {

TEST(DiskPaths, TellsWhatStandsAtAPathAndListsAFolderWithKinds) {
  TempFolder folder("gamrec-paths-test");
  // The explicit length keeps what follows the zero byte: 6 letters and blanks, a line feed, the
  // zero and "x" make 9.
  folder.write("box", std::string("From a\n\0x", 9));
  folder.write("\xC3\xA9t\xC3\xA9.eml", "A: b\n");  // a name beyond ASCII
  std::filesystem::create_directories(folder.pathTo("Mail") / "cur");
  DiskPaths paths;
  const std::string box = pathInFolder(folder.name(), "box");

  const PathFacts file = paths.facts(box);
  EXPECT_EQ(file.kind, EntryKind::kFile);
  EXPECT_EQ(file.size, 9u);
  // An hour's slack still catches a wrong unit or epoch.
  EXPECT_LT(std::abs(file.writtenAt - static_cast<std::int64_t>(std::time(nullptr))), 3600);
  EXPECT_EQ(paths.facts(pathInFolder(folder.name(), "Mail")).kind, EntryKind::kFolder);
  const PathFacts missing = paths.facts(pathInFolder(folder.name(), "none"));
  EXPECT_EQ(missing.kind, EntryKind::kMissing);
  EXPECT_FALSE(missing.problem.empty());

  OpenedFile opened = paths.open(box);
  ASSERT_TRUE(opened.bytes);
  EXPECT_EQ(opened.size, 9u);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(*opened.bytes), {}),
            std::string("From a\n\0x", 9));
  EXPECT_FALSE(paths.open(pathInFolder(folder.name(), "none")).problem.empty());

  FolderListing listing = paths.list(folder.name());
  EXPECT_TRUE(listing.problem.empty());
  // The system promises no order. By bytes, "M" (0x4D) comes before "b" (0x62) and 0xC3.
  std::sort(listing.entries.begin(), listing.entries.end(),
            [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
  // Three, not four: "cur" lies inside "Mail", and a listing does not descend.
  ASSERT_EQ(listing.entries.size(), 3u);
  EXPECT_EQ(listing.entries[0].name, "Mail");
  EXPECT_EQ(listing.entries[0].kind, EntryKind::kFolder);
  EXPECT_EQ(listing.entries[1].name, "box");
  EXPECT_EQ(listing.entries[1].kind, EntryKind::kFile);
  EXPECT_EQ(listing.entries[2].name, "\xC3\xA9t\xC3\xA9.eml");
  EXPECT_EQ(paths.facts(pathInFolder(folder.name(), "\xC3\xA9t\xC3\xA9.eml")).size, 5u);
  EXPECT_FALSE(paths.list(box).problem.empty());
}

}  // namespace
}  // namespace gamrec
