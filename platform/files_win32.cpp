// The steps of replacing a file on Windows.
#include <windows.h>
// After windows.h:
#include <bcrypt.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "platform/files_os.h"
#include "platform/names.h"

namespace gamrec::os {

namespace {

// The system's text for the error `code`, without the full stop and line end
// that close it, in the encoding of the tool's names.
std::string errorText(DWORD code) {
  wchar_t* buffer = nullptr;
  const DWORD n = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<LPWSTR>(&buffer), 0, nullptr);
  std::wstring text = n > 0 && buffer != nullptr ? std::wstring(buffer, n) : std::wstring();
  if (buffer != nullptr) LocalFree(buffer);
  while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' ' ||
                           text.back() == L'.'))
    text.pop_back();
  if (text.empty()) return "error " + std::to_string(code);
  return nameOf(std::filesystem::path(text));
}

// Windows's error codes, with the system's texts, and the portable conditions
// that the callers test for (std::errc::file_exists and the like).
class WindowsErrors : public std::error_category {
 public:
  const char* name() const noexcept override { return "windows"; }
  std::string message(int code) const override { return errorText(static_cast<DWORD>(code)); }
  std::error_condition default_error_condition(int code) const noexcept override {
    switch (code) {
      case ERROR_FILE_EXISTS:
      case ERROR_ALREADY_EXISTS:
        return std::make_error_condition(std::errc::file_exists);
      case ERROR_FILE_NOT_FOUND:
      case ERROR_PATH_NOT_FOUND:
        return std::make_error_condition(std::errc::no_such_file_or_directory);
      case ERROR_ACCESS_DENIED:
      case ERROR_SHARING_VIOLATION:
        return std::make_error_condition(std::errc::permission_denied);
      case ERROR_NOT_SAME_DEVICE:
        return std::make_error_condition(std::errc::cross_device_link);
      case ERROR_INVALID_FUNCTION:
      case ERROR_NOT_SUPPORTED:
        return std::make_error_condition(std::errc::not_supported);
      default:
        return {code, *this};
    }
  }
};

std::error_code lastError() {
  static const WindowsErrors errors;
  return {static_cast<int>(GetLastError()), errors};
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
