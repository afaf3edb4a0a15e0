// What stands at a path, and a folder's entries, on a POSIX system.
#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "platform/paths.h"

namespace gamrec {

namespace {

// Expects a mode from stat, which follows links, so a link counts as what it leads to; devices,
// pipes and sockets become kOther.
EntryKind kindOf(mode_t mode) {
  if (S_ISREG(mode)) return EntryKind::kFile;
  if (S_ISDIR(mode)) return EntryKind::kFolder;
  return EntryKind::kOther;
}

}  // namespace

PathFacts DiskPaths::facts(const std::string& path) {
  PathFacts facts;
  struct stat st {};
  // Every failure, not just a missing name, leaves the kind at its default and tells the reason in
  // problem.
  if (::stat(path.c_str(), &st) != 0) {
    facts.problem = std::strerror(errno);
    return facts;
  }
  facts.kind = kindOf(st.st_mode);
  facts.size = facts.kind == EntryKind::kFile ? static_cast<std::uint64_t>(st.st_size) : 0;
  facts.writtenAt = static_cast<std::int64_t>(st.st_mtime);
  return facts;
}

FolderListing DiskPaths::list(const std::string& path) {
  FolderListing listing;
  DIR* folder = ::opendir(path.c_str());
  if (folder == nullptr) {
    listing.problem = std::strerror(errno);
    return listing;
  }
  for (;;) {
    // readdir returns null both at the end and on failure, and only errno tells them apart, so a
    // value left by the stat below must be cleared first.
    errno = 0;
    const dirent* entry = ::readdir(folder);
    if (entry == nullptr) break;
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    // A link, or a file system that does not give the kind, is looked at.
    EntryKind kind = EntryKind::kOther;
    if (entry->d_type == DT_REG) {
      kind = EntryKind::kFile;
    } else if (entry->d_type == DT_DIR) {
      kind = EntryKind::kFolder;
    } else if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
      struct stat st {};
      // A link that leads nowhere fails here and stays listed as kOther, with no problem reported.
      if (::stat(pathInFolder(path, name).c_str(), &st) == 0) kind = kindOf(st.st_mode);
    }
    listing.entries.push_back({name, kind});
  }
  // Taken before closedir, which may change errno; entries gathered before a failure are kept.
  if (errno != 0) listing.problem = std::strerror(errno);
  ::closedir(folder);
  return listing;
}

}  // namespace gamrec
