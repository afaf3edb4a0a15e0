/*
 * Drives whole runs of the tool against a folder held in memory, a captured screen and scripted
 * answers. A test takes the demo folder, often changes one thing in it, and passes it to runTool,
 * which returns the status, the screen text, the filled record and the lines for standard error.
 * The folder is passed by reference, so the test then looks in it for what was written or left
 * alone. The demo summary, its transcript and demoRecordFile() belong together: a change to one
 * usually needs the others changed too.
 */
#include "driver/run.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fakes.h"
#include "platform/files.h"
#include "recordfile/demo_record_test_support.h"
#include "textio/text.h"

namespace gamrec {
namespace {

// A whole small summary: the judge's sender line, the heading, a roster with a
// master and a replacement for France, the header lines, and a two-row chart of
// the 34 centres. Unix line ends.
const char kDemoSummary[] =
    "From ustr@echo.example.org Sat Jul 15 10:00:00 1995\n"
    "Subject: demo1 over\n"
    "\n"
    "Summary of game 'demo1' through F1902.\n"
    "\n"
    "Master:   gm1  x0\n"
    "Austria:  p1  x1\n"
    "England:  p2  x2\n"
    "France:   p3  x3\n"
    "   from F1902:  p4  x4\n"
    "Germany:  p5  x5\n"
    "Italy:    p6  x6\n"
    "Russia:   p7  x7\n"
    "Turkey:   p8  x8\n"
    "\n"
    "Variant: Standard\n"
    "Press: White.\n"
    "Fullname: Demo Game\n"
    "Level: Any\n"
    "Started: 9412\n"
    "Ended: 9507\n"
    "BNC: 12345\n"
    "The game was declared a draw between Austria and England.\n"
    "\n"
    "Historical Supply Center Summary\n"
    "1901 A A A A A E E E E E F F F F F G G G G G I I I I R R R R R R T T T T\n"
    "1902 A A A A A A E E E E E E G G G G G G I I I I I R R R R R R R T T T T\n"
    "\n";

// The zz999Z record ends the list, so the only variant here is Standard, the one the demo summary
// names.
const char kVariants[] = "aa000A,x,Standard\r\nzz999Z,x,end\r\n";
// USTR matches the sender ustr@ in the summary, so the demo run asks no judge question. CAMA gives
// the question a second choice to pick, and ZZZZ ends the list.
const char kJudges[] = "USTR,Tester judge\r\nCAMA,Other judge\r\nZZZZ,end\r\n";

// What the screen shows for the demo summary after the game's name is known.
const char kDemoTranscript[] =
    "\n"
    "Draw: AE\n"
    "\n"
    "Variant: Standard\n"
    "\n"
    "demo1         F             1902\n"
    "\n"
    "Press: White.\n"
    "Press: W-P-\n"
    "\n"
    " 1901 \n"
    "Austria        5 \n"
    "England        5 \n"
    "France         5 \n"
    "Germany        5 \n"
    "Italy          4 \n"
    "Russia         6 \n"
    "Turkey         4 \n"
    "\n"
    " 1902 \n"
    "Austria        6 \n"
    "England        6 \n"
    "France         0 \n"
    "France         0 \n"
    "Germany        6 \n"
    "Italy          5 \n"
    "Russia         7 \n"
    "Turkey         4 \n"
    "\n"
    "Master: gm1 x0\n"
    "Austria: p1 x1\n"
    " 1900  1902 DRAW: AE draw in F1902\n"
    "England: p2 x2\n"
    " 1900  1902 DRAW: AE draw in F1902\n"
    "France: p3 x3\n"
    " 1900  1902 Repl 02: AE draw in F1902\n"
    "France: p4 x4\n"
    " 1902  1902 Elim 02: AE draw in F1902\n"
    "Germany: p5 x5\n"
    " 1900  1902 Surv: AE draw in F1902\n"
    "Italy: p6 x6\n"
    " 1900  1902 Surv: AE draw in F1902\n"
    "Russia: p7 x7\n"
    " 1900  1902 Surv: AE draw in F1902\n"
    "Turkey: p8 x8\n"
    " 1900  1902 Surv: AE draw in F1902\n"
    "AE draw in F1902\n"
    "\n"
    "Judge: USTR\n"
    "Press: White.\n"
    "Press: W-P-        Level: Any\n"
    "Started: 9412      Ended: 9507\n"
    "Fullname: Demo Game\n"
    "BNC/MNC: 12345\n"
    "Variant: Standard           \n"
    "Filename: ";

// Changes the first occurrence only. When `from` is not there the test fails and the text comes
// back unchanged, so an edit to a fixture cannot quietly turn a special case into the plain demo
// run.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << "fixture lacks: " << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// The working folder of the demo game, with the summary under `summaryName`.
MemoryFiles demoFolder(const std::string& summaryName = "demo1.sum",
                       const std::string& summary = kDemoSummary) {
  MemoryFiles files;
  files.files[summaryName] = summary;
  files.files["variant.h"] = kVariants;
  files.files["judge.h"] = kJudges;
  return files;
}

// What a test looks at after a run. The record is filled as far as the run got, so it can be
// examined even when the run ended in an error.
struct Ran {
  ExitStatus status;
  std::string screen;
  GameRecord record;
  std::vector<std::string> report;  // the lines for standard error
};

// The tail goes to the run as given, so tests pass it upper-cased, as Platform describes it; an
// empty tail makes the run ask for the name. A question that comes after the last scripted answer
// ends the run with kNoAnswer.
Ran runTool(MemoryFiles& files, const std::string& tail, std::vector<std::string> answers = {},
            bool dryRun = false, BackupRule backup = {}) {
  CapturedScreen screen;
  ScriptedConsole console(std::move(answers));
  Platform platform{screen.screen(), console, files, tail, dryRun, backup};
  Ran ran{ExitStatus::kWritten, "", GameRecord{}, {}};
  // This overload fills the caller's record in place, so its values outlive a run that ends early.
  const RunReport report = run(platform, ran.record);
  ran.status = report.status;
  ran.report = reportLines(report);
  ran.screen = screen.text();
  return ran;
}

// Lists names whose last four characters are .gam in any letter case. A backup such as
// demo1.gam.~2~ ends differently and is not counted.
std::vector<std::string> recordFiles(const MemoryFiles& files) {
  std::vector<std::string> names;
  for (const auto& entry : files.files)
    if (lower(right(entry.first, 4)) == ".gam") names.push_back(entry.first);
  return names;
}

TEST(Run, DemoSummaryGivesTheWholeRecordAndTranscript) {
  // The file carries the summary's own line ends or a Unix file's: the same record.
  for (bool crlf : {false, true}) {
    std::string summary = kDemoSummary;
    if (crlf) {
      std::string withCr;
      // Puts a CR before each LF, so the same summary is read with either line end and has to give
      // the same bytes.
      for (char c : summary) withCr += c == '\n' ? std::string("\r\n") : std::string(1, c);
      summary = withCr;
    }
    MemoryFiles files = demoFolder("demo1.sum", summary);
    const Ran ran = runTool(files, "DEMO1");
    EXPECT_EQ(ran.status, ExitStatus::kWritten) << ran.screen;
    // The transcript stops after "Filename: ", because what follows is the game's name as the run
    // holds it: DEMO1 from the tail, though the file on disk is demo1.gam.
    EXPECT_EQ(ran.screen, std::string("\n ") + kDemoTranscript + "DEMO1\n");
    // The tail was upper-cased, yet the new file takes the summary's own name.
    EXPECT_EQ(recordFiles(files), std::vector<std::string>{"demo1.gam"});
    EXPECT_EQ(files.files["demo1.gam"], demoRecordFile()) << "crlf " << crlf;
  }
}

TEST(Run, NameTypedAtThePrompt) {
  MemoryFiles files = demoFolder("longgame.sum");
  // The twelve typed letters are cut to eight, longgame, and that name finds longgame.sum. The
  // record's bytes equal those of the DEMO1 run, so the game's file name does not show in them.
  const Ran ran = runTool(files, "", {"longgamename"});
  EXPECT_EQ(ran.status, ExitStatus::kWritten) << ran.screen;
  EXPECT_EQ(ran.record.gameName, "longgame");
  EXPECT_EQ(ran.screen, std::string("\n Game :? longgamename\n") + kDemoTranscript + "longgame\n");
  EXPECT_EQ(recordFiles(files), std::vector<std::string>{"longgame.gam"});
  EXPECT_EQ(files.files["longgame.gam"], demoRecordFile());
}

// The game's name keeps the case typed, while the new file takes the case on disk. In the last row
// game1.sum is typed and gives game1; the lookup finds GAME1.SUM, which loses its last four
// characters and becomes GAME1.gam.
TEST(Run, SumExtensionInAnyCaseIsDropped) {
  const struct {
    const char* tail;
    std::vector<std::string> answers;
    const char* onDisk;
    const char* gameName;
    const char* written;  // a new record file takes the summary's base name as on disk
  } cases[] = {
      {"GAME1.SUM", {}, "game1.sum", "GAME1", "game1.gam"},
      {"", {"Game1.SUM"}, "game1.sum", "Game1", "game1.gam"},
      {"", {"game1.sum"}, "GAME1.SUM", "game1", "GAME1.gam"},
  };
  for (const auto& c : cases) {
    MemoryFiles files = demoFolder(c.onDisk);
    const Ran ran = runTool(files, c.tail, c.answers);
    EXPECT_EQ(ran.status, ExitStatus::kWritten) << ran.screen;
    EXPECT_EQ(ran.record.gameName, c.gameName);
    EXPECT_EQ(recordFiles(files), std::vector<std::string>{c.written}) << c.onDisk;
  }
}

TEST(Run, ExistingRecordInAnotherCaseIsReplacedUnderItsOwnName) {
  MemoryFiles files = demoFolder("game1.sum");
  // The lookup for GAME1.gam finds this name in spite of its case, and the record goes there. Were
  // the summary's base name used instead, the folder would hold game1.gam beside it.
  files.files["Game1.Gam"] = "old record\r\n";
  const Ran ran = runTool(files, "GAME1");
  EXPECT_EQ(ran.status, ExitStatus::kWritten) << ran.screen;
  EXPECT_EQ(recordFiles(files), std::vector<std::string>{"Game1.Gam"});
  EXPECT_EQ(files.files["Game1.Gam"], demoRecordFile());
}

TEST(Run, MissingSummary) {
  MemoryFiles files = demoFolder("other.sum");
  Ran ran = runTool(files, "NOSUCH");
  EXPECT_EQ(ran.status, ExitStatus::kError);
  // After the cleared screen the cursor stands behind a blank, so the message first needs a new
  // row. In the prompted run below, the echoed answer has already ended its row and no empty one
  // appears.
  EXPECT_EQ(ran.screen, "\n \nFile not found: NOSUCH.sum\n");
  EXPECT_TRUE(recordFiles(files).empty());

  // The typed extension is dropped and then added again, so the message names nosuch.sum and not
  // nosuch.sum.sum.
  ran = runTool(files, "", {"nosuch.sum"});
  EXPECT_EQ(ran.status, ExitStatus::kError);
  EXPECT_EQ(ran.screen, "\n Game :? nosuch.sum\nFile not found: nosuch.sum\n");
  EXPECT_TRUE(recordFiles(files).empty());
}

TEST(Run, EmptySummary) {
  // An empty file still opens, so the error is that of the first read past its end and not "File
  // not found".
  MemoryFiles files = demoFolder("demo1.sum", "");
  const Ran ran = runTool(files, "DEMO1");
  EXPECT_EQ(ran.status, ExitStatus::kError);
  EXPECT_EQ(ran.screen, "\n \nInput past end of file: DEMO1.sum\n");
  EXPECT_TRUE(recordFiles(files).empty());
}

TEST(Run, MissingVariantList) {
  MemoryFiles files = demoFolder();
  // The variant list is loaded after the first pass but before the result is shown, so the error
  // is the first text on the screen.
  files.files.erase("variant.h");
  const Ran ran = runTool(files, "DEMO1");
  EXPECT_EQ(ran.status, ExitStatus::kError);
  EXPECT_EQ(ran.screen, "\n \nFile not found: variant.h\n");
  EXPECT_TRUE(recordFiles(files).empty());
}

TEST(Run, UnrecognisedVariantWarnsAndGoesOn) {
  MemoryFiles files = demoFolder("demo1.sum", replaced(kDemoSummary, "Variant: Standard\n", ""));
  const Ran ran = runTool(files, "DEMO1");
  EXPECT_EQ(ran.status, ExitStatus::kWritten) << ran.screen;
  // The warning comes between the two passes, ahead of the "Draw:" line, and the run carries on
  // with the standard parameters to a written record.
  const std::string start =
      "\n Warning:  variant not recognised, standard parameters used\n\nDraw: AE\n";
  EXPECT_EQ(ran.screen.substr(0, start.size()), start);
  EXPECT_EQ(recordFiles(files), std::vector<std::string>{"demo1.gam"});
}

TEST(Run, JudgeAskedWhenTheSummaryNamesNone) {
  MemoryFiles files = demoFolder(
      "demo1.sum", replaced(kDemoSummary, "From ustr@echo.example.org", "From nobody@nowhere.org"));
  // The sender "nobody" is not in judge.h, so the run lists the judges and asks. The answer cama
  // is taken in lower case and filed as CAMA.
  const Ran ran = runTool(files, "DEMO1", {"cama"});
  EXPECT_EQ(ran.status, ExitStatus::kWritten) << ran.screen;
  EXPECT_NE(ran.screen.find("Where was this game played?\n"
                            "   USTR  Tester judge\n"
                            "   CAMA  Other judge\n"
                            "\n"
                            "? cama\n"
                            "Judge: CAMA\n"),
            std::string::npos)
      << ran.screen;
  // The judge's code is the only part of the record that differs from the demo's.
  EXPECT_EQ(files.files["demo1.gam"], replaced(demoRecordFile(), "USTR      XX", "CAMA      XX"));
}

// A folder whose summary the keeper edits while the first pass reads it: the
// second opening finds the edited text.
class EditedBetweenThePasses : public MemoryFiles {
 public:
  EditedBetweenThePasses(std::string name, std::string edited)
      : name_(std::move(name)), edited_(std::move(edited)) {}
  std::optional<ByteStream> open(const std::string& name) override {
    // The order of the test matters: opened_ grows only when the name matches, so opening
    // variant.h or judge.h does not count. The edit goes in just before the second opening, which
    // then reads the new text.
    if (name == name_ && ++opened_ == 2) files[name_] = edited_;
    return MemoryFiles::open(name);
  }

