/*
 * Checks backupName with a single table: a file, a rule and the names already in the folder go in,
 * and the chosen name comes out. No files are touched, since the folder is just a list of strings.
 */
#include "platform/backup_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gamrec {
namespace {

using Kind = BackupRule::Kind;
using Names = std::vector<std::string>;

TEST(BackupName, ChosenAsGnuCpChoosesIt) {
  // A simple backup takes the spelling of a name already there, the first match if there are
  // several, while a numbered one keeps the spelling of the file asked for. The pair 9 and 10 must
  // give 11, though as text "9" sorts after "10". The number of twenty nines exceeds 64 bits, so
  // it has to be counted up as digits.
  const struct {
    const char* file;
    Kind kind;
    const char* suffix;
    Names names;
    std::string backup;
  } cases[] = {
      {"demo1.gam", Kind::kNone, "~", {"demo1.gam", "demo1.gam.~1~"}, ""},
      {"demo1.gam", Kind::kSimple, "~", {"demo1.gam", "demo1.gam.~1~"}, "demo1.gam~"},
      {"demo1.gam", Kind::kSimple, ".bak", {"demo1.gam"}, "demo1.gam.bak"},
      // Found in any letter case, as the record is.
      {"demo1.gam", Kind::kSimple, "~", {"demo1.gam", "DEMO1.GAM~"}, "DEMO1.GAM~"},
      {"demo1.gam", Kind::kSimple, ".Bak", {"DEMO1.GAM.BAK", "Demo1.gam.bak"}, "DEMO1.GAM.BAK"},
      {"demo1.gam", Kind::kNumbered, "~", {"demo1.gam", "demo1.gam~"}, "demo1.gam.~1~"},
      {"demo1.gam", Kind::kNumbered, "~", {"demo1.gam.~1~", "DEMO1.GAM.~2~"}, "demo1.gam.~3~"},
      {"DEMO1.GAM", Kind::kNumbered, "~", {"demo1.gam.~9~", "demo1.gam.~10~"}, "DEMO1.GAM.~11~"},
      {"demo1.gam", Kind::kNumbered, "~", {"demo1.gam.~007~"}, "demo1.gam.~8~"},
      {"demo1.gam",
       Kind::kNumbered,
       "~",
       {"demo1.gam.~99999999999999999999~"},
       "demo1.gam.~100000000000000000000~"},
      // Not numbered backups of this file.
      {"demo1.gam",
       Kind::kNumbered,
       "~",
       {"demo1.gam.~~", "demo1.gam.~1", "demo1.gam.~x~", "demo1.gam.~1~~", "xdemo1.gam.~5~",
        "demo1.ga.~5~", "demo1.gam~.~5~", "demo1.gam.~-5~"},
       "demo1.gam.~1~"},
      {"demo1.gam", Kind::kExisting, "~", {"demo1.gam", "demo1.gam~"}, "demo1.gam~"},
      {"demo1.gam", Kind::kExisting, "~", {"demo1.gam~", "Demo1.Gam.~4~"}, "demo1.gam.~5~"},
      {"demo1.gam", Kind::kExisting, "~", {"demo2.gam.~4~"}, "demo1.gam~"},
  };
  // The number of names in the message helps tell apart cases that share a file name.
  for (const auto& c : cases)
    EXPECT_EQ(backupName(c.file, {c.kind, c.suffix}, c.names), c.backup)
        << c.file << " " << c.names.size();
}

}  // namespace
}  // namespace gamrec
