#include "driver/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gamrec {
namespace {

using Mode = CommandLine::Mode;
using Words = std::vector<std::string>;

std::string joined(const Words& words) {
  std::string text;
  for (const std::string& word : words) text += "[" + word + "]";
  return text;
}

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
  for (const auto& c : cases) {
    const CommandLine line = parseCommandLine(c.words);
    EXPECT_EQ(line.mode, c.mode) << joined(c.words);
    EXPECT_EQ(line.dryRun, c.dryRun) << joined(c.words);
    EXPECT_EQ(line.tail, c.tail) << joined(c.words);
    EXPECT_EQ(line.files, c.files) << joined(c.words);
    EXPECT_TRUE(line.refusal.empty()) << joined(c.words);
  }
}

TEST(CommandLine, RefusedWithWhatToDoInstead) {
  const std::string tryHelp = "Try 'gamrec --help' for more information.";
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
    const CommandLine line = parseCommandLine(c.words);
    EXPECT_EQ(line.mode, Mode::kRefused) << joined(c.words);
    EXPECT_EQ(line.refusal, c.refusal) << joined(c.words);
  }
}

TEST(CommandLine, ArgvSkipsTheProgramName) {
  const char* argv[] = {"gamrec", "-n", "demo1"};
  const CommandLine line = parseCommandLine(3, argv);
  EXPECT_TRUE(line.dryRun);
  EXPECT_EQ(line.tail, "DEMO1");
}

}  // namespace
}  // namespace gamrec
