/*
 * Loads game record files and reports on them in two ways: checking a list of files, or turning
 * one file into JSON. Both paths take the raw bytes, pass them to readGameRecord and work from the
 * reading it returns. Findings leave the fields usable, while a fault means the layout was lost at
 * that line.
 */
#include "output/record_commands.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "output/record_json.h"
#include "output/record_reader.h"
#include "platform/names.h"

namespace gamrec {

namespace {

// The whole file, or the reason it cannot be read.
std::optional<std::string> fileBytes(const std::string& path, std::string& reason) {
  const std::filesystem::path file = pathOf(path);
  std::error_code ec;
  // This overload does not throw, so a missing path falls through to the open below, which
  // supplies the reason.
  if (std::filesystem::is_directory(file, ec)) {
    reason = std::strerror(EISDIR);
    return std::nullopt;
  }
  // Binary mode keeps CR LF and control-Z as they stand, since the reader reports on both.
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    reason = std::strerror(errno);
    return std::nullopt;
  }
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) {
    reason = std::strerror(errno);
    return std::nullopt;
  }
  return std::move(bytes).str();
}

std::string findingLine(const std::string& path, const RecordFinding& finding) {
  std::string line = path + ":" + std::to_string(finding.line) + ": " + finding.text;
  if (finding.count > 1) line += " (" + std::to_string(finding.count) + " lines)";
  return line;
}

std::string lines(long n) { return std::to_string(n) + (n == 1 ? " line" : " lines"); }

}  // namespace

int checkRecordFiles(const std::vector<std::string>& paths, std::ostream& out, std::ostream& err) {
  int status = 0;
  for (const std::string& path : paths) {
    std::string reason;
    const std::optional<std::string> bytes = fileBytes(path, reason);
    if (!bytes) {
      err << "gamrec: cannot read " << path << ": " << reason << "\n";
      status = 1;
      continue;
    }
    const RecordReading reading = readGameRecord(*bytes);
    for (const RecordFinding& finding : reading.findings) out << findingLine(path, finding) << "\n";
    if (reading.fault) {
      out << path << ":" << reading.fault->line << ": " << reading.fault->text << "\n";
    } else if (!reading.findings.empty()) {
      const size_t n = reading.findings.size();
      out << path << ": lines count right (" << lines(reading.lineCount) << "), " << n
          << (n == 1 ? " finding" : " findings") << "\n";
    } else {
      out << path << ": sound (" << lines(reading.lineCount) << ")\n";
    }
    // Findings alone also give status 1, and later files are still checked.
    if (!reading.sound()) status = 1;
  }
  return status;
}

int printRecordJson(const std::string& path, std::ostream& out, std::ostream& err) {
  std::string reason;
  const std::optional<std::string> bytes = fileBytes(path, reason);
  if (!bytes) {
    err << "gamrec: cannot read " << path << ": " << reason << "\n";
    return 1;
  }
  const RecordReading reading = readGameRecord(*bytes);
  for (const RecordFinding& finding : reading.findings)
    err << "gamrec: " << findingLine(path, finding) << "\n";
  // A fault prints no JSON at all, so out never gets a half-read record; findings alone still give
  // JSON and status 0.
  if (reading.fault) {
    err << "gamrec: " << path << ":" << reading.fault->line << ": " << reading.fault->text << "\n";
    return 1;
  }
  out << recordJson(reading.record);
  return 0;
}

}  // namespace gamrec
