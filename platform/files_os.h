// The few steps of replacing a file that each system does its own way. The
// order of the steps, the names and the backups are DiskFiles' (files.cpp);
// each system has one file that implements these (files_posix.cpp).
//
// Every step gives an empty error_code when it succeeded, and what the system
// said otherwise; its message() is the reason a user is shown.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

namespace gamrec::os {

// 64 bits from the system's source of random numbers, for names that no one
// can guess.
std::uint64_t randomNumber();

// When the file at `path` last changed in any way (its bytes, its times, its
// name or its mode), where the system keeps that time: a POSIX system's
// status-change time, NTFS's change time. Unlike the time of writing, no
// program can set it back. Nothing where the system keeps none, or the file
// cannot be asked.
std::optional<std::chrono::system_clock::time_point> changeTime(const std::filesystem::path& path);

// A file made by createNewFile and being written. It is closed when it goes;
// only commit() makes sure that its bytes are on the disk.
class NewFile {
 public:
  NewFile() = default;
  NewFile(const NewFile&) = delete;
  NewFile& operator=(const NewFile&) = delete;
  ~NewFile();

  // Writes all of `bytes` after those written before.
  std::error_code write(std::string_view bytes);
  // Brings the bytes to the disk (fsync), then closes the file.
  std::error_code commit();

 private:
  friend std::error_code createNewFile(const std::filesystem::path&, const std::filesystem::path*,
                                       NewFile&);
  std::intptr_t handle_ = -1;
};

// Creates the file `path` for writing, only as a new file: where anything of
// that name exists (a file, a folder, a symbolic link, even one that leads
// nowhere) it gives std::errc::file_exists and touches nothing. With `like`,
// the file that is to be replaced, the new one takes its mode and, where this
// user may set them, its owner and group (never granting more than the old
// file did); until then only this user can read it. Without `like` it gets the
// mode a new file usually gets.
std::error_code createNewFile(const std::filesystem::path& path, const std::filesystem::path* like,
                              NewFile& file);

// Gives the file `existing` the second name `name` (a hard link), only where
// nothing of that name exists (std::errc::file_exists otherwise). Any other
// failure means that this folder cannot hold two names for one file, and the
// caller copies instead.
std::error_code linkNewName(const std::filesystem::path& existing,
                            const std::filesystem::path& name);

// Renames `from` to `to` in one step, replacing whatever file stands at `to`:
// at no moment is there no file at `to`.
std::error_code renameOver(const std::filesystem::path& from, const std::filesystem::path& to);

// Brings the folder's entries (renames, new names) to the disk. Where the
// system does that by itself, or cannot, it succeeds.
std::error_code syncFolder(const std::filesystem::path& folder);

}  // namespace gamrec::os
