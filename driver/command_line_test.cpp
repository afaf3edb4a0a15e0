/*
 * Checks parseCommandLine through tables of command lines, each row giving the words and the
 * result expected of them. Accepted lines are compared by mode, dry run, tail and files, refused
 * ones by their full text, and backups by the kind and suffix that options and environment settle
 * together. The environment is passed in as a value, so the process's own variables play no part.
 * Each loop labels its checks with the words of the row, since one test covers many rows.
 */
#include "driver/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gamrec {
namespace {

using Mode = CommandLine::Mode;
using Words = std::vector<std::string>;

// Labels a failed check. The brackets show where each word begins and ends, so {"a", "b c"} reads
// [a][b c] and an empty word is still seen as [].
std::string joined(const Words& words) {
  std::string text;
  for (const std::string& word : words) text += "[" + word + "]";
  return text;
}

// Covers the accepted lines without backups. The rows for help and version also hold what would be
// refused later, two names or a name with a '/', and so pin that these options return before any
// name is checked. The tail stays empty there for the same reason. After "--", words that look
// like options must come out as names, or as files for --check.
TEST(CommandLine, WordsReadInOrder) {
  const struct {
    Words words;
    Mode mode;
    bool dryRun;
    const char* tail;
    Words files;
  } cases[] = {
      {{}, Mode::kRun, false, "", {}},
      {{"demo1"}, Mode::kRun, false, "DEMO1", {}},
      {{"  demo1"}, Mode::kRun, false, "DEMO1", {}},  // leading blanks go
      {{"my game"}, Mode::kRun, false, "MY GAME", {}},
      {{"demo1.sum"}, Mode::kRun, false, "DEMO1.SUM", {}},
      {{"\xe9t\xc9-1_z"}, Mode::kRun, false, "\xe9T\xc9-1_Z", {}},  // only a-z change
      {{"\tx"}, Mode::kRun, false, "\tX", {}},                      // only blanks are removed
      {{"", "x", "  "}, Mode::kRun, false, "X", {}},                // a blank word is no name
      {{"-n", "demo1"}, Mode::kRun, true, "DEMO1", {}},
      {{"demo1", "--dry-run"}, Mode::kRun, true, "DEMO1", {}},
      {{"-"}, Mode::kRun, false, "-", {}},
      {{"--", "-x"}, Mode::kRun, false, "-X", {}},
      {{"--", "--help"}, Mode::kRun, false, "--HELP", {}},
      // Help and version decide at once, wherever they stand.
      {{"-h"}, Mode::kHelp, false, "", {}},
      {{"a", "b", "--help"}, Mode::kHelp, false, "", {}},
      {{"x/y", "--version", "--help"}, Mode::kVersion, false, "", {}},
      {{"--check", "a.gam", "dir/b.gam"}, Mode::kCheck, false, "", {"a.gam", "dir/b.gam"}},
      {{"a.gam", "--check", "--", "-b.gam"}, Mode::kCheck, false, "", {"a.gam", "-b.gam"}},
      {{"--json", "games/a.gam"}, Mode::kJson, false, "", {"games/a.gam"}},
      {{"--json", "--help"}, Mode::kJson, false, "", {"--help"}},  // the word after is its file
  };
  // No environment is passed, so the default one, with neither variable set, applies.
  for (const auto& c : cases) {
    const CommandLine line = parseCommandLine(c.words);
    EXPECT_EQ(line.mode, c.mode) << joined(c.words);
    EXPECT_EQ(line.dryRun, c.dryRun) << joined(c.words);
    EXPECT_EQ(line.tail, c.tail) << joined(c.words);
    EXPECT_EQ(line.files, c.files) << joined(c.words);
    // An accepted line must leave no text behind for standard error.
    EXPECT_TRUE(line.refusal.empty()) << joined(c.words);
  }
}

// Compares the whole refusal, advice included, because the advice holds commands meant to be
// typed. The rows -nh and --dry-run=yes pin that options are matched whole: short ones cannot be
// joined and --dry-run takes no value. The path rows cover a folder that needs no cd ("."), the
// root, a name left empty by a trailing '/', and an ending removed in capitals.
TEST(CommandLine, RefusedWithWhatToDoInstead) {
  const std::string tryHelp = "Try 'gamrec --help' for more information.";
  // The texts are C++ literals, so each backslash of the output is doubled. For the word c, byte
  // 7F, quote, backslash, the message changes only the control byte and gives 'c\x7F'\', while the
  // command also escapes the quote and the backslash: $'c\x7F\'\\'.
  const struct {
    Words words;
    Words refusal;
  } cases[] = {
      {{"--frobnicate"}, {"gamrec: unknown option '--frobnicate'", tryHelp}},
      // Refused where it stands: the help after it is not reached.
      {{"demo1", "-x", "--help"}, {"gamrec: unknown option '-x'", tryHelp}},
      {{"-nh"}, {"gamrec: unknown option '-nh'", tryHelp}},
      {{"--dry-run=yes"}, {"gamrec: unknown option '--dry-run=yes'", tryHelp}},
      {{"gunboat", "demo1"},
       {"gamrec: one game at a time, but 2 names were given: 'gunboat' 'demo1'",
        "Run gamrec once for each game, with its name alone: gamrec gunboat, then gamrec demo1"}},
      {{"a", "--", "b c"},
       {"gamrec: one game at a time, but 2 names were given: 'a' 'b c'",
        "Run gamrec once for each game, with its name alone: gamrec a, then gamrec 'b c'"}},
      {{"./gunboat.sum"},
       {"gamrec: a game name cannot hold a '/': './gunboat.sum'",
        "Run gamrec in the folder that holds the summary, with the game name alone: "
        "gamrec gunboat"}},
      {{"-n", "games/old/gunboat"},
       {"gamrec: a game name cannot hold a '/': 'games/old/gunboat'",
        "Run gamrec in the folder that holds the summary, with the game name alone: "
        "cd games/old && gamrec gunboat"}},
      {{"/tmp/it's.SUM"},
       {"gamrec: a game name cannot hold a '/': '/tmp/it's.SUM'",
        "Run gamrec in the folder that holds the summary, with the game name alone: "
        "cd /tmp && gamrec 'it'\\''s'"}},
      {{"/demo1"},
       {"gamrec: a game name cannot hold a '/': '/demo1'",
        "Run gamrec in the folder that holds the summary, with the game name alone: "
        "cd / && gamrec demo1"}},
      {{"games/"},
       {"gamrec: a game name cannot hold a '/': 'games/'",
        "Run gamrec in the folder that holds the summary, with the game name alone: "
        "cd games && gamrec GAME"}},
      // Control bytes of a word are shown, never sent to the terminal; the
      // command given back holds them as the shell reads \xNN in $'...'.
      {{"--fr\x1b[2Job"}, {"gamrec: unknown option '--fr\\x1B[2Job'", tryHelp}},
      {{"a\tb", "c\x7f'\\"},
       {"gamrec: one game at a time, but 2 names were given: 'a\\x09b' 'c\\x7F'\\'",
        "Run gamrec once for each game, with its name alone: gamrec $'a\\x09b', then gamrec "
        "$'c\\x7F\\'\\\\'"}},
      {{"dir\x1b/g\x01"},
       {"gamrec: a game name cannot hold a '/': 'dir\\x1B/g\\x01'",
        "Run gamrec in the folder that holds the summary, with the game name alone: "
        "cd $'dir\\x1B' && gamrec $'g\\x01'"}},
      {{"--check"}, {"gamrec: option '--check' needs one or more files", tryHelp}},
      {{"--json"}, {"gamrec: option '--json' needs a file", tryHelp}},
      {{"--json", "a.gam", "--json", "b.gam"}, {"gamrec: --json reads one file", tryHelp}},
      {{"--json", "a.gam", "demo1"},
       {"gamrec: --json reads one file, and takes no game name: 'demo1'", tryHelp}},
      {{"--check", "a.gam", "--json", "b.gam"},
       {"gamrec: --check and --json cannot be given together", tryHelp}},
  };
  for (const auto& c : cases) {
    // For a refusal only the mode and the text matter; the other fields are not compared.
    const CommandLine line = parseCommandLine(c.words);
    EXPECT_EQ(line.mode, Mode::kRefused) << joined(c.words);
    EXPECT_EQ(line.refusal, c.refusal) << joined(c.words);
  }
}

// As GNU cp: the control given, else VERSION_CONTROL's, else "existing"; the
// suffix given, else SIMPLE_BACKUP_SUFFIX, else "~".
TEST(CommandLine, BackupsTheGnuWay) {
  using Kind = BackupRule::Kind;
  // Not set at all, as opposed to "", which is set but empty. Both must lead to the defaults, and
  // the rows use each.
  const std::optional<std::string> unset;
  // The words come first, then the two variables, then the rule expected. Where words and a
  // variable disagree, as with --backup=simple against "numbered", the words must win. An empty
  // value differs by option: --backup= lets VERSION_CONTROL decide, while --suffix= shuts out
  // SIMPLE_BACKUP_SUFFIX and gives "~".
  const struct {
    Words words;
    std::optional<std::string> versionControl, suffixVariable;
    Kind kind;
    const char* suffix;
  } cases[] = {
      {{"demo1"}, "numbered", ".old", Kind::kNone, "~"},  // no backup asked for
      {{"-b", "demo1"}, unset, unset, Kind::kExisting, "~"},
      {{"--backup", "demo1"}, "", "", Kind::kExisting, "~"},
      {{"-b", "demo1"}, "numbered", unset, Kind::kNumbered, "~"},
      {{"--backup=", "demo1"}, "never", unset, Kind::kSimple, "~"},
      {{"--backup=simple", "demo1"}, "numbered", unset, Kind::kSimple, "~"},
      {{"--backup=none"}, unset, unset, Kind::kNone, "~"},
      {{"--backup=off"}, unset, unset, Kind::kNone, "~"},
      {{"--backup=t"}, unset, unset, Kind::kNumbered, "~"},
      {{"--backup=nil"}, unset, unset, Kind::kExisting, "~"},
      {{"--backup=never"}, unset, unset, Kind::kSimple, "~"},
      // A beginning that names one control is that control.
      {{"--backup=num"}, unset, unset, Kind::kNumbered, "~"},
      {{"--backup=no"}, unset, unset, Kind::kNone, "~"},
      {{"--backup=e"}, unset, unset, Kind::kExisting, "~"},
      {{"-b"}, "nu", unset, Kind::kNumbered, "~"},
      // The last control given holds; -b keeps it.
      {{"--backup=t", "--backup=simple", "-b"}, unset, unset, Kind::kSimple, "~"},
      {{"-b"}, unset, ".old", Kind::kExisting, ".old"},
      {{"-S", ".bak"}, unset, ".old", Kind::kExisting, ".bak"},  // -S asks for backups
      {{"-S.bak", "--backup=simple"}, unset, unset, Kind::kSimple, ".bak"},
      {{"--suffix=_b", "-b"}, unset, unset, Kind::kExisting, "_b"},
      {{"--suffix", "-x"}, unset, unset, Kind::kExisting, "-x"},
      {{"--suffix="}, unset, ".old", Kind::kExisting, "~"},
      {{"-S", "a/b"}, unset, unset, Kind::kExisting, "~"},  // never a name in another folder
      {{"-b"}, unset, "x/", Kind::kExisting, "~"},
  };
  for (const auto& c : cases) {
    // The braces fill Environment in the order of its members, the control before the suffix; both
    // are optional strings, so a swap would still compile.
    const CommandLine line = parseCommandLine(c.words, {c.versionControl, c.suffixVariable});
    // Rows without a game name still run, with an empty tail, so options alone are enough here.
    EXPECT_EQ(line.mode, Mode::kRun) << joined(c.words);
    EXPECT_EQ(line.backup.kind, c.kind) << joined(c.words);
    EXPECT_EQ(line.backup.suffix, c.suffix) << joined(c.words);
  }
}

// Each row fails in one of two ways: the value begins no valid name ("x", or "nones", which is
// longer than the name it resembles), or it begins names of different kinds ("n"). The source
// named in the message must be the place the value came from, even when an empty --backup= passed
// the choice on to the environment.
TEST(CommandLine, BadBackupControlRefusedWithTheValidOnes) {
  // The lines that follow the first in every such refusal: a heading, one line for each kind with
  // its synonyms, and the usual advice last.
  const Words valid{"Valid arguments are:",  "  - 'none', 'off'",
                    "  - 'simple', 'never'", "  - 'existing', 'nil'",
                    "  - 'numbered', 't'",   "Try 'gamrec --help' for more information."};
  const struct {
    Words words;
    std::optional<std::string> versionControl;
    const char* first;
  } cases[] = {
      {{"--backup=x", "demo1"}, std::nullopt, "gamrec: invalid argument 'x' for '--backup'"},
      {{"--backup=n"}, std::nullopt, "gamrec: ambiguous argument 'n' for '--backup'"},
      {{"--backup=nones"}, std::nullopt, "gamrec: invalid argument 'nones' for '--backup'"},
      {{"--backup=\x1b"}, std::nullopt, "gamrec: invalid argument '\\x1B' for '--backup'"},
      {{"-b"}, "bogus", "gamrec: invalid argument 'bogus' for '$VERSION_CONTROL'"},
      {{"--backup=", "demo1"}, "n", "gamrec: ambiguous argument 'n' for '$VERSION_CONTROL'"},
  };
  for (const auto& c : cases) {
    const CommandLine line = parseCommandLine(c.words, {c.versionControl, std::nullopt});
    EXPECT_EQ(line.mode, Mode::kRefused) << joined(c.words);
    // Only the first line varies from row to row, so the expected text is built from it and the
    // shared rest.
    Words refusal{c.first};
    refusal.insert(refusal.end(), valid.begin(), valid.end());
    EXPECT_EQ(line.refusal, refusal) << joined(c.words);
  }
  // A control named in the environment is not read when no backup is asked for.
  EXPECT_EQ(parseCommandLine({"demo1"}, {"bogus", std::nullopt}).mode, Mode::kRun);
  // A suffix option with no word after it is refused at once. The expected value stands in
  // parentheses because the macro would otherwise split it at the comma inside the braces.
  EXPECT_EQ(parseCommandLine(Words{"-S"}).refusal,
            (Words{"gamrec: option '-S' needs a suffix", valid.back()}));
}

}  // namespace
}  // namespace gamrec