 private:
  std::string name_, edited_;
  int opened_ = 0;
};

TEST(Run, ASummaryChangedBetweenThePassesIsReadAfresh) {
  // A press archive that the first pass notes as lines the second can jump.
  std::string archive;
  for (int i = 0; i < 40; ++i) archive += "Austria: the army moves " + std::to_string(i) + "\n";
  const std::string summary = replaced(kDemoSummary, "\nHistorical", archive + "\nHistorical");
  // The keeper turns a line in the middle of the archive into a press line, of
  // the same length: only the file's stamp tells the change.
  const std::string edited =
      replaced(summary, "Austria: the army moves 20\n", "  Press: Grey. The army 20\n");
  // The summary is stored under DEMO1.sum, exactly as the run asks for it, because open() compares
  // names letter by letter.
  EditedBetweenThePasses files("DEMO1.sum", edited);
  files.files["DEMO1.sum"] = summary;
  files.files["variant.h"] = kVariants;
  files.files["judge.h"] = kJudges;
  const Ran ran = runTool(files, "DEMO1");
  EXPECT_EQ(ran.status, ExitStatus::kWritten) << ran.screen;
  // The Grey line is absent from the text of the first opening, so it can reach the screen only if
  // the second pass reads the line instead of jumping over it.
  EXPECT_NE(ran.screen.find("\nPress: Grey. The army 20\n"), std::string::npos) << ran.screen;
}

TEST(Run, SummaryWithNothingRecognisableKeepsTheStartValues) {
  // The first pass completes; the run ends in the second, which finds no heading.
  MemoryFiles files = demoFolder("x.sum", "nothing to see here\nat all\n");
  // The empty answer is for the question about the participants, which comes between the passes
  // because this text tells no result.
  const Ran ran = runTool(files, "X", {""});
  EXPECT_EQ(ran.status, ExitStatus::kError);
  EXPECT_NE(ran.screen.find("\nInput past end of file: X.sum\n"), std::string::npos) << ran.screen;
  const GameRecord& r = ran.record;
  EXPECT_EQ(r.judgeCode, "");
  EXPECT_EQ(r.judgeGameName, "");
  EXPECT_EQ(r.startDate, "");
  EXPECT_EQ(r.endDate, "");
  // White and partial press start at 1 and grey at 0, which is what the flags W-P- below spell
  // out.
  EXPECT_EQ(r.whitePress, 1);
  EXPECT_EQ(r.greyPress, 0);
  EXPECT_EQ(r.partialPress, 1);
  EXPECT_EQ(r.presetPoints, "0");
  EXPECT_EQ(r.pressFlags, "W-P-");
  for (char code = 'A'; code <= 'Z'; ++code) EXPECT_EQ(r.flag(code), 0) << code;
  EXPECT_TRUE(recordFiles(files).empty());
}

// A folder where nothing can be written, as a full disk or a read-only folder.
class UnwritableFiles : public MemoryFiles {
 public:
  // Throws RunEnd, the type run() catches, so a failed write ends the run like any other error:
  // message on the screen, status kError.
  void replace(const std::string& diskName, std::string_view, const std::string&) override {
    throw RunEnd::error({"Cannot write " + diskName + ": Read-only file system"});
  }
};

TEST(Run, RecordFileThatCannotBeWritten) {
  UnwritableFiles files;
  // Only the map is copied, since demoFolder() returns a plain MemoryFiles and the object here
  // must keep its own replace().
  files.files = demoFolder().files;
  files.files["demo1.gam"] = "old\r\n";
  const Ran ran = runTool(files, "DEMO1");
  EXPECT_EQ(ran.status, ExitStatus::kError);
  // The write comes last, so the whole review is already on the screen, down to the file name,
  // when the message follows.
  const std::string end = "Filename: DEMO1\nCannot write demo1.gam: Read-only file system\n";
  ASSERT_GE(ran.screen.size(), end.size());
  EXPECT_EQ(ran.screen.substr(ran.screen.size() - end.size()), end);
  EXPECT_EQ(files.files["demo1.gam"], "old\r\n");
}

// Each case starts from the demo folder with an earlier record in it, changes something and ends
// the run at some point before the write. The screen has to end in the case's lines, and the
// earlier record has to be untouched and still the only one.
TEST(Run, EveryOtherEndingLeavesTheRecordFileAsItWas) {
  const std::string old = "old record\r\nkept\r\n";
  const struct {
    const char* what;
    std::function<void(MemoryFiles&)> change;
    std::vector<std::string> answers;
    ExitStatus status;
    std::vector<std::string> lastLines;
  } cases[] = {
      {"missing summary",
       [](MemoryFiles& f) { f.files.erase("demo1.sum"); },
       {},
       ExitStatus::kError,
       {"File not found: DEMO1.sum"}},
      {"empty summary",
       [](MemoryFiles& f) { f.files["demo1.sum"] = ""; },
       {},
       ExitStatus::kError,
       {"Input past end of file: DEMO1.sum"}},
      {"missing variant.h",
       [](MemoryFiles& f) { f.files.erase("variant.h"); },
       {},
       ExitStatus::kError,
       {"File not found: variant.h"}},
      {"missing judge.h",
       [](MemoryFiles& f) { f.files.erase("judge.h"); },
       {},
       ExitStatus::kError,
       {"File not found: judge.h"}},
      {"summary cut before the chart",
       [](MemoryFiles& f) {
         std::string& s = f.files["demo1.sum"];
         // Keeps the header and the roster; only the chart with its heading is gone.
         s = s.substr(0, s.find("Historical"));
       },
       {},
       ExitStatus::kError,
       {"Input past end of file: DEMO1.sum"}},
      {"unknown chart mark",
       [](MemoryFiles& f) {
         // Spoils the second mark of the 1902 row, and the message repeats that whole row so that
         // the operator can find it.
         f.files["demo1.sum"] = replaced(f.files["demo1.sum"], "1902 A A", "1902 A X");
       },
       {},
       ExitStatus::kError,
       {"Something is wrong at",
        "1902 A X A A A A E E E E E E G G G G G G I I I I I R R R R R R R T T T T"}},
      {"missing start date",
       [](MemoryFiles& f) {
         f.files["demo1.sum"] = replaced(f.files["demo1.sum"], "Started: 9412\n", "");
       },
       {},
       ExitStatus::kHalted,
       {"Start or end date is missing", "Run halted: no game record file written."}},
      {"player in two powers, no flag",
       [](MemoryFiles& f) {
         // Turkey's line now opens with p1, as Austria's does, so one player holds two powers.
         f.files["demo1.sum"] = replaced(f.files["demo1.sum"], "p8  x8", "p1  x8");
       },
       {},
       ExitStatus::kHalted,
       {"Run halted: no game record file written."}},
      {"no judge and input ends",
       [](MemoryFiles& f) {
         // The judge has to be asked for, but the case scripts no answer, which gives kNoAnswer
         // and not kError.
         f.files["demo1.sum"] = replaced(f.files["demo1.sum"], "ustr@", "nobody@");
       },
       {},
       ExitStatus::kNoAnswer,
       {"No answer: standard input ended"}},
      {"no judge and judge.h lists none",
       [](MemoryFiles& f) {
         f.files["demo1.sum"] = replaced(f.files["demo1.sum"], "ustr@", "nobody@");
         // Only the end record is left. The scripted answer USTR makes sure that the run fails for
         // want of judges and not for want of an answer.
         f.files["judge.h"] = "ZZZZ,end\r\n";
       },
       {"USTR"},
       ExitStatus::kError,
       {"judge.h lists no judges"}},
  };
  for (const auto& c : cases) {
    MemoryFiles files = demoFolder();
    files.files["demo1.gam"] = old;
    c.change(files);
    const Ran ran = runTool(files, "DEMO1", c.answers);
    EXPECT_EQ(ran.status, c.status) << c.what << "\n" << ran.screen;
    std::string tail;
    for (const std::string& line : c.lastLines) tail += line + "\n";
    // Stops the test before the subtraction below could wrap round on a screen shorter than the
    // expected text.
    ASSERT_GE(ran.screen.size(), tail.size()) << c.what;
    EXPECT_EQ(ran.screen.substr(ran.screen.size() - tail.size()), tail) << c.what;
    // Each message starts on a row of its own.
    EXPECT_EQ(ran.screen[ran.screen.size() - tail.size() - 1], '\n') << c.what;
    EXPECT_EQ(files.files["demo1.gam"], old) << c.what;
    EXPECT_EQ(recordFiles(files), std::vector<std::string>{"demo1.gam"}) << c.what;
  }
}

// Standard error's last line says what became of the record; a dry run shows
// the same screen and writes nothing.
// The names of a letter-case clash show their control bytes on standard error.
TEST(Run, CaseClashNoteShowsControlBytes) {
  // The run asks for DE\x1bMO.sum, which matches neither file exactly, so both count in the clash.
  // In the literal, the hex escape ends at the m, which is no hex digit.
  MemoryFiles files = demoFolder("de\x1bmo.sum");
  files.files["DE\x1bMO.SUM"] = kDemoSummary;
  const Ran ran = runTool(files, "DE\x1bMO");
  ASSERT_EQ(ran.status, ExitStatus::kWritten);
  EXPECT_EQ(ran.report.front(),
            "warning: DE\\x1BMO.sum matches 2 files that differ only in letter case "
            "(DE\\x1BMO.SUM, de\\x1Bmo.sum); used DE\\x1BMO.SUM");
  EXPECT_EQ(ran.report.back(), "wrote DE\\x1BMO.gam (80 lines)");
}

// The line says what the new record replaced, and where that was kept.
TEST(Run, ReportsWhatBecameOfTheRecord) {
  using Kind = BackupRule::Kind;
  const std::string record = demoRecordFile();
  const std::string changedLine = record.substr(0, record.find("DRAW:")) + "changed\r\n" +
                                  record.substr(record.find('\n', record.find("DRAW:")) + 1);
  std::string first78 = record;
  // Each turn drops the last line: the search starts just before the final LF, finds the one that
  // ends the line above, and cuts right after it. Two turns take 80 lines to 78.
  for (int i = 0; i < 2; ++i) first78.resize(first78.rfind('\n', first78.size() - 2) + 1);
  const struct {
    // No value means that there is no earlier record; an empty string is a record that exists and
    // has 0 lines.
    std::optional<std::string> earlier;
    bool dryRun;
    Kind backup;
    const char* line;
    std::vector<std::string> files;  // the .gam files and backups afterwards
  } cases[] = {
      {std::nullopt, false, Kind::kNone, "wrote demo1.gam (80 lines)", {"demo1.gam"}},
      {"old record\r\n",
       false,
       Kind::kNone,
       "wrote demo1.gam (80 lines), replacing the earlier record (which had 1 line)",
       {"demo1.gam", "demo1.gam.~2~"}},
      {record,
       false,
       Kind::kNone,
       "wrote demo1.gam (80 lines), replacing the earlier record "
       "(identical)",
       {"demo1.gam", "demo1.gam.~2~"}},
      {changedLine,
       false,
       Kind::kNone,
       "wrote demo1.gam (80 lines), replacing the earlier record (it differed from line 29 on)",
       {"demo1.gam", "demo1.gam.~2~"}},
      {first78,
       false,
       Kind::kNone,
       "wrote demo1.gam (80 lines), replacing the earlier record (which had 78 lines)",
       {"demo1.gam", "demo1.gam.~2~"}},
      {"old",
       false,
       Kind::kNone,
       "wrote demo1.gam (80 lines), replacing the earlier record (which had 1 line)",
       {"demo1.gam", "demo1.gam.~2~"}},
      {"",
       false,
       Kind::kNumbered,
       "wrote demo1.gam (80 lines), replacing the earlier record (which had 0 lines), backup in "
       "demo1.gam.~3~",
       {"demo1.gam", "demo1.gam.~2~", "demo1.gam.~3~"}},
      {record,
       false,
       Kind::kSimple,
       "wrote demo1.gam (80 lines), replacing the earlier record (identical), backup in "
       "demo1.gam~",
       {"demo1.gam", "demo1.gam.~2~", "demo1.gam~"}},
      // No earlier record: nothing to keep.
      {std::nullopt, false, Kind::kNumbered, "wrote demo1.gam (80 lines)", {"demo1.gam"}},
      {std::nullopt, true, Kind::kNone, "dry run: would have written demo1.gam (80 lines)", {}},
      // A dry run tells what it would have replaced, and keeps nothing.
      {record,
       true,
       Kind::kNumbered,
       "dry run: would have written demo1.gam (80 lines), replacing the earlier record "
       "(identical)",
       {"demo1.gam", "demo1.gam.~2~"}},
  };
  for (const auto& c : cases) {
    MemoryFiles files = demoFolder();
    if (c.earlier) {
      files.files["demo1.gam"] = *c.earlier;
      // An older numbered backup makes the next number 3, and has to survive the other rules too.
      files.files["demo1.gam.~2~"] = "an older backup";
    }
    const Ran ran = runTool(files, "DEMO1", {}, c.dryRun, {c.backup, "~"});
    EXPECT_EQ(ran.status, ExitStatus::kWritten) << c.line;
    EXPECT_EQ(ran.screen, std::string("\n ") + kDemoTranscript + "DEMO1\n") << c.line;
    EXPECT_EQ(ran.report, std::vector<std::string>{c.line});
    // The names are gathered before the map is indexed below, because indexing adds an entry for a
    // name that is absent, as demo1.gam is after a dry run with no earlier record.
    std::vector<std::string> names;
    for (const auto& entry : files.files)
      if (entry.first.starts_with("demo1.gam")) names.push_back(entry.first);
    EXPECT_EQ(names, c.files) << c.line;
    EXPECT_EQ(files.files["demo1.gam"], c.dryRun ? c.earlier.value_or("") : record) << c.line;
    const std::string backup = c.files.empty() ? "" : c.files.back();
    // The last name listed is a new backup only if it is neither the record nor the older ~2~.
    // That leaves demo1.gam.~3~ and demo1.gam~, which have to hold the earlier record's bytes.
    if (c.earlier && backup != "demo1.gam" && backup != "demo1.gam.~2~") {
      EXPECT_EQ(files.files[backup], *c.earlier) << c.line;
    }
  }
}

// Hints come first and the line on the ending last. The folder holds no record at the start, so
// one found afterwards would have been written by the failed run.
TEST(Run, ReportsWhyNoRecordWasWritten) {
  const struct {
    const char* tail;
    std::vector<std::string> answers;
    std::function<void(MemoryFiles&)> change;
    std::vector<std::string> report;
  } cases[] = {
      {"GUNBOT",
       {},
       [](MemoryFiles& f) { f.files.erase("demo1.sum"); },
       {"no file in /games is named GUNBOT.sum in any letter case", "no file there ends in .sum",
        "no record written: an error ended the run"}},
      {"DEMO",
       {},
       [](MemoryFiles&) {},
       {"no file in /games is named DEMO.sum in any letter case",
        "summaries there with a close name: demo1.sum",
        "no record written: an error ended the run"}},
      {"DEMO1",
       {},
       [](MemoryFiles& f) { f.files.erase("variant.h"); },
       {"variant.h is not in /games: it is the list of variants (code, an unused field, display "
        "name per record; ended by zz999Z)",
        "the examples/ folder of gamrec's source holds a variant.h to start from",
        "no record written: an error ended the run"}},
      {"DEMO1",
       {},
       [](MemoryFiles& f) {
         // A halt gives its reason on the screen only, so standard error has just the one line.
         f.files["demo1.sum"] = replaced(f.files["demo1.sum"], "Started: 9412\n", "");
       },
       {"no record written: the run was halted"}},
      {"", {}, [](MemoryFiles&) {}, {"no record written: standard input ended at a question"}},
  };
  for (const auto& c : cases) {
    MemoryFiles files = demoFolder();
    c.change(files);
    const Ran ran = runTool(files, c.tail, c.answers);
    EXPECT_NE(ran.status, ExitStatus::kWritten) << c.tail;
    // The whole list is compared, so an extra hint or a changed order fails as well.
    EXPECT_EQ(ran.report, c.report) << c.tail;
    EXPECT_TRUE(recordFiles(files).empty()) << c.tail;
  }
}

// The answer is filed as typed; only standard error can say that a letter in it
// names no power. Case variants of a file's name are told there too.
TEST(Run, WarnsOfWhatTheRecordCannotShow) {
  MemoryFiles files = demoFolder(
      "demo1.sum",
      replaced(kDemoSummary, "The game was declared a draw between Austria and England.\n", ""));
  // A second file with the same text under another letter case sets off the clash note; the run
  // uses Demo1.SUM and names the record Demo1.gam after it.
  files.files["Demo1.SUM"] = files.files["demo1.sum"];
  // Without the sentence on the draw the run asks for the participants. A and E are initials of
  // powers in this game; Q and X are not, yet the record keeps all four.
  const Ran ran = runTool(files, "DEMO1", {"aqex"});
  EXPECT_EQ(ran.status, ExitStatus::kWritten) << ran.screen;
  EXPECT_EQ(ran.record.result, "AQEX");
  EXPECT_NE(ran.screen.find("\nAQEX draw in F1902\n"), std::string::npos) << ran.screen;
  // The clash note leads because run() puts the files' notes ahead of the rest. It appears once,
  // though a run opens the summary twice.
  EXPECT_EQ(ran.report,
            (std::vector<std::string>{
                "warning: DEMO1.sum matches 2 files that differ only in letter case (Demo1.SUM, "
                "demo1.sum); used Demo1.SUM",
                "warning: participants AQEX: no power of this game has the initials Q X (its "
                "powers: A E F G I R T); filed as given",
                "wrote Demo1.gam (80 lines)"}));
}

}  // namespace
}  // namespace gamrec
