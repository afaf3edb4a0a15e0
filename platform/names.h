// File names, paths and command-line words as the tool holds them: strings of
// bytes, in the encoding of the system's own names. Where the system names files
// in Unicode (Windows), that is UTF-8, so the bytes of a name are the same as on
// a system that keeps UTF-8 names. One file per system implements it
// (names_posix.cpp, names_win32.cpp).
#pragma once

#include <filesystem>
#include <optional>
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

// A path cut where the folder it names ends, as this system writes paths.
struct FolderPart {
  // The folder as `cd` takes it: "sub", "/", "." (and on Windows "C:\sub",
  // "C:\" and "C:", a drive's own folder).
  std::string folder;
  // What follows the folder: the name of a file in it.
  std::string rest;
  // What ends the folder part: '/' (and on Windows '\', or the ':' of a drive).
  char mark;
};

// The folder that `path` names before its last separator or drive, nothing
// when it names none (a file name alone).
std::optional<FolderPart> folderPart(std::string_view path);

// The shell that a user of this system types commands in: a POSIX shell, or
// Windows's cmd, which hands a program its words as typed, wildcards (`*`,
// `?`) and all, for the program to match.
enum class Shell { kPosix, kCmd };
Shell userShell();

}  // namespace gamrec
