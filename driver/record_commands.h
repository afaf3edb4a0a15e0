// The two ways of reading records back from the command line. Both take paths
// anywhere (not only in the working directory) and never change a file.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace gamrec {

// Checks each file: on `out`, each finding ("FILE:LINE: ..."), then one verdict
// line: "FILE: sound (80 lines)", "FILE: lines count right (80 lines), 2
// findings", or the first line that breaks the layout ("FILE:17: expected ...,
// found ..."). A file that cannot be read gets "gamrec: cannot read FILE:
// reason" on `err`. Gives 0 when every file is sound, 1 otherwise.
int checkRecordFiles(const std::vector<std::string>& paths, std::ostream& out, std::ostream& err);

// Writes the record in `path` as one JSON object on `out` (see recordJson).
// The findings go to `err` as "gamrec: FILE:LINE: ..."; a file that cannot be
// read or breaks the layout gets "gamrec: ..." on `err` and no JSON. Gives 0
// when the JSON was written, 1 otherwise.
int printRecordJson(const std::string& path, std::ostream& out, std::ostream& err);

}  // namespace gamrec
