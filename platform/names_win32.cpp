#include "platform/names.h"
#include "record/ascii.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>
// After windows.h:
#include <shellapi.h>

namespace gamrec {

namespace {

std::wstring wideOf(std::string_view text, UINT codePage, DWORD flags) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  const int n = MultiByteToWideChar(codePage, flags, text.data(), size, nullptr, 0);
  if (n <= 0) return {};
  std::wstring wide(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(codePage, flags, text.data(), size, wide.data(), n);
  return wide;
}

std::string utf8Of(std::wstring_view wide) {
  if (wide.empty()) return {};
  const int size = static_cast<int>(wide.size());
  const int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  if (n <= 0) return {};
  std::string text(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, text.data(), n, nullptr, nullptr);
  return text;
}

}  // namespace

// A name is UTF-8; bytes that are not (a name typed in the console's code page
// and read from a file) are taken in the system's code page, as Windows would.
std::filesystem::path pathOf(std::string_view name) {
  std::wstring wide = wideOf(name, CP_UTF8, MB_ERR_INVALID_CHARS);
  if (wide.empty() && !name.empty()) wide = wideOf(name, CP_ACP, 0);
  return std::filesystem::path(wide);
}

std::string nameOf(const std::filesystem::path& path) { return utf8Of(path.native()); }

// The words as Windows keeps them, in Unicode, rather than as the C library
// hands them to main, in the system's code page (which loses what it lacks).
std::vector<std::string> commandLineWords(int argc, const char* const argv[]) {
  std::vector<std::string> words;
  int count = 0;
  if (LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
    for (int i = 1; i < count; ++i) words.push_back(utf8Of(wide[i]));
    LocalFree(wide);
    return words;
  }
  for (int i = 1; i < argc; ++i) words.emplace_back(argv[i]);
  return words;
}

// Either slash separates folders, and a letter and a colon at the start name a
// drive: "C:demo1" is demo1 in the drive's own folder, "C:\demo1" in its top.
std::optional<FolderPart> folderPart(std::string_view path) {
  const bool drive = path.size() >= 2 && path[1] == ':' && isAsciiLetter(path[0]);
  const size_t top = drive ? 2 : 0;
  const size_t separator = path.find_last_of("/\\");
  if (separator == std::string_view::npos || separator < top) {
    if (!drive) return std::nullopt;
    return FolderPart{std::string(path.substr(0, 2)), std::string(path.substr(2)), ':'};
  }
  // The top folder keeps its separator ("\", "C:\"); any other goes.
  const size_t end = separator == top ? separator + 1 : separator;
  return FolderPart{std::string(path.substr(0, end)), std::string(path.substr(separator + 1)),
                    path[separator]};
}

Shell userShell() { return Shell::kCmd; }

}  // namespace gamrec
