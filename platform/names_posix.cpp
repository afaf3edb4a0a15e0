#include "platform/names.h"

namespace gamrec {

// Names are bytes here, and the system's paths hold them as they are.
std::filesystem::path pathOf(std::string_view name) { return std::filesystem::path(name); }

std::string nameOf(const std::filesystem::path& path) { return path.string(); }

std::vector<std::string> commandLineWords(int argc, const char* const argv[]) {
  std::vector<std::string> words;
  for (int i = 1; i < argc; ++i) words.emplace_back(argv[i]);
  return words;
}

// The shell has expanded every wildcard that matched: a `*` left in a word is
// the word's own.
bool wildcardsReachTheProgram() { return false; }

}  // namespace gamrec
