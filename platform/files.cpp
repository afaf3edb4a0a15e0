#include "platform/files.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <system_error>

#include "driver/run_end.h"
#include "textio/text.h"

namespace gamrec {

namespace fs = std::filesystem;

std::optional<std::string> matchName(const std::string& name,
                                     const std::vector<std::string>& candidates) {
  std::optional<std::string> best;
  const std::string key = lower(name);
  for (const std::string& candidate : candidates) {
    if (candidate == name) return candidate;
    if (lower(candidate) == key && (!best || candidate < *best)) best = candidate;
  }
  return best;
}

std::optional<std::string> DiskFiles::lookup(const std::string& name) {
  // Only names of regular files in this folder can match: a name holding a
  // path separator never does.
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    if (it->is_regular_file(typeError)) names.push_back(it->path().filename().string());
  }
  return matchName(name, names);
}

std::string DiskFiles::stamp(const std::string& name) {
  std::optional<std::string> found = lookup(name);
  if (!found) return "";
  std::error_code error;
  const fs::path path = fs::path(folder_) / *found;
  const auto size = fs::file_size(path, error);
  if (error) return "";
  const auto written = fs::last_write_time(path, error);
  if (error) return "";
  return std::to_string(size) + ":" + std::to_string(written.time_since_epoch().count());
}

std::unique_ptr<InputFile> DiskFiles::open(const std::string& name) {
  std::optional<std::string> found = lookup(name);
  if (!found) return nullptr;
  auto in = std::make_unique<std::ifstream>(fs::path(folder_) / *found, std::ios::binary);
  if (!*in) throw RunEnd::error({"Cannot read " + name + ": " + std::strerror(errno)});
  return std::make_unique<InputFile>(std::move(in), name);
}

void DiskFiles::replace(const std::string& diskName, std::string_view content) {
  const fs::path target = fs::path(folder_) / diskName;
  const fs::path temporary =
      fs::path(folder_) / ("." + diskName + "." + std::to_string(::getpid()) + ".tmp");
  auto fail = [&](const std::string& reason) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    return RunEnd::error({"Cannot write " + diskName + ": " + reason});
  };
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) throw fail(std::strerror(errno));
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    out.close();
    if (!out) throw fail(std::strerror(errno));
  }
  std::error_code ec;
  fs::rename(temporary, target, ec);
  if (ec) throw fail(ec.message());
}

std::optional<std::string> MemoryFiles::lookup(const std::string& name) {
  std::vector<std::string> names;
  for (const auto& entry : files) names.push_back(entry.first);
  return matchName(name, names);
}

std::string MemoryFiles::stamp(const std::string& name) {
  std::optional<std::string> found = lookup(name);
  if (!found) return "";
  const std::string& content = files[*found];
  return std::to_string(content.size()) + ":" + std::to_string(std::hash<std::string>{}(content));
}

std::unique_ptr<InputFile> MemoryFiles::open(const std::string& name) {
  std::optional<std::string> found = lookup(name);
  if (!found) return nullptr;
  return std::make_unique<InputFile>(std::make_unique<std::istringstream>(files[*found]), name,
                                     bufferSize);
}

void MemoryFiles::replace(const std::string& diskName, std::string_view content) {
  files[diskName] = std::string(content);
}

}  // namespace gamrec
