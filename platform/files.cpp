#include "platform/files.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/names.h"
#include "record/run_end.h"

namespace gamrec {

namespace fs = std::filesystem;

namespace {
// The name with the letters A-Z made lower case; other bytes stay.
std::string foldCase(std::string_view name) {
  std::string folded(name);
  for (char& c : folded)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return folded;
}
}  // namespace

std::optional<std::string> matchName(const std::string& name,
                                     const std::vector<std::string>& candidates) {
  std::optional<std::string> best;
  const std::string key = foldCase(name);
  for (const std::string& candidate : candidates) {
    if (candidate == name) return candidate;
    if (foldCase(candidate) == key && (!best || candidate < *best)) best = candidate;
  }
  return best;
}

std::optional<std::string> FileSystem::lookup(const std::string& name) {
  const std::vector<std::string> all = names();
  std::optional<std::string> found = matchName(name, all);
  if (!found) return found;
  std::vector<std::string> same;
  const std::string key = foldCase(name);
  for (const std::string& candidate : all)
    if (foldCase(candidate) == key) same.push_back(candidate);
  if (same.size() > 1) {
    std::sort(same.begin(), same.end());
    std::string note = "warning: " + name + " matches " + std::to_string(same.size()) +
                       " files that differ only in letter case (";
    for (const std::string& candidate : same)
      note += (candidate == same.front() ? "" : ", ") + candidate;
    note += "); used " + *found;
    if (std::find(notes_.begin(), notes_.end(), note) == notes_.end()) notes_.push_back(note);
  }
  return found;
}

std::vector<std::string> DiskFiles::names() {
  // Only names of regular files in this folder can match: a name holding a
  // path separator never does.
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(pathOf(folder_), ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    if (it->is_regular_file(typeError)) names.push_back(nameOf(it->path().filename()));
  }
  return names;
}

std::string DiskFiles::folderPath() {
  std::error_code ec;
  fs::path path = fs::absolute(pathOf(folder_), ec).lexically_normal();
  if (ec) return folder_;
  // "/games/." is shown as "/games", but "/" (or "C:\") stays itself.
  if (!path.has_filename() && path.has_relative_path()) path = path.parent_path();
  return nameOf(path);
}

std::string DiskFiles::stamp(const std::string& name) {
  std::optional<std::string> found = lookup(name);
  if (!found) return "";
  std::error_code error;
  const fs::path path = pathOf(folder_) / pathOf(*found);
  const auto size = fs::file_size(path, error);
  if (error) return "";
  const auto written = fs::last_write_time(path, error);
  if (error) return "";
  return std::to_string(size) + ":" + std::to_string(written.time_since_epoch().count());
}

std::unique_ptr<InputFile> DiskFiles::open(const std::string& name) {
  std::optional<std::string> found = lookup(name);
  if (!found) return nullptr;
  auto in = std::make_unique<std::ifstream>(pathOf(folder_) / pathOf(*found), std::ios::binary);
  if (!*in) throw RunEnd::error({"Cannot read " + name + ": " + std::strerror(errno)});
  return std::make_unique<InputFile>(std::move(in), name);
}

}  // namespace gamrec
