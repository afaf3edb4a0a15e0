// The game's name, and what to tell a user whose summary is not found.
#pragma once

#include <string>
#include <vector>

namespace gamrec {

// The game's name from the tail or the answer: one ".sum" (any case) removed,
// then cut to 8 characters.
std::string gameNameFrom(std::string text);

// The games that the names `games` (as given on the command line) stand for,
// where the shell leaves wildcards to the tool: a name with `*` (any run of
// characters) or `?` (any one) gives every game of the folder whose name it
// matches without regard to the case of a-z (the base of a NAME.sum among
// `names`, any case; a trailing ".sum" of the pattern is left out), in byte
// order; any other name stands for itself. A pattern that matches no game is
// named in `unmatched`, and the games are then none.
std::vector<std::string> expandGamePatterns(const std::vector<std::string>& games,
                                            const std::vector<std::string>& names,
                                            std::string& unmatched);

// Hints for a summary that is not found, `given` being the name as the user
// gave it and `names` the files of `folder`: where it was looked for, the
// summaries there whose names come close to it, and, when the name given was
// longer than 8 characters, that names are cut to 8. A summary found only
// under a longer name is named with what to rename it to.
std::vector<std::string> missingSummaryNotes(const std::string& folder,
                                             const std::vector<std::string>& names,
                                             const std::string& given);

}  // namespace gamrec
