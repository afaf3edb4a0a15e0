// The one way a run ends early: thrown where the problem is met, caught by the
// run, which shows the lines and returns the exit status and the notes.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace gamrec {

enum class ExitStatus { kWritten = 0, kError = 1, kHalted = 2, kNoAnswer = 3 };

class RunEnd {
 public:
  RunEnd(ExitStatus status, std::vector<std::string> lines)
      : status_(status), lines_(std::move(lines)) {}

  // An error that ends the run: "File not found: x.sum" and the like.
  static RunEnd error(std::vector<std::string> lines) {
    return RunEnd(ExitStatus::kError, std::move(lines));
  }
  // One of the halts: its own message lines (possibly none), then the notice.
  static RunEnd halt(std::vector<std::string> lines) {
    lines.push_back("Run halted: no game record file written.");
    return RunEnd(ExitStatus::kHalted, std::move(lines));
  }
  static RunEnd inputPastEnd(const std::string& file) {
    return error({"Input past end of file: " + file});
  }

  // Adds a line for standard error that helps the user past this end: what a
  // missing file is, where it was looked for, what comes close.
  RunEnd& withNote(std::string note) {
    notes_.push_back(std::move(note));
    return *this;
  }

  ExitStatus status() const { return status_; }
  const std::vector<std::string>& lines() const { return lines_; }
  const std::vector<std::string>& notes() const { return notes_; }

 private:
  ExitStatus status_;
  std::vector<std::string> lines_;
  std::vector<std::string> notes_;
};

}  // namespace gamrec
