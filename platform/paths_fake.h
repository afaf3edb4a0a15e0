// Files by any path held in memory, for the tests and fuzzing of what reads
// mail: a file is its bytes and time of writing, a folder is the prefix of the
// paths of the files in it (pathInFolder joins them).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "platform/paths.h"

namespace gamrec {

class MemoryPaths : public Paths {
 public:
  struct File {
    std::string bytes;
    std::int64_t writtenAt = 0;
    // Bytes that another program appends once the file has been opened: the
    // stream delivers them after `bytes`, the size at opening leaves them out.
    std::string arriving;
  };
  std::map<std::string, File> files;
  std::set<std::string> folders;  // also those that hold no file
  // Called when a file is opened, before its bytes are taken: a test moves
  // or changes files here, as another program would while mail is read.
  std::function<void(const std::string& path)> onOpen;

  void add(const std::string& path, std::string bytes, std::int64_t writtenAt = 0) {
    files[path] = {std::move(bytes), writtenAt, {}};
  }
  void addFolder(const std::string& path) { folders.insert(path); }

  PathFacts facts(const std::string& path) override {
    PathFacts facts;
    if (const auto found = files.find(path); found != files.end()) {
      facts.kind = EntryKind::kFile;
      facts.size = found->second.bytes.size();
      facts.writtenAt = found->second.writtenAt;
    } else if (folders.count(path) != 0) {
      facts.kind = EntryKind::kFolder;
    } else {
      facts.problem = "No such file or directory";
    }
    return facts;
  }
  OpenedFile open(const std::string& path) override {
    if (onOpen) onOpen(path);
    OpenedFile opened;
    const auto found = files.find(path);
    if (found == files.end()) {
      opened.problem = folders.count(path) ? "Is a directory" : "No such file or directory";
      return opened;
    }
    opened.size = found->second.bytes.size();
    opened.bytes =
        std::make_unique<std::istringstream>(found->second.bytes + found->second.arriving);
    return opened;
  }
  FolderListing list(const std::string& path) override {
    FolderListing listing;
    if (folders.count(path) == 0) {
      listing.problem = files.count(path) ? "Not a directory" : "No such file or directory";
      return listing;
    }
    const std::string prefix = pathInFolder(path, "x");
    const std::string start = prefix.substr(0, prefix.size() - 1);
    for (const auto& [name, file] : files)
      if (isEntry(name, start))
        listing.entries.push_back({name.substr(start.size()), EntryKind::kFile});
    for (const std::string& name : folders)
      if (isEntry(name, start))
        listing.entries.push_back({name.substr(start.size()), EntryKind::kFolder});
    return listing;
  }

 private:
  static bool isEntry(const std::string& name, const std::string& start) {
    return name.size() > start.size() && name.compare(0, start.size(), start) == 0 &&
           name.find_first_of("/\\", start.size()) == std::string::npos;
  }
};

}  // namespace gamrec
