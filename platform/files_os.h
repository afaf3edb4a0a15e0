// The system's own ways of the steps of FileOperations (file_operations.h,
// which says what each does), for SystemFileOperations; each system has one
// file that implements these (files_posix.cpp, files_win32.cpp). The order of
// the steps, the names and the backups are DiskFiles' (files.cpp).
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

namespace gamrec::os {

std::uint64_t randomNumber();

// The error of the system's last call that failed, as the C library's error
// number (Windows's own errors mapped to the nearest one), so that a reason
// reads the same on every system ("Permission denied").
std::error_code lastError();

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

  std::error_code write(std::string_view bytes);
  std::error_code commit();

 private:
  friend std::error_code createNewFile(const std::filesystem::path&, const std::filesystem::path*,
                                       NewFile&);
  std::intptr_t handle_ = -1;
};

std::error_code createNewFile(const std::filesystem::path& path, const std::filesystem::path* like,
                              NewFile& file);
std::error_code linkNewName(const std::filesystem::path& existing,
                            const std::filesystem::path& name);
std::error_code renameOver(const std::filesystem::path& from, const std::filesystem::path& to);
std::error_code syncFolder(const std::filesystem::path& folder);

}  // namespace gamrec::os
