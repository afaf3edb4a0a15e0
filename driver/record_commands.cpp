/*
 * Serves the two commands that read record files back: a check of many files and a print of one as
 * JSON. Both go through readRecordFile, which keeps apart a file that cannot be read (no reading,
 * only a reason) and a file that was read but has findings or a fault. Findings and faults become
 * text in findingLine, with the path already escaped by the caller.
 */
#include "driver/record_commands.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/names.h"
#include "recordfile/json.h"
#include "recordfile/reader.h"
#include "textio/text.h"

namespace gamrec {

namespace {

// The record in the file at `path`, read a piece at a time, or the reason
// the file cannot be read.
std::optional<RecordReading> readRecordFile(const std::string& path, RecordKeeping keeping,
                                            std::string& reason) {
  const std::filesystem::path file = pathOf(path);
  std::error_code ec;
  // Some systems let a directory be opened as a stream and fail only at the first read, so it is
  // turned away here with its own reason. With the error code the test does not throw: a path that
  // does not exist gives false and goes on to the open below.
  if (std::filesystem::is_directory(file, ec)) {
    reason = std::strerror(EISDIR);
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    reason = std::strerror(errno);
    return std::nullopt;
  }
  RecordReading reading = readGameRecord(in, keeping);
  // Running into the end of the file sets other stream flags, so only bad() tells a device error
  // from an ordinary end.
  if (in.bad()) {
    reason = std::strerror(errno);
    return std::nullopt;
  }
  return reading;
}

// What a record file `shownPath` (as visibleBytes shows it) has at line
// `line`, that `count` lines in a row have.
std::string findingLine(const std::string& shownPath, long line, const std::string& text,
                        long count = 1) {
  std::string shown = shownPath + ":" + std::to_string(line) + ": " + text;
  if (count > 1) shown += " (" + std::to_string(count) + " lines)";
  return shown;
}

std::string lines(long n) { return std::to_string(n) + (n == 1 ? " line" : " lines"); }

}  // namespace

int checkRecordFiles(const std::vector<std::string>& paths, std::ostream& out, std::ostream& err) {
  int status = 0;
  for (const std::string& path : paths) {
    const std::string shownPath = visibleBytes(path);
    std::string reason;
    const std::optional<RecordReading> reading =
        readRecordFile(path, RecordKeeping::kLayoutOnly, reason);
    if (!reading) {
      err << "gamrec: cannot read " << shownPath << ": " << reason << "\n";
      status = 1;
      continue;
    }
    for (const RecordFinding& f : reading->findings)
      out << findingLine(shownPath, f.line, f.text, f.count) << "\n";
    // A fault takes the place of the verdict, so the count of findings is summed up only where the
    // layout held to the end.
    if (reading->fault) {
      out << findingLine(shownPath, reading->fault->line, reading->fault->text) << "\n";
    } else if (!reading->findings.empty()) {
      const size_t n = reading->findings.size();
      out << shownPath << ": lines count right (" << lines(reading->lineCount) << "), " << n
          << (n == 1 ? " finding" : " findings") << "\n";
    } else {
      out << shownPath << ": sound (" << lines(reading->lineCount) << ")\n";
    }
    if (!reading->sound()) status = 1;
  }
  return status;
}

int printRecordJson(const std::string& path, std::ostream& out, std::ostream& err) {
  const std::string shownPath = visibleBytes(path);
  std::string reason;
  const std::optional<RecordReading> reading =
      readRecordFile(path, RecordKeeping::kWholeRecord, reason);
  if (!reading) {
    err << "gamrec: cannot read " << shownPath << ": " << reason << "\n";
    return 1;
  }
  // Findings alone do not hold back the JSON or change the status; only a fault does.
  for (const RecordFinding& f : reading->findings)
    err << "gamrec: " << findingLine(shownPath, f.line, f.text, f.count) << "\n";
  if (reading->fault) {
    err << "gamrec: " << findingLine(shownPath, reading->fault->line, reading->fault->text) << "\n";
    return 1;
  }
  out << recordJson(reading->record);
  return 0;
}

}  // namespace gamrec
