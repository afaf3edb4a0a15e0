#include "driver/run.h"

#include <sstream>

#include "outcome/chart.h"
#include "outcome/draw_questions.h"
#include "outcome/outcome.h"
#include "outcome/roster.h"
#include "output/game_file.h"
#include "output/review.h"
#include "summary/first_pass.h"
#include "textio/printer.h"
#include "textio/readers.h"
#include "textio/text.h"
#include "varparm/reference_files.h"
#include "varparm/variant_params.h"

namespace gamrec {

namespace {

std::unique_ptr<InputFile> openSummary(FileSystem& files, const std::string& name) {
  std::unique_ptr<InputFile> summary = files.open(name);
  if (!summary) throw RunEnd::error({"File not found: " + name});
  return summary;
}

// The record file replaces one of the game's name in any case; a new one takes
// the summary's name as found on disk.
std::string recordFileName(FileSystem& files, const std::string& gameName,
                           const std::string& summaryName) {
  if (std::optional<std::string> existing = files.lookup(gameName + ".gam")) return *existing;
  std::string base = files.lookup(summaryName).value_or(summaryName);
  return left(base, static_cast<long>(base.size()) - 4) + ".gam";
}

void runPhases(Platform& io, GameRecord& record) {
  Screen& screen = io.screen;
  screen.clearHome();

  // Start-up: the game's name and its summary file.
  record.gameName =
      gameNameFrom(io.tail.empty() ? askField(screen, io.console, "Game :") : io.tail);
  const std::string summaryName = record.gameName + ".sum";
  std::unique_ptr<InputFile> summary = openSummary(io.files, summaryName);
  const std::string firstStamp = io.files.stamp(summaryName);
  setStartValues(record);

  // First pass: header facts, variant, dates and result. On its way it notes the
  // stretches of lines that the second pass can jump over.
  PlainLines plainLines = linesBeforeTheChart();
  runFirstPass(record, screen, *summary, &plainLines);
  summary.reset();
  finishHeaderFacts(record);

  // Reference data and the variant's parameters.
  loadVariantList(record, io.files);
  setVariantParameters(record);
  if (record.variantCode.empty())
    Printer(screen).line({"Warning:  variant not recognised, standard parameters used"});

  // Between the passes: the result and the operator's answers.
  resolveResult(record, screen);
  summary = openSummary(io.files, summaryName);
  askDrawQuestions(record, screen, io.console);

  // Second pass: roster, centre chart and outcomes.
  // The notes hold only for the file as the first pass read it.
  const bool unchanged = !firstStamp.empty() && io.files.stamp(summaryName) == firstStamp;
  readRoster(record, screen, *summary, unchanged ? &plainLines : nullptr);
  readCentreChart(record, screen, *summary);
  buildResultSentence(record);

  // Review, then the game record file.
  reviewGame(record, screen, io.console, io.files);
  std::ostringstream content;
  writeGameRecord(record, content);
  io.files.replace(recordFileName(io.files, record.gameName, summaryName), content.str());
}

}  // namespace

ExitStatus run(Platform& platform, GameRecord& record) {
  try {
    runPhases(platform, record);
    return ExitStatus::kWritten;
  } catch (const RunEnd& end) {
    platform.screen.freshRow();
    Printer out(platform.screen);
    for (const std::string& line : end.lines()) out.line({line});
    return end.status();
  }
}

ExitStatus run(Platform& platform) {
  GameRecord record;
  return run(platform, record);
}

std::string commandTail(int argc, const char* const argv[]) {
  std::string tail;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) tail += ' ';
    tail += argv[i];
  }
  return upper(trimLeft(tail));
}

std::string gameNameFrom(std::string text) {
  if (lower(right(text, 4)) == ".sum") text.resize(text.size() - 4);
  return left(text, 8);
}

}  // namespace gamrec
