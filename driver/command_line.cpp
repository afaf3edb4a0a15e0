/*
 * Turns the words of a command line into one CommandLine, which holds either what to run or the
 * lines of a refusal. parseCommandLine first reads the words in order, collecting names as
 * operands and noting options, then settles the backup rule, and only then picks the mode and
 * checks the names. A refusal is an ordinary return value and ends the work where it arises. The
 * helpers write a word in two ways: visibly, for messages, and quoted for the shell, in the
 * commands that the advice suggests.
 */
#include "driver/command_line.h"

#include <iterator>
#include <string_view>

#include "textio/text.h"

namespace gamrec {

namespace {

constexpr std::string_view kTryHelp = "Try 'gamrec --help' for more information.";

// Starts from a fresh CommandLine, so nothing read earlier, such as a dry run, survives in a
// refusal. The reason comes first and the advice second; backupControl relies on that order.
CommandLine refused(std::string reason, std::string advice = std::string(kTryHelp)) {
  CommandLine line;
  line.mode = CommandLine::Mode::kRefused;
  line.refusal = {"gamrec: " + reason, std::move(advice)};
  return line;
}

// A word of the command line in a message, its control bytes shown.
std::string quoted(std::string_view word) { return "'" + visibleBytes(word) + "'"; }

// A word as the shell would take it back unchanged. One that holds control
// bytes is written $'...', where they read \xNN as in every message.
std::string shellWord(std::string_view word) {
  // The empty word is not plain: unquoted it would vanish from the command, so it ends up as ''
  // below.
  const bool plain = !word.empty() && word.find_first_not_of(
                                          "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                          "0123456789._-+/,:@%=") == std::string_view::npos;
  if (plain) return std::string(word);
  if (visibleBytes(word) != word) {
    // Each byte is converted alone, so that the backslashes visibleBytes adds are not escaped a
    // second time.
    std::string out = "$'";
    for (char c : word)
      out += c == '\'' || c == '\\' ? std::string("\\") + c : visibleBytes({&c, 1});
    return out + "'";
  }
  // Nothing can be escaped inside plain single quotes, so a quote closes the string, adds an
  // escaped quote and opens it again: it's becomes 'it'\''s'.
  std::string out = "'";
  for (char c : word) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

struct BackupControl {
  std::string_view name;
  BackupRule::Kind kind;
};
// In GNU's order, each with its synonym.
constexpr BackupControl kBackupControls[] = {
    {"none", BackupRule::Kind::kNone},         {"off", BackupRule::Kind::kNone},
    {"simple", BackupRule::Kind::kSimple},     {"never", BackupRule::Kind::kSimple},
    {"existing", BackupRule::Kind::kExisting}, {"nil", BackupRule::Kind::kExisting},
    {"numbered", BackupRule::Kind::kNumbered}, {"t", BackupRule::Kind::kNumbered},
};

// The control named by `value` (its whole name, or a beginning that only
// names of one control share), or the refusal that lists the valid ones,
// `context` being where the value was given.
std::optional<BackupRule::Kind> backupControl(std::string_view value, std::string_view context,
                                              CommandLine& refusal) {
  std::optional<BackupRule::Kind> found;
  bool ambiguous = false;
  // A whole name wins at once. Otherwise every name that begins with the value is weighed: "no"
  // fits none alone, while "n" fits none, never, nil and numbered, whose kinds differ, and so is
  // ambiguous.
  for (const BackupControl& control : kBackupControls) {
    if (control.name == value) return control.kind;
    if (!control.name.starts_with(value)) continue;
    if (found && *found != control.kind) ambiguous = true;
    found = control.kind;
  }
  if (found && !ambiguous && !value.empty()) return found;
  refusal = refused(std::string(ambiguous ? "ambiguous" : "invalid") + " argument " +
                    quoted(value) + " for " + quoted(context));
  std::vector<std::string> valid{"Valid arguments are:"};
  for (size_t i = 0; i < std::size(kBackupControls); ++i) {
    const BackupControl& control = kBackupControls[i];
    // Neighbours of one kind share a line, so synonyms must stand next to each other in
    // kBackupControls.
    if (i > 0 && kBackupControls[i - 1].kind == control.kind)
      valid.back() += ", " + quoted(control.name);
    else
      valid.push_back("  - " + quoted(control.name));
  }
  // The list goes between the reason and the advice, which stays last.
  refusal.refusal.insert(refusal.refusal.begin() + 1, valid.begin(), valid.end());
  return std::nullopt;
}

// A path where a game name belongs: the tool reads only its working folder, so
// the way is to go there and give the name alone.
CommandLine refusedPath(const std::string& path) {
  // The caller has already found a '/' in the path. One at position 0 means the root folder, for
  // which the substring would be empty: /demo1 gives the folder / and the name demo1.
  const size_t slash = path.rfind('/');
  const std::string folder = slash == 0 ? "/" : path.substr(0, slash);
  std::string name = path.substr(slash + 1);
  if (lower(right(name, 4)) == ".sum") name.resize(name.size() - 4);
  std::string advice =
      "Run gamrec in the folder that holds the summary, with the game name alone: ";
  if (folder != "." && folder != "./") advice += "cd " + shellWord(folder) + " && ";
  advice += name.empty() ? "gamrec GAME" : "gamrec " + shellWord(name);
  return refused("a game name cannot hold a '/': " + quoted(path), advice);
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& words,
                             const Environment& environment) {
  CommandLine line;
  std::vector<std::string> operands;
  bool check = false, json = false, optionsEnded = false, backup = false;
  std::optional<BackupRule::Kind> control;
  std::optional<std::string> suffix;
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (optionsEnded || word == "-" || !word.starts_with('-')) {
      operands.push_back(word);
    } else if (word == "--") {
      optionsEnded = true;
    } else if (word == "-h" || word == "--help") {
      line.mode = CommandLine::Mode::kHelp;
      return line;
    } else if (word == "--version") {
      line.mode = CommandLine::Mode::kVersion;
      return line;
    } else if (word == "-n" || word == "--dry-run") {
      line.dryRun = true;
    } else if (word == "-b" || word == "--backup") {
      backup = true;
    } else if (word.starts_with("--backup=")) {
      backup = true;
      const std::string_view value = std::string_view(word).substr(9);
      // An empty control is none given: VERSION_CONTROL's holds.
      if (!value.empty() && !(control = backupControl(value, "--backup", line))) return line;
    } else if (word == "-S" || word == "--suffix") {
      if (i + 1 == words.size()) return refused("option " + quoted(word) + " needs a suffix");
      backup = true;
      suffix = words[++i];
    } else if (word.starts_with("-S") || word.starts_with("--suffix=")) {
      backup = true;
      // Cuts off the 2 characters of -S or the 9 of --suffix=. The bare -S was matched above, so
      // only a suffix joined to it gets here.
      suffix = word.substr(word.starts_with("-S") ? 2 : 9);
    } else if (word == "--check") {
      check = true;
    } else if (word == "--json") {
      if (i + 1 == words.size()) return refused("option '--json' needs a file");
      if (json) return refused("--json reads one file");
      json = true;
      // The next word is taken without a look at it, so even --help is a file name here.
      line.files.push_back(words[++i]);
    } else {
      return refused("unknown option " + quoted(word));
    }
  }

  // The environment is consulted only when a backup was asked for, so a bad VERSION_CONTROL cannot
  // refuse a plain run.
  if (backup) {
    if (!control && environment.versionControl && !environment.versionControl->empty() &&
        !(control = backupControl(*environment.versionControl, "$VERSION_CONTROL", line)))
      return line;
    line.backup.kind = control.value_or(BackupRule::Kind::kExisting);
    // A suffix given empty still counts as given and keeps the environment's out. The test below
    // then leaves the default suffix of BackupRule in place.
    if (!suffix) suffix = environment.simpleBackupSuffix;
    if (suffix && !suffix->empty() && suffix->find('/') == std::string::npos)
      line.backup.suffix = *suffix;
  }

  if (check && json) return refused("--check and --json cannot be given together");
  if (check) {
    if (operands.empty()) return refused("option '--check' needs one or more files");
    line.mode = CommandLine::Mode::kCheck;
    line.files = operands;
    return line;
  }
  if (json) {
    if (!operands.empty())
      return refused("--json reads one file, and takes no game name: " + quoted(operands.front()));
    line.mode = CommandLine::Mode::kJson;
    return line;
  }

  // Blank words go before the count, so "", "x" and "  " make one game. The names stay untrimmed
  // here, and messages show them as they were given.
  std::vector<std::string> names;
  for (const std::string& word : operands)
    if (!trimLeft(word).empty()) names.push_back(word);
  if (names.size() > 1) {
    std::string given, runs;
    for (const std::string& name : names) {
      given += " " + quoted(name);
      runs += (runs.empty() ? "gamrec " : ", then gamrec ") + shellWord(name);
    }
    return refused(
        "one game at a time, but " + std::to_string(names.size()) + " names were given:" + given,
        "Run gamrec once for each game, with its name alone: " + runs);
  }
  if (!names.empty()) {
    if (names.front().find('/') != std::string::npos) return refusedPath(names.front());
    line.tail = upper(trimLeft(names.front()));
  }
  return line;
}

}  // namespace gamrec
