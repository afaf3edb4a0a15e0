// Console input: one line at a time from standard input (or a script in tests).
#pragma once

#include <istream>
#include <optional>
#include <string>

namespace gamrec {

class Console {
 public:
  virtual ~Console() = default;
  // The next line without its line end (LF, CR LF, or a CR that is the last
  // byte of the input) and without any code 0; nothing when input has ended
  // (at a terminal: for this question).
  virtual std::optional<std::string> readLine() = 0;
  // True when nobody sees the answer being typed (input is not a terminal), so
  // the tool echoes it to the screen itself.
  virtual bool needsEcho() const = 0;
};

// Lines from a stream: standard input, or a scripted answer file in tests.
// With `controlZEnds`, for a console whose operator ends the input with a
// line of Control-Z alone (as on Windows), such a line is the end of the
// input; elsewhere a Control-Z is a byte of the answer like any other.
class StreamConsole : public Console {
 public:
  StreamConsole(std::istream& in, bool needsEcho, bool controlZEnds = false)
      : in_(in), needsEcho_(needsEcho), controlZEnds_(controlZEnds) {}
  std::optional<std::string> readLine() override;
  bool needsEcho() const override { return needsEcho_; }

 private:
  std::istream& in_;
  bool needsEcho_;
  bool controlZEnds_;
};

}  // namespace gamrec
