// Which name the backup of a replaced file takes, the way GNU cp and mv choose
// it: "demo1.gam~" (simple) or "demo1.gam.~N~" (numbered).
#pragma once

#include <string>
#include <vector>

namespace gamrec {

struct BackupRule {
  enum class Kind {
    kNone,      // no backup
    kSimple,    // the file's name and the suffix
    kExisting,  // numbered where a numbered backup of the file exists, else simple
    kNumbered,  // the file's name and ".~N~", N one above the highest there
  };
  Kind kind = Kind::kNone;
  std::string suffix = "~";  // of a simple backup
};

// The name the backup of the file `file` takes among the folder's `names`
// (matched without regard to the case of a-z, as files are found: an existing
// "DEMO1.GAM~" is the simple backup of "demo1.gam", and "Demo1.gam.~3~" counts
// when the next number is chosen); "" for none.
std::string backupName(const std::string& file, const BackupRule& rule,
                       const std::vector<std::string>& names);

}  // namespace gamrec
