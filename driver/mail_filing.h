// Filing the judges' summaries that mail holds: the whole mail is read and
// its summaries listed first, then each game's summary is saved as
// <name>.sum in the working folder and the game filed as a game named on the
// command line is.
#pragma once

#include <string>
#include <vector>

#include "driver/games.h"
#include "mail/mail_message.h"
#include "mail/summary_game.h"
#include "platform/paths.h"

namespace gamrec {

// A summary found in the mail: its game, where it lies (an mbox message's
// separator line left out, which reading it again gives), and a hash of its
// saved bytes, which tells whether it is still the one that was listed. A run
// keeps one of these for every summary of the mail, and no more.
struct MailSummary {
  MailGame game;
  MailPlace place;
  std::size_t savedHash = 0;
};

// The name that a game of the mail is filed under, its heading's name cut as
// every game's name is; or, with `name` empty, why the heading's name cannot
// name a file ("it holds a slash", ...).
struct FilingName {
  std::string name;
  std::string refusal;
};
FilingName filingNameOf(const MailGame& game);

struct MailListing {
  // The last copy of each game, in the order of the mail.
  std::vector<MailSummary> summaries;
  // What standard error is told of the reading: the messages passed over
  // (earlier copies, those that hold no summary, those too long), and what
  // the reading met on its way.
  std::vector<std::string> notes;
};

// Reads every message of the mail at each of `mail` (paths, as given), in
// turn, holding one message at a time. Ends the run (RunEnd) when a path is
// no mail or cannot be read, before anything is written.
MailListing listMailSummaries(Paths& paths, const std::vector<std::string>& mail);

// Files the summaries of `listing` in turn through `platform`: those of the
// games named in `games` alone when any are named (each of them is filed
// anew, even when it was filed already), otherwise every one whose summary
// and record are not both there already. Each summary is first saved as
// <name>.sum, unless the folder holds it already: a .sum of the same game
// with other bytes is replaced only where the platform's backup rule keeps it
// as a backup, and one of another game never. A dry run writes nothing and
// asks nothing: it says, for each summary, what a run would do. `tell` is
// given each game's lines for standard error, as fileGames gives them, and
// each game is counted in `tally`.
void fileMailSummaries(Platform& platform, Paths& paths, const MailListing& listing,
                       const std::vector<std::string>& games, const GameLines& tell,
                       GameTally& tally);

}  // namespace gamrec
