// Files by any path, for reading mail wherever the user keeps it: what stands
// at a path, a file opened as a stream of bytes with its size, and a folder's
// entries with their kinds. Nothing here writes. One file per system holds
// DiskPaths (paths_posix.cpp, paths_win32.cpp); tests use MemoryPaths
// (paths_fake.h).
#pragma once

#include <cstdint>
#include <istream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gamrec {

enum class EntryKind {
  kMissing,  // nothing stands there, or it cannot be looked at
  kFile,     // a regular file
  kFolder,
  kOther,  // a device, a pipe, a socket
};

// What stands at a path, a symbolic link followed. `problem` is the system's
// reason when the kind is kMissing ("No such file or directory"), else "".
struct PathFacts {
  EntryKind kind = EntryKind::kMissing;
  std::uint64_t size = 0;      // of a file, in bytes
  std::int64_t writtenAt = 0;  // a file's time of writing, seconds since 1970-01-01 UTC
  std::string problem;
};

// A file opened for reading: its bytes from the start, through a seekable
// stream, and its size when it was opened. `bytes` is null when it could not
// be opened, and `problem` says why.
struct OpenedFile {
  std::unique_ptr<std::istream> bytes;
  std::uint64_t size = 0;
  std::string problem;
};

// One entry of a folder, by its name in the folder.
struct FolderEntry {
  std::string name;
  EntryKind kind = EntryKind::kOther;
};

// A folder's entries, "." and ".." left out, in no particular order; when it
// cannot be listed, none, and `problem` says why.
struct FolderListing {
  std::vector<FolderEntry> entries;
  std::string problem;
};

class Paths {
 public:
  virtual ~Paths() = default;
  virtual PathFacts facts(const std::string& path) = 0;
  virtual OpenedFile open(const std::string& path) = 0;
  virtual FolderListing list(const std::string& path) = 0;
};

// The path of the entry `name` of the folder `folder`, as the system writes it.
std::string pathInFolder(std::string_view folder, std::string_view name);

// The files of the system.
class DiskPaths : public Paths {
 public:
  PathFacts facts(const std::string& path) override;
  OpenedFile open(const std::string& path) override;
  FolderListing list(const std::string& path) override;
};

}  // namespace gamrec
