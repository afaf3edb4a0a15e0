/*
 * Files the judges' summaries found in mail by going over the mail twice. The first pass keeps,
 * for the last copy of a game, its place and a hash of its saved bytes, and drops the text. The
 * second pass reads a message again from its place, checks it against the hash, decides what to do
 * about the .sum in the folder, and then writes it and files the game. The listing from the first
 * pass must therefore be complete before the second starts, and the mail must not change between
 * them. The second pass shares a map of the .sum names already taken, a flag that stops the
 * remaining games, and the caller's tally.
 */
#include "driver/mail_filing.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include "driver/command_line.h"
#include "driver/summary_lookup.h"
#include "mail/base_name.h"
#include "mail/mail_reader.h"
#include "mail/saved_form.h"
#include "platform/backup_names.h"
#include "platform/files.h"
#include "record/run_end.h"
#include "textio/text.h"

namespace gamrec {

namespace {

// A game in messages: its name as the judge wrote it, quoted, and its judge.
std::string gameText(const MailGame& game) {
  // A game with no judge code is shown by its quoted name alone.
  return "'" + visibleBytes(game.gameName) + "'" +
         (game.judgeCode.empty() ? "" : " of judge " + visibleBytes(game.judgeCode));
}

// Zero takes the plural: 0 gives "0 messages", 1 gives "1 message".
std::string plural(long count, const std::string& one, const std::string& many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

// The hash of a message's saved bytes, for telling a message read again from
// the one listed.
std::size_t savedHashOf(std::string_view saved) { return std::hash<std::string_view>{}(saved); }

}  // namespace

// Tests the name twice, as written and as cut, and fills `name` when both pass. After a refusal
// `name` stays empty, which callers also use as a sign that there is no usable name.
FilingName filingNameOf(const MailGame& game) {
  // The whole name is tested before the cut, since the cut could hide what is wrong: "abcdefgh/x"
  // would become the harmless-looking "abcdefgh".
  FilingName filing{"", baseNameRefusal(game.gameName)};
  if (!filing.refusal.empty()) return filing;
  // The cut name must be one too: "abcdefg.x" is cut to "abcdefg.".
  filing.refusal = baseNameRefusal(gameNameFrom(game.gameName));
  if (filing.refusal.empty()) filing.name = gameNameFrom(game.gameName);
  return filing;
}

// Builds the list in one sweep, replacing an earlier entry whenever the same game turns up again.
// A RunEnd from the reader is not caught here and goes to the caller.
MailListing listMailSummaries(Paths& paths, const std::vector<std::string>& mail) {
  MailListing listing;
  long messages = 0, others = 0, copies = 0;
  for (const std::string& path : mail) {
    MailReader reader(paths, path);
    while (std::optional<MailMessage> message = reader.next()) {
      ++messages;
      // Taken before the test below, so a message that is passed over still has its notes told.
      for (const std::string& note : message->notes) listing.notes.push_back(note);
      if (message->passedOver) continue;
      // The game is looked for in the saved form, the same bytes that are hashed here and later
      // written as the .sum, so the three cannot disagree.
      const SavedMessage saved = savedForm(*message);
      const std::optional<MailGame> game = summaryGameOf(saved.bytes);
      if (!game) {
        ++others;
        continue;
      }
      for (const std::string& note : saved.notes)
        listing.notes.push_back(placeText(message->place) + ": " + note);
      // std::hash promises equal results only within one execution of the program, so this value
      // must not be stored for a later run.
      MailSummary summary{*game, message->place, savedHashOf(saved.bytes)};
      // A later copy of a game takes the place of the earlier one.
      const auto earlier =
          std::find_if(listing.summaries.begin(), listing.summaries.end(),
                       [&](const MailSummary& known) { return known.game == summary.game; });
      if (earlier != listing.summaries.end()) {
        // One search is enough, because an earlier copy is erased as soon as the next is met.
        // Three copies of a game leave one entry and a count of 2 here.
        ++copies;
        // The place as kept holds no separator line: reading it again shows it.
        const std::optional<MailMessage> before = MailReader::readAgain(paths, earlier->place);
        listing.notes.push_back(placeText(before ? before->place : earlier->place) +
                                ": an earlier summary of the game " + gameText(earlier->game) +
                                ", passed over for the one in " + placeText(summary.place));
        // Must follow the note above, which still reads through `earlier`; erasing makes that
        // iterator invalid. The push_back below then puts the game at the position of its last
        // copy.
        listing.summaries.erase(earlier);
      }
      // Swapping with an empty string gives the memory back, which clear() need not do. It comes
      // after the note about an earlier copy, which shows this place in full.
      std::string().swap(summary.place.firstLine);
      listing.summaries.push_back(std::move(summary));
    }
    for (const std::string& note : reader.endNotes()) listing.notes.push_back(note);
  }
  // Copies are added back, as they were erased from the list. Four messages holding demo1 twice,
  // gunboat once and one plain letter give "mail: 4 messages, 3 summaries of 2 games; 1 message
  // with no summary passed over".
  std::string line =
      "mail: " + plural(messages, "message", "messages") + ", " +
      plural(static_cast<long>(listing.summaries.size()) + copies, "summary", "summaries");
  if (copies > 0)
    line += " of " + plural(static_cast<long>(listing.summaries.size()), "game", "games");
  if (others > 0)
    line += "; " + plural(others, "message", "messages") + " with no summary passed over";
  // The counts are known only at the end, but are to be told first.
  listing.notes.insert(listing.notes.begin(), line);
  return listing;
}

namespace {

// What is done with one summary of the mail here.
struct Plan {
  // kWrite: no .sum is there yet. kReplace: the same game's .sum has other bytes and gets a
  // backup. kAsItIs: the .sum matches, but the game is still run. kAlreadyFiled and kRefused end
  // the work on this game.
  enum class Step { kWrite, kReplace, kAsItIs, kAlreadyFiled, kRefused } step = Step::kWrite;
  std::string sumFile;  // the .sum, by its name on disk
  // Empty except for kReplace.
  std::string backup;   // where a replaced .sum is kept
  std::string why;      // for a refusal
};

// Decides without changing the folder. The tests run from the strongest obstacle down: a name
// claimed by another game, an unreadable file, equal bytes, another game's file, and last the
// backup rule.
Plan planFor(FileSystem& files, const MailSummary& summary, const std::string& name,
             const std::string& bytes, const BackupRule& backup, bool named,
             const std::map<std::string, MailGame>& claimed) {
  Plan plan;
  // The .sum that the run of the game will read, looked for as it looks.
  const std::string wanted = name + ".sum";
  const std::optional<std::string> existing = files.lookup(runTail(name) + ".sum");
  plan.sumFile = existing.value_or(wanted);
  // Another game of this mail takes the name first.
  if (const auto other = claimed.find(foldCase(wanted));
      other != claimed.end() && !(other->second == summary.game)) {
    // The map is needed because a dry run writes no .sum that would show the clash. Games
    // "abcdefghi" and "abcdefghj" are both cut to "abcdefgh", and the second is refused.
    plan.step = Plan::Step::kRefused;
    plan.why = visibleBytes(plan.sumFile) + " is the summary of another game of the mail, " +
               gameText(other->second) + "; file this one in a folder of its own";
    return plan;
  }
  // The step is still kWrite here, with no backup.
  if (!existing) return plan;
  const std::optional<std::string> held = files.contents(*existing);
  if (!held) {
    plan.step = Plan::Step::kRefused;
    plan.why = visibleBytes(*existing) + " cannot be read, so it is not replaced";
    return plan;
  }
  // Equal bytes settle the matter before the backup rule is asked, so an unchanged .sum needs no
  // -b.
  if (*held == bytes) {
    plan.step = Plan::Step::kAsItIs;
    // A .sum without its .gam is what a run leaves when it ends at a question; such a game is run
    // again. Naming a game has the same effect even when the record exists.
    if (!named && files.lookup(runTail(name) + ".gam")) plan.step = Plan::Step::kAlreadyFiled;
    return plan;
  }
  // A file with no recognisable summary is treated like another game's: refused, with or without
  // -b.
  const std::optional<MailGame> there = summaryGameOf(*held);
  if (!there || !(*there == summary.game)) {
    plan.step = Plan::Step::kRefused;
    plan.why = visibleBytes(*existing) + " holds " +
               (there ? "the summary of another game, " + gameText(*there) : "no summary") +
               ", and is never replaced; file this one in another folder";
    return plan;
  }
  plan.backup = backupName(*existing, backup, files.names(*existing));
  // An empty name means that the rule keeps no backup, so kReplace is never reached without one.
  if (plan.backup.empty()) {
    plan.step = Plan::Step::kRefused;
    plan.why = visibleBytes(*existing) +
               " holds another copy of this game's summary; -b keeps it as a backup and files "
               "the mail's";
    return plan;
  }
  plan.step = Plan::Step::kReplace;
  return plan;
}

}  // namespace

// Chooses the summaries, then takes them one by one, adding one outcome to the tally for each
// chosen summary and each missing name.
void fileMailSummaries(Platform& platform, Paths& paths, const MailListing& listing,
                       const std::vector<std::string>& games, const GameLines& tell,
                       GameTally& tally) {
  // The games named, by their names as games are looked for.
  std::vector<std::string> named;
  // Cut and folded like the filing names, so "DEMO1" and "demo1.sum" both match demo1.
  for (const std::string& word : games) named.push_back(foldCase(gameNameFrom(trimLeft(word))));
  const auto isNamed = [&](const std::string& name) {
    return std::find(named.begin(), named.end(), foldCase(name)) != named.end();
  };
  // The summaries to file, with the names they are filed under.
  std::vector<std::pair<const MailSummary*, FilingName>> chosen;
  // Entries point into `listing`, which must outlive the loop. A summary whose name is refused can
  // match no named game, so it is chosen, and its refusal told, only when no games are named.
  for (const MailSummary& summary : listing.summaries) {
    FilingName filing = filingNameOf(summary.game);
    if (named.empty() || (!filing.name.empty() && isNamed(filing.name)))
      chosen.emplace_back(&summary, std::move(filing));
  }
  // The games named that the mail does not hold.
  std::vector<std::string> missing;
  for (const std::string& word : games) {
    const std::string name = gameNameFrom(trimLeft(word));
    if (std::none_of(chosen.begin(), chosen.end(),
                     [&](const auto& c) { return foldCase(c.second.name) == foldCase(name); }))
      missing.push_back(name);
  }
  // Missing names count too: one game found and one missing already put names before the lines.
  const bool several = chosen.size() + missing.size() > 1;
  const auto told = [&](const std::string& name, std::vector<std::string> lines) {
    if (several)
      for (std::string& line : lines) line = name + ": " + line;
    tell(lines);
  };

  std::map<std::string, MailGame> claimed;  // the .sum names taken, folded
  bool stopped = false;
  for (const auto& [summary, filing] : chosen) {
    // A name that cannot be a file's is shown quoted, its control bytes as
    // \xNN, and never used.
    GameOutcome outcome{filing.name.empty() ? "'" + visibleBytes(summary->game.gameName) + "'"
                                            : filing.name};
    // Set through the fileGame call below. The remaining games are tallied as not tried, with
    // nothing read or written for them.
    if (stopped) {
      tally.add(std::move(outcome));
      continue;
    }
    std::optional<MailMessage> message = MailReader::readAgain(paths, summary->place);
    const std::string from = "from " + placeText(message ? message->place : summary->place);
    // Tells and tallies the refusal, so the caller must go on to the next game at once or this one
    // would be counted twice.
    const auto refuse = [&](const std::string& why) {
      outcome.end = GameEnd::kRefused;
      outcome.status = ExitStatus::kError;
      told(visibleBytes(outcome.name), {from + ": not filed: " + why});
      tally.add(outcome);
    };
    if (!filing.refusal.empty()) {
      refuse("the game's name cannot name a file here: " + filing.refusal);
      continue;
    }
    const std::string bytes = message ? savedForm(*message).bytes : "";
    // The message may be gone or altered since the listing; filing it then could save another game
    // under this name.
    if (!message || savedHashOf(bytes) != summary->savedHash) {
      refuse("the message is no longer as it was when the mail was read; run again");
      continue;
    }
    const Plan plan = planFor(platform.files, *summary, filing.name, bytes, platform.backup,
                              isNamed(filing.name), claimed);
    // emplace leaves an earlier claimant in place, so the first game keeps the name.
    claimed.emplace(foldCase(filing.name + ".sum"), summary->game);
    const std::string shownSum = visibleBytes(plan.sumFile);
    // These lines say "wrote" before the write happens. They are passed on only once it has
    // succeeded; a failure tells the RunEnd's lines instead.
    std::vector<std::string> before;
    // `continue` leaves for the next game, while `break` goes on to the dry run or the write.
    switch (plan.step) {
      case Plan::Step::kRefused:
        refuse(plan.why);
        continue;
      case Plan::Step::kAlreadyFiled:
        outcome.end = GameEnd::kAlreadyFiled;
        told(visibleBytes(outcome.name), {from + ": already filed (" + shownSum +
                                          " holds this summary, and its record is there)"});
        tally.add(outcome);
        continue;
      case Plan::Step::kAsItIs:
        before.push_back(from + ": " + shownSum + " holds this summary already" +
                         (platform.dryRun ? "; would file the game" : ""));
        break;
      case Plan::Step::kWrite:
        before.push_back(from + (platform.dryRun
                                     ? ": would write " + shownSum + ", then file the game"
                                     : ": wrote " + shownSum));
        break;
      case Plan::Step::kReplace:
        before.push_back(from +
                         (platform.dryRun
                              ? ": would replace " + shownSum +
                                    ", which holds another copy of this game's summary, keeping it "
                                    "in " +
                                    visibleBytes(plan.backup) + ", then file the game"
                              : ": replaced " + shownSum +
                                    ", which held another copy of this game's summary, backup in " +
                                    visibleBytes(plan.backup)));
        break;
    }
    if (platform.dryRun) {
      // Nothing is asked or written: only what a run would do is said.
      outcome.end = GameEnd::kWouldBeWritten;
      told(visibleBytes(outcome.name), before);
      tally.add(outcome);
      continue;
    }
    if (plan.step == Plan::Step::kWrite || plan.step == Plan::Step::kReplace) {
      try {
        platform.files.replace(plan.sumFile, bytes, plan.backup);
      } catch (const RunEnd& end) {
        // A failed write ends this game alone; the loop goes on to the next.
        outcome.end = GameEnd::kFailed;
        outcome.status = end.status();
        std::vector<std::string> lines = end.lines();
        lines.insert(lines.end(), end.notes().begin(), end.notes().end());
        told(visibleBytes(outcome.name), lines);
        tally.add(outcome);
        continue;
      }
    }
    // fileGame gets `tell` itself, not `told`, along with `several`, so the lines do not get the
    // name twice.
    tally.add(
        fileGame(platform, filing.name, runTail(filing.name), several, before, tell, stopped));
  }
  // Told last, and also when an early end has stopped the other games.
  for (const std::string& name : missing) {
    told(visibleBytes(name), {"no summary of this game in the mail"});
    tally.add({name, GameEnd::kNotFound, ExitStatus::kError});
  }
}

}  // namespace gamrec
