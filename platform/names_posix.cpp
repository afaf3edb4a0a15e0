/*
 * Names, paths and command-line words pass through as unchanged bytes, and only a slash divides a
 * path.
 */
#include "platform/names.h"

namespace gamrec {

// Names are bytes here, and the system's paths hold them as they are.
std::filesystem::path pathOf(std::string_view name) { return std::filesystem::path(name); }

std::string nameOf(const std::filesystem::path& path) { return path.string(); }

std::vector<std::string> commandLineWords(int argc, const char* const argv[]) {
  std::vector<std::string> words;
  // With argc 0 or 1 the result is empty.
  for (int i = 1; i < argc; ++i) words.emplace_back(argv[i]);
  return words;
}

std::optional<FolderPart> folderPart(std::string_view path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return std::nullopt;
  // "/a" keeps its slash as folder "/", since cutting at 0 would leave it empty; "a/b/" gives
  // "a/b" and an empty rest.
  return FolderPart{std::string(slash == 0 ? path.substr(0, 1) : path.substr(0, slash)),
                    std::string(path.substr(slash + 1)), '/'};
}

Shell userShell() { return Shell::kPosix; }

}  // namespace gamrec
