// The game's name, and what to tell a user whose summary is not found.
#pragma once

#include <string>
#include <vector>

namespace gamrec {

// The game's name from the tail or the answer: one ".sum" (any case) removed,
// then cut to 8 characters.
std::string gameNameFrom(std::string text);

// Hints for a summary that is not found, `given` being the name as the user
// gave it and `names` the files of `folder`: where it was looked for, the
// summaries there whose names come close to it, and, when the name given was
// longer than 8 characters, that names are cut to 8. A summary found only
// under a longer name is named with what to rename it to.
std::vector<std::string> missingSummaryNotes(const std::string& folder,
                                             const std::vector<std::string>& names,
                                             const std::string& given);

}  // namespace gamrec
