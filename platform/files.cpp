#include "platform/files.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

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

}  // namespace gamrec
