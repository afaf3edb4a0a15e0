// The steps that DiskFiles takes on the disk to write a file: one interface,
// the system's own steps in the program, and stand-ins in tests that fail a
// chosen step, end the process after one, or refuse second names.
//
// Every step gives an empty error_code when it succeeded, and what the system
// said otherwise; its message() is the reason a user is shown.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <system_error>

namespace gamrec {

// A file made by FileOperations::createNewFile and being written. It is closed
// when it goes; only commit() makes sure that its bytes are on the disk.
class NewFile {
 public:
  virtual ~NewFile() = default;
  // Writes all of `bytes` after those written before.
  virtual std::error_code write(std::string_view bytes) = 0;
  // Brings the bytes to the disk, then closes the file.
  virtual std::error_code commit() = 0;
};

class FileOperations {
 public:
  virtual ~FileOperations() = default;

  // 64 bits that no one can guess, for names that no one can guess.
  virtual std::uint64_t randomNumber() = 0;
  // Creates the file `path` for writing, only as a new file: where anything of
  // that name exists (a file, a folder, a symbolic link, even one that leads
  // nowhere) it gives std::errc::file_exists and touches nothing. With `like`,
  // the file that is to be replaced, the new one takes its mode and, where
  // this user may set them, its owner and group (never granting more than the
  // old file did); until then only this user can read it. Without `like` it
  // gets the mode a new file usually gets.
  virtual std::error_code createNewFile(const std::filesystem::path& path,
                                        const std::filesystem::path* like,
                                        std::unique_ptr<NewFile>& file) = 0;
  // Gives the file `existing` the second name `name` (a hard link), only where
  // nothing of that name exists (std::errc::file_exists otherwise). Any other
  // failure means that this folder cannot hold two names for one file, and the
  // caller copies instead.
  virtual std::error_code linkNewName(const std::filesystem::path& existing,
                                      const std::filesystem::path& name) = 0;
  // Renames `from` to `to` in one step, replacing whatever file stands at
  // `to`: at no moment is there no file at `to`.
  virtual std::error_code renameOver(const std::filesystem::path& from,
                                     const std::filesystem::path& to) = 0;
  // Brings the folder's entries (renames, new names) to the disk. Where the
  // system does that by itself, or cannot, it succeeds.
  virtual std::error_code syncFolder(const std::filesystem::path& folder) = 0;
};

// The system's own steps. With a `nameSeed`, randomNumber() gives the seed,
// then seed + 1, ..., in place of random numbers, so that a test knows the
// temporary names in advance and can plant something under one.
class SystemFileOperations : public FileOperations {
 public:
  explicit SystemFileOperations(std::optional<std::uint64_t> nameSeed = std::nullopt)
      : nameSeed_(nameSeed) {}
  std::uint64_t randomNumber() override;
  std::error_code createNewFile(const std::filesystem::path& path,
                                const std::filesystem::path* like,
                                std::unique_ptr<NewFile>& file) override;
  std::error_code linkNewName(const std::filesystem::path& existing,
                              const std::filesystem::path& name) override;
  std::error_code renameOver(const std::filesystem::path& from,
                             const std::filesystem::path& to) override;
  std::error_code syncFolder(const std::filesystem::path& folder) override;

 private:
  std::optional<std::uint64_t> nameSeed_;
};

}  // namespace gamrec
