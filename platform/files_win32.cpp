// The steps of replacing a file on Windows.
#include <windows.h>
// After windows.h:
#include <bcrypt.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

#include "platform/files_os.h"

namespace gamrec::os {

namespace {

// The C library's error number nearest to Windows's error `code`, so that a
// reason is worded as the C library words it, as on every other system
// ("Permission denied"), and the callers' tests (std::errc::file_exists and
// the like) hold.
int errorNumberOf(DWORD code) {
  switch (code) {
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return EEXIST;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
      return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_NETWORK_ACCESS_DENIED:
    case ERROR_CURRENT_DIRECTORY:
      return EACCES;
    case ERROR_WRITE_PROTECT:
      return EROFS;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    case ERROR_NOT_SAME_DEVICE:
      return EXDEV;
    case ERROR_TOO_MANY_OPEN_FILES:
      return EMFILE;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
      return ENOMEM;
    case ERROR_DIRECTORY:
      return ENOTDIR;
    case ERROR_DIR_NOT_EMPTY:
      return ENOTEMPTY;
    case ERROR_FILENAME_EXCED_RANGE:
      return ENAMETOOLONG;
    case ERROR_INVALID_FUNCTION:
    case ERROR_NOT_SUPPORTED:
      return ENOSYS;
    case ERROR_INVALID_PARAMETER:
    case ERROR_INVALID_HANDLE:
      return EINVAL;
    default:
      return EIO;  // a fault of the disk or the network, as the rest are
  }
}

HANDLE handleOf(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

// The attributes that a new file takes over from the file it is to replace.
// Read-only comes through the rename (see renameOver), so that a new file
// that is not yet in place can still be removed. The archive bit is not taken:
// the file has changed, and a backup that goes by the bit must see that.
constexpr DWORD kTakenAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;

// The attributes of a file (not a folder) at `path`, if there is one.
bool fileAttributes(const std::filesystem::path& path, DWORD& attributes) {
  attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

}  // namespace

std::error_code lastError() { return {errorNumberOf(GetLastError()), std::generic_category()}; }

std::uint64_t randomNumber() {
  std::uint64_t number = 0;
  if (BCryptGenRandom(nullptr, reinterpret_cast<PUCHAR>(&number), sizeof number,
                      BCRYPT_USE_SYSTEM_PREFERRED_RNG) >= 0)
    return number;
  // No source at all: the names can still be told apart, and a name that
  // exists is never used, only stepped over.
  return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
         (static_cast<std::uint64_t>(GetCurrentProcessId()) << 32);
}

std::optional<std::chrono::system_clock::time_point> changeTime(const std::filesystem::path& path) {
  const HANDLE handle = CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
  FILE_BASIC_INFO info{};
  const bool known = GetFileInformationByHandleEx(handle, FileBasicInfo, &info, sizeof info) != 0;
  CloseHandle(handle);
  // A file system without the time (FAT) gives 0.
  if (!known || info.ChangeTime.QuadPart == 0) return std::nullopt;
  // Counted in tenths of a microsecond since 1601.
  using Tenths = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
  constexpr Tenths kFrom1601To1970{116'444'736'000'000'000};
  return std::chrono::system_clock::time_point(
      std::chrono::duration_cast<std::chrono::system_clock::duration>(
          Tenths(info.ChangeTime.QuadPart) - kFrom1601To1970));
}

NewFile::~NewFile() {
  if (handleOf(handle_) != INVALID_HANDLE_VALUE) CloseHandle(handleOf(handle_));
}

std::error_code NewFile::write(std::string_view bytes) {
  for (size_t done = 0; done < bytes.size();) {
    const DWORD piece = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 30));
    DWORD written = 0;
    if (WriteFile(handleOf(handle_), bytes.data() + done, piece, &written, nullptr) == 0)
      return lastError();
    done += written;
  }
  return {};
}

std::error_code NewFile::commit() {
  const HANDLE handle = handleOf(handle_);
  handle_ = -1;
  std::error_code error;
  if (FlushFileBuffers(handle) == 0) error = lastError();
  if (CloseHandle(handle) == 0 && !error) error = lastError();
  return error;
}

std::error_code createNewFile(const std::filesystem::path& path, const std::filesystem::path* like,
                              NewFile& file) {
  DWORD old = 0;
  const DWORD taken = like && fileAttributes(*like, old) ? old & kTakenAttributes : 0;
  // CREATE_NEW: never through a name that is there, and never through a link.
  // Others may remove it while it is open, so that a failed write can be
  // taken away before the file is closed.
  const HANDLE handle = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_DELETE, nullptr,
                                    CREATE_NEW, taken | FILE_ATTRIBUTE_ARCHIVE, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    const std::error_code error = lastError();
    // A folder of that name is refused as access denied: it stands there all the same.
    if (GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES)
      return std::make_error_code(std::errc::file_exists);
    return error;
  }
  file.handle_ = reinterpret_cast<std::intptr_t>(handle);
  return {};
}

std::error_code linkNewName(const std::filesystem::path& existing,
                            const std::filesystem::path& name) {
  return CreateHardLinkW(name.c_str(), existing.c_str(), nullptr) != 0 ? std::error_code()
                                                                       : lastError();
}

// A read-only file at `to` is replaced too, as a rename replaces it where the
// folder's rights decide, and what takes its place is read-only in turn: the
// bit is lifted for the move alone, and put back if the move fails.
std::error_code renameOver(const std::filesystem::path& from, const std::filesystem::path& to) {
  DWORD old = 0;
  const bool readOnly = fileAttributes(to, old) && (old & FILE_ATTRIBUTE_READONLY) != 0;
  if (readOnly && SetFileAttributesW(to.c_str(), old & ~DWORD{FILE_ATTRIBUTE_READONLY}) == 0)
    return lastError();
  if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) ==
      0) {
    const std::error_code error = lastError();
    if (readOnly) SetFileAttributesW(to.c_str(), old);
    return error;
  }
  if (readOnly) {
    DWORD now = 0;
    if (fileAttributes(to, now)) SetFileAttributesW(to.c_str(), now | FILE_ATTRIBUTE_READONLY);
  }
  return {};
}

// MOVEFILE_WRITE_THROUGH has brought each rename to the disk already.
std::error_code syncFolder(const std::filesystem::path&) { return {}; }

}  // namespace gamrec::os
