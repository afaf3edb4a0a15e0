// The files of a run, all in one folder, looked up by name without regard to
// the case of the letters a-z: an exact match wins, otherwise the first match in
// byte order of the names.
#pragma once

#include <cstdint>
#include <filesystem>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_operations.h"

namespace gamrec {

// A name that found several files that differ only in letter case: the name
// asked for, those files in byte order, and the one taken.
struct CaseClash {
  std::string name;
  std::vector<std::string> files;
  std::string used;
  bool operator==(const CaseClash&) const = default;
};

// A file opened for reading: its bytes from the start, in a stream that can
// seek, and its size when it was opened.
struct ByteStream {
  std::unique_ptr<std::istream> bytes;
  std::uint64_t size = 0;
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // The names of the regular files in the folder that begin with `beginning`
  // without regard to the case of a-z (all of them for ""), in no particular
  // order. A folder of many files is listed without holding every name.
  virtual std::vector<std::string> names(std::string_view beginning = {}) = 0;
  // The folder as the user knows it: its absolute path.
  virtual std::string folderPath() = 0;
  // The name on disk of the file that `name` finds, if any. When several files
  // match it in different letter case, caseClashes() says which one was taken.
  std::optional<std::string> lookup(const std::string& name);
  // Opens the file that `name` finds; none when there is none. A file that
  // exists but cannot be read ends the run with a message.
  virtual std::optional<ByteStream> open(const std::string& name) = 0;
  // What tells one state of the file `name` finds from another, "" when that
  // cannot be told (as for a file written in the last moments, which a change
  // could leave with the same stamp): a file that shows the same stamp twice
  // did not change in between.
  virtual std::string stamp(const std::string& name) = 0;
  // The bytes of the file `diskName` (its name on disk) as they stand, none
  // when it cannot be read.
  virtual std::optional<std::string> contents(const std::string& diskName) = 0;
  // Replaces (or creates) the file `diskName` with `content` as one step: a
  // failure leaves any earlier file of that name as it was and ends the run with
  // "Cannot write <file>: <reason>", naming the file that could not be written.
  // With a `backupName`, the file replaced is kept under that name (replacing
  // any file that has it) before it is replaced, so that at every moment the
  // folder holds it under one of the two names.
  virtual void replace(const std::string& diskName, std::string_view content,
                       const std::string& backupName) = 0;

  // The clashes the lookups met, in the order met, each once.
  const std::vector<CaseClash>& caseClashes() const { return clashes_; }

 private:
  std::vector<CaseClash> clashes_;
};

// The name with the letters A-Z made lower case, as names are compared; other
// bytes stay.
std::string foldCase(std::string_view name);
// Whether `name` begins with `beginning` when a-z and A-Z are not told apart.
bool beginsFolded(std::string_view name, std::string_view beginning);

// Chooses among candidate names the one that `name` finds.
std::optional<std::string> matchName(const std::string& name,
                                     const std::vector<std::string>& candidates);

// The files of a folder on the disk (the working directory unless told
// otherwise), written through `operations`.
class DiskFiles : public FileSystem {
 public:
  explicit DiskFiles(std::string folder = ".", FileOperations& operations = systemFileOperations());
  std::vector<std::string> names(std::string_view beginning = {}) override;
  std::string folderPath() override;
  std::optional<ByteStream> open(const std::string& name) override;
  std::string stamp(const std::string& name) override;
  std::optional<std::string> contents(const std::string& diskName) override;
  // The new file is written under a name no one can guess, beside the old,
  // and on the disk before it takes the old one's name; the folder follows.
  void replace(const std::string& diskName, std::string_view content,
               const std::string& backupName) override;

  // The system's own operations, drawing names at random.
  static FileOperations& systemFileOperations();

 private:
  std::string temporaryName(const std::string& forName);
  // Makes a new name in the folder with `make`, trying temporary names for
  // `forName` until one is not there already; gives its error, and the name
  // last tried in `path`.
  template <typename Make>
  std::error_code atFreshName(const std::string& forName, std::filesystem::path& path, Make make);
  // A new file in the folder, under a temporary name for `forName`, that holds
  // `content` on the disk; `like` as FileOperations::createNewFile.
  std::filesystem::path makeNewFile(const std::string& forName, std::string_view content,
                                    const std::filesystem::path* like);
  // The record `diskName` under a temporary name for `backupName` too.
  std::filesystem::path makeBackup(const std::string& diskName, const std::string& backupName);

  std::string folder_;
  FileOperations& operations_;
};

}  // namespace gamrec
