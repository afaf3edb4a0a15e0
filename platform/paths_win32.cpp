// What stands at a path, and a folder's entries, on Windows.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <system_error>

#include "platform/files_os.h"
#include "platform/names.h"
#include "platform/paths.h"

namespace gamrec {

namespace {

// Call it right after the failed call, before another system call can replace the thread's last
// error.
std::string lastProblem() { return os::lastError().message(); }

EntryKind kindOf(DWORD attributes) {
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return EntryKind::kFolder;
  if ((attributes & FILE_ATTRIBUTE_DEVICE) != 0) return EntryKind::kOther;
  return EntryKind::kFile;
}

// A FILETIME counts 100-nanosecond steps from 1601-01-01 UTC.
std::int64_t unixSeconds(const FILETIME& time) {
  // The high half is widened before the shift, since shifting a 32-bit value by 32 is undefined.
  const std::uint64_t steps =
      (static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
  // For example, 116444736015000000 steps leave 15000000 after the subtraction, which the division
  // cuts to 1 second. The subtraction is signed, so times before 1970 come out negative or zero.
  constexpr std::int64_t kStepsTo1970 = 116444736000000000;
  return (static_cast<std::int64_t>(steps) - kStepsTo1970) / 10000000;
}

}  // namespace

PathFacts DiskPaths::facts(const std::string& path) {
  PathFacts facts;
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!GetFileAttributesExW(pathOf(path).c_str(), GetFileExInfoStandard, &data)) {
    facts.problem = lastProblem();
    return facts;
  }
  facts.kind = kindOf(data.dwFileAttributes);
  // A folder or device keeps the default size.
  if (facts.kind == EntryKind::kFile)
    facts.size = (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
  facts.writtenAt = unixSeconds(data.ftLastWriteTime);
  return facts;
}

FolderListing DiskPaths::list(const std::string& path) {
  FolderListing listing;
  WIN32_FIND_DATAW found{};
  // The search matches names against a pattern; the bare path would find the folder itself, not
  // its entries.
  const std::wstring pattern = (pathOf(path) / L"*").native();
  HANDLE search = FindFirstFileW(pattern.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) {
    // An empty folder still holds "." and "..", so nothing found is a problem.
    listing.problem = lastProblem();
    return listing;
  }
  // FindFirstFileW has already filled in the first entry, so the body runs before the first
  // FindNextFileW; continue still goes through that call.
  do {
    const std::wstring name = found.cFileName;
    if (name == L"." || name == L"..") continue;
    listing.entries.push_back(
        {nameOf(std::filesystem::path(name)), kindOf(found.dwFileAttributes)});
  } while (FindNextFileW(search, &found));
  // A false FindNextFileW means the end or a failure. The error is read before FindClose can
  // change it, and entries found so far stay in the listing.
  if (GetLastError() != ERROR_NO_MORE_FILES) listing.problem = lastProblem();
  FindClose(search);
  return listing;
}

}  // namespace gamrec
