// The files of a run, all in one folder, looked up by name without regard to
// the case of the letters a-z: an exact match wins, otherwise the first match in
// byte order of the names.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input_file.h"

namespace gamrec {

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // The names of the regular files in the folder, in no particular order.
  virtual std::vector<std::string> names() = 0;
  // The folder as the user knows it: its absolute path.
  virtual std::string folderPath() = 0;
  // The name on disk of the file that `name` finds, if any. When several files
  // match it in different letter case, a note says which one was taken.
  std::optional<std::string> lookup(const std::string& name);
  // Opens the file that `name` finds; nullptr when there is none. A file that
  // exists but cannot be read ends the run with a message.
  virtual std::unique_ptr<InputFile> open(const std::string& name) = 0;
  // What tells one state of the file `name` finds from another, "" when that
  // cannot be told (as for a file written in the last moments, which a change
  // could leave with the same stamp): a file that shows the same stamp twice
  // did not change in between.
  virtual std::string stamp(const std::string& name) = 0;
  // Replaces (or creates) the file `diskName` with `content` as one step: a
  // failure leaves any earlier file of that name as it was and ends the run with
  // "Cannot write <diskName>: <reason>".
  virtual void replace(const std::string& diskName, std::string_view content) = 0;

  // What the lookups met that the user should know, one line each, each once.
  const std::vector<std::string>& notes() const { return notes_; }

 private:
  std::vector<std::string> notes_;
};

// Chooses among candidate names the one that `name` finds.
std::optional<std::string> matchName(const std::string& name,
                                     const std::vector<std::string>& candidates);

// The files of the working directory.
class DiskFiles : public FileSystem {
 public:
  explicit DiskFiles(std::string folder = ".") : folder_(std::move(folder)) {}
  std::vector<std::string> names() override;
  std::string folderPath() override;
  std::unique_ptr<InputFile> open(const std::string& name) override;
  std::string stamp(const std::string& name) override;
  void replace(const std::string& diskName, std::string_view content) override;

 private:
  std::string folder_;
};

}  // namespace gamrec
