// File names, paths and command-line words as the tool holds them: strings of
// bytes, in the encoding of the system's own names. Where the system names files
// in Unicode (Windows), that is UTF-8, so the bytes of a name are the same as on
// a system that keeps UTF-8 names. One file per system implements it
// (names_posix.cpp, names_win32.cpp).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace gamrec {

// The path that the name `name` (a file name, or a path) stands for.
std::filesystem::path pathOf(std::string_view name);

// The name of `path` as the tool holds and shows it.
std::string nameOf(const std::filesystem::path& path);

// The words of the command line after the program's name.
std::vector<std::string> commandLineWords(int argc, const char* const argv[]);

// Whether the words come as typed, wildcards (`*`, `?`) and all: where the
// shell does not expand them (Windows), the tool matches them itself.
bool wildcardsReachTheProgram();

}  // namespace gamrec
