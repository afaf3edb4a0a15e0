// A scratch folder on disk for the tests of the disk's files.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <system_error>
#include <vector>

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

}  // namespace gamrec
