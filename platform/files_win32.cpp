#include "platform/files.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "platform/names.h"
#include "record/run_end.h"

namespace gamrec {

namespace fs = std::filesystem;

namespace {

// The system's text for the error `code`, without the full stop and line end
// that close it.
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
  return nameOf(fs::path(text));  // the text in the encoding of the tool's names
}

// The attributes a replaced record takes over from the file it replaces. The
// archive bit is not among them: the record has changed, and a backup that goes
// by the bit must see that, as after any write.
constexpr DWORD kKeptAttributes =
    FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;

}  // namespace

void DiskFiles::replace(const std::string& diskName, std::string_view content) {
  const fs::path folder = pathOf(folder_);
  const fs::path target = folder / pathOf(diskName);
  const fs::path temporary =
      folder / pathOf("." + diskName + "." + std::to_string(GetCurrentProcessId()) + ".tmp");
  auto failure = [&](DWORD code) {
    return RunEnd::error({"Cannot write " + diskName + ": " + errorText(code)});
  };
  auto removeTemporary = [&] {
    SetFileAttributesW(temporary.c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileW(temporary.c_str());
  };

  const DWORD old = GetFileAttributesW(target.c_str());
  const bool replacing = old != INVALID_FILE_ATTRIBUTES && (old & FILE_ATTRIBUTE_DIRECTORY) == 0;

  // Created new, never opened through a name that is already there.
  const HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) throw failure(GetLastError());
  auto failClosing = [&](DWORD code) {
    CloseHandle(file);
    removeTemporary();
    return failure(code);
  };
  for (size_t done = 0; done < content.size();) {
    const DWORD piece = static_cast<DWORD>(std::min<size_t>(content.size() - done, 1u << 30));
    DWORD written = 0;
    if (WriteFile(file, content.data() + done, piece, &written, nullptr) == 0)
      throw failClosing(GetLastError());
    done += written;
  }
  // On the disk before it takes the old record's place.
  if (FlushFileBuffers(file) == 0) throw failClosing(GetLastError());
  if (CloseHandle(file) == 0) {
    const DWORD code = GetLastError();
    removeTemporary();
    throw failure(code);
  }

  // A read-only record is replaced too, as it would be where the folder's
  // rights decide, and stays read-only: its bit is lifted for the move alone.
  if (replacing) {
    const DWORD kept = old & kKeptAttributes;
    if (SetFileAttributesW(temporary.c_str(), kept | FILE_ATTRIBUTE_ARCHIVE) == 0 ||
        ((old & FILE_ATTRIBUTE_READONLY) != 0 &&
         SetFileAttributesW(target.c_str(), old & ~DWORD{FILE_ATTRIBUTE_READONLY}) == 0)) {
      const DWORD code = GetLastError();
      removeTemporary();
      throw failure(code);
    }
  }
  if (MoveFileExW(temporary.c_str(), target.c_str(),
                  MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) == 0) {
    const DWORD code = GetLastError();
    if (replacing) SetFileAttributesW(target.c_str(), old);
    removeTemporary();
    throw failure(code);
  }
}

}  // namespace gamrec
