// The system's own ways of the steps of FileOperations (file_operations.h,
// which says what each does), for SystemFileOperations; each system has one
// file that implements these (files_posix.cpp, files_win32.cpp). The order of
// the steps, the names and the backups are DiskFiles' (files.cpp).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace gamrec::os {

std::uint64_t randomNumber();

// A file made by createNewFile and being written; closed when it goes.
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
