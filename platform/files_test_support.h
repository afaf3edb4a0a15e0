// A scratch folder on disk for the tests of the disk's files.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "platform/file_operations.h"
#include "platform/names.h"

namespace gamrec {

// A fresh folder under the system's temporary directory, removed afterwards.
// Names given to it and had from it are names as the tool holds them.
class TempFolder {
 public:
  explicit TempFolder(const std::string& name = "gamrec-files-test") {
    static int count = 0;
    static const unsigned run = std::random_device{}();
    path_ = std::filesystem::temp_directory_path() /
            pathOf(name + "-" + std::to_string(run) + "-" + std::to_string(++count));
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // The folder's path as the tool shows it.
  std::string name() const { return nameOf(path_); }
  std::filesystem::path pathTo(const std::string& name) const { return path_ / pathOf(name); }
  void write(const std::string& name, const std::string& content) const {
    std::ofstream(pathTo(name), std::ios::binary) << content;
  }
  std::string read(const std::string& name) const {
    std::ifstream in(pathTo(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Whether the folder tells names that differ only in letter case apart.
  bool caseSensitive() const {
    const size_t before = names().size();
    write("case-probe", "");
    write("CASE-PROBE", "");
    const size_t after = names().size();
    std::error_code ignored;
    std::filesystem::remove(pathTo("case-probe"), ignored);
    std::filesystem::remove(pathTo("CASE-PROBE"), ignored);
    return after == before + 2;
  }
  std::vector<std::string> names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_))
      names.push_back(nameOf(entry.path().filename()));
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  std::filesystem::path path_;
};

// The system's file operations but for what a test asks of them: temporary
// names drawn from a seed, no second names for a file (so that backups are
// copied, as on a file system without links), a step that fails, or the
// process ended at once after a step, to show what each moment of a
// replacement leaves on the disk. The steps, counted from 1, are every call of
// an operation and of a new file's write and commit.
class TestFileOperations : public FileOperations {
 public:
  static constexpr int kStoppedStatus = 99;

  explicit TestFileOperations(std::optional<std::uint64_t> nameSeed = std::nullopt)
      : system_(nameSeed) {}

  bool noSecondNames = false;
  int failAt = 0;  // the step that fails with `failure`; 0 for none
  std::error_code failure = std::make_error_code(std::errc::no_space_on_device);
  int stopAfter = 0;  // the step after which the process ends; 0 for none
  int steps = 0;      // the steps taken so far

  std::uint64_t randomNumber() override { return system_.randomNumber(); }
  std::error_code createNewFile(const std::filesystem::path& path,
                                const std::filesystem::path* like,
                                std::unique_ptr<NewFile>& file) override {
    std::unique_ptr<NewFile> made;
    const std::error_code error = step([&] { return system_.createNewFile(path, like, made); });
    if (made) file = std::make_unique<CountedFile>(*this, std::move(made));
    return error;
  }
  std::error_code linkNewName(const std::filesystem::path& existing,
                              const std::filesystem::path& name) override {
    return step([&] {
      return noSecondNames ? std::make_error_code(std::errc::operation_not_supported)
                           : system_.linkNewName(existing, name);
    });
  }
  std::error_code renameOver(const std::filesystem::path& from,
                             const std::filesystem::path& to) override {
    return step([&] { return system_.renameOver(from, to); });
  }
  std::error_code syncFolder(const std::filesystem::path& folder) override {
    return step([&] { return system_.syncFolder(folder); });
  }

 private:
  class CountedFile : public NewFile {
   public:
    CountedFile(TestFileOperations& operations, std::unique_ptr<NewFile> file)
        : operations_(operations), file_(std::move(file)) {}
    std::error_code write(std::string_view bytes) override {
      return operations_.step([&] { return file_->write(bytes); });
    }
    std::error_code commit() override {
      return operations_.step([&] { return file_->commit(); });
    }

   private:
    TestFileOperations& operations_;
    std::unique_ptr<NewFile> file_;
  };

  template <typename Do>
  std::error_code step(Do operation) {
    ++steps;
    const std::error_code error = steps == failAt ? failure : operation();
    if (steps == stopAfter) std::_Exit(kStoppedStatus);
    return error;
  }

  SystemFileOperations system_;
};

}  // namespace gamrec
