#include "driver/run.h"

#include <algorithm>
#include <sstream>

#include "driver/summary_lookup.h"
#include "outcome/chart.h"
#include "outcome/draw_questions.h"
#include "outcome/outcome.h"
#include "outcome/roster.h"
#include "reader/readers.h"
#include "recordfile/writer.h"
#include "review/review.h"
#include "summary/first_pass.h"
#include "textio/printer.h"
#include "textio/prompt.h"
#include "textio/text.h"
#include "varparm/reference_files.h"
#include "varparm/variant_params.h"

namespace gamrec {

namespace {

// `given` is the name as typed, for the hints when the summary is not found.
std::unique_ptr<InputFile> openSummary(FileSystem& files, const std::string& name,
                                       const std::string& given, const ReadOptions& reading,
                                       RunReport& report) {
  std::unique_ptr<InputFile> summary = openInputFile(files, name, reading);
  if (!summary) {
    report.summaryMissing = true;
    RunEnd end = RunEnd::error({"File not found: " + name});
    for (std::string& note : missingSummaryNotes(files.folderPath(), files.names(), given))
      end.withNote(std::move(note));
    throw end;
  }
  return summary;
}

// A warning when the participants hold a letter that is no power's initial:
// the record files the answer as given, so only this can tell.
void noteUnknownInitials(const GameRecord& record, RunReport& report) {
  const std::string unknown = initialsNoPowerHas(record);
  if (unknown.empty()) return;
  std::string letters, initials;
  for (char c : unknown) letters += std::string(" ") + c;
  for (long p = 1; p <= record.powerCount; ++p) initials += " " + record.powerInitial.at(p);
  report.notes.push_back("warning: participants " + visibleBytes(record.result) +
                         ": no power of this game has the initial" +
                         (unknown.size() > 1 ? "s" : "") + visibleBytes(letters) +
                         " (its powers:" + visibleBytes(initials) + "); filed as given");
}

std::string caseClashNote(const CaseClash& clash) {
  std::string note = "warning: " + visibleBytes(clash.name) + " matches " +
                     std::to_string(clash.files.size()) +
                     " files that differ only in letter case (";
  for (const std::string& file : clash.files)
    note += (&file == &clash.files.front() ? "" : ", ") + visibleBytes(file);
  return note + "); used " + visibleBytes(clash.used);
}

// Lines end in a line feed; a last line without one counts too.
long lineCount(std::string_view text) {
  const auto ends = std::count(text.begin(), text.end(), '\n');
  return static_cast<long>(ends) + (text.empty() || text.ends_with('\n') ? 0 : 1);
}

// The first line (from 1) where the texts differ; 0 when they do not.
long firstDifferentLine(std::string_view a, std::string_view b) {
  if (a == b) return 0;
  const auto differ = std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first;
  return static_cast<long>(std::count(a.begin(), differ, '\n')) + 1;
}

// The record file replaces one of the game's name in any case; a new one takes
// the summary's name as found on disk.
std::string recordFileName(FileSystem& files, const std::optional<std::string>& earlier,
                           const std::string& summaryName) {
  if (earlier) return *earlier;
  std::string base = files.lookup(summaryName).value_or(summaryName);
  return left(base, static_cast<long>(base.size()) - 4) + ".gam";
}

void runPhases(Platform& io, GameRecord& record, RunReport& report) {
  Screen& screen = io.screen;
  screen.clearHome();

  // Start-up: the game's name and its summary file.
  const std::string given = io.tail.empty() ? askField(screen, io.console, "Game :") : io.tail;
  record.gameName = gameNameFrom(given);
  const std::string summaryName = record.gameName + ".sum";
  // The second pass looks for the roster's heading and then for a few words
  // at the start of lines; the first reading learns where they stand.
  SummaryFile summary(openSummary(io.files, summaryName, given, io.reading, report), io.files,
                      summaryName, linesBeforeTheChart(), rosterHeading());
  setStartValues(record);

  // First pass: header facts, variant, dates and result.
  runFirstPass(record, screen, summary);
  finishHeaderFacts(record);

  // Reference data and the variant's parameters.
  setVariantParameters(record, loadVariantList(io.files, io.reading));
  if (record.variantCode.empty())
    Printer(screen).line({"Warning:  variant not recognised, standard parameters used"});

  // Between the passes: the result and the operator's answers.
  resolveResult(record, screen);
  summary.reopen(openSummary(io.files, summaryName, given, io.reading, report));
  askDrawQuestions(record, screen, io.console);
  // Where the summary names the judge, no question comes after these.
  if (!record.judgeCode.empty()) report.questionsDone = true;

  // Second pass: roster, centre chart and outcomes.
  readRoster(record, screen, summary);
  noteUnknownInitials(record, report);
  readCentreChart(record, screen, summary);
  buildResultSentence(record);

  // Review, then the game record file.
  completeRecord(record);
  const JudgeChoice judge = chooseJudge(record, screen, io.console, io.files, io.reading);
  report.questionsDone = true;
  showJudgeAndSettings(record, judge, screen);
  record.judgeCode = judge.code;
  std::ostringstream out;
  writeGameRecord(record, out);
  const std::string content = out.str();
  const std::optional<std::string> earlier = io.files.lookup(record.gameName + ".gam");
  const std::string recordFile = recordFileName(io.files, earlier, summaryName);
  if (earlier) {
    if (const std::optional<std::string> old = io.files.contents(*earlier)) {
      report.earlierLines = lineCount(*old);
      report.firstDifferentLine = firstDifferentLine(*old, content);
    }
  }
  // The folder is listed for a backup's number only when one is kept.
  const bool keepsBackup = earlier && !io.dryRun && io.backup.kind != BackupRule::Kind::kNone;
  const std::string backup =
      keepsBackup ? backupName(recordFile, io.backup, io.files.names(recordFile)) : "";
  if (!io.dryRun) io.files.replace(recordFile, content, backup);
  report.recordFile = recordFile;
  report.recordLines = lineCount(content);
  report.replacedEarlier = earlier.has_value();
  report.backupFile = backup;
}

// What the earlier record was beside the new: " (identical)" and the like, ""
// when it could not be read.
std::string earlierRecordNote(const RunReport& report) {
  if (!report.earlierLines) return "";
  if (report.firstDifferentLine == 0) return " (identical)";
  if (*report.earlierLines == report.recordLines)
    return " (it differed from line " + std::to_string(report.firstDifferentLine) + " on)";
  return " (which had " + std::to_string(*report.earlierLines) +
         (*report.earlierLines == 1 ? " line)" : " lines)");
}

}  // namespace

RunReport run(Platform& platform, GameRecord& record) {
  RunReport report;
  report.dryRun = platform.dryRun;
  try {
    runPhases(platform, record, report);
  } catch (const RunEnd& end) {
    platform.screen.freshRow();
    Printer out(platform.screen);
    for (const std::string& line : end.lines()) out.line({line});
    report.status = end.status();
    report.recordFile.clear();
    report.notes.insert(report.notes.end(), end.notes().begin(), end.notes().end());
  }
  // The files' notes come first: they were met first.
  std::vector<std::string> clashes;
  for (const CaseClash& clash : platform.files.caseClashes())
    clashes.push_back(caseClashNote(clash));
  report.notes.insert(report.notes.begin(), clashes.begin(), clashes.end());
  return report;
}

RunReport run(Platform& platform) {
  GameRecord record;
  return run(platform, record);
}

std::vector<std::string> reportLines(const RunReport& report) {
  std::vector<std::string> lines = report.notes;
  switch (report.status) {
    case ExitStatus::kWritten: {
      std::string line = (report.dryRun ? "dry run: would have written " : "wrote ") +
                         visibleBytes(report.recordFile) + " (" +
                         std::to_string(report.recordLines) + " lines)";
      if (report.replacedEarlier)
        line += ", replacing the earlier record" + earlierRecordNote(report);
      if (!report.backupFile.empty()) line += ", backup in " + visibleBytes(report.backupFile);
      lines.push_back(line);
      break;
    }
    case ExitStatus::kError:
      lines.push_back("no record written: an error ended the run");
      break;
    case ExitStatus::kHalted:
      lines.push_back("no record written: the run was halted");
      break;
    case ExitStatus::kNoAnswer:
      lines.push_back("no record written: standard input ended at a question");
      break;
  }
  return lines;
}

}  // namespace gamrec
