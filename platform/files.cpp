#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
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
  for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    if (it->is_regular_file(typeError)) names.push_back(it->path().filename().string());
  }
  return names;
}

std::string DiskFiles::folderPath() {
  std::error_code ec;
  std::string path = fs::absolute(folder_, ec).lexically_normal().string();
  if (ec) return folder_;
  if (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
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
  // A file keeps its time of writing only so finely (FAT to two seconds), so
  // one written again within the same tick, to the same size, would show the
  // same stamp: a file written that lately has none yet.
  if (written > fs::file_time_type::clock::now() - std::chrono::seconds(2)) return "";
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
  // A replaced file keeps its mode, and its owner and group where this user may
  // set them, as an editor's save does; a new one gets the usual mode. The
  // temporary file is private until it has the old file's mode.
  struct stat old {};
  const bool replacing = ::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);
  const int fd =
      ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, replacing ? 0600 : 0666);
  if (fd < 0) throw fail(std::strerror(errno));
  auto failClosing = [&](int error) {
    ::close(fd);
    return fail(std::strerror(error));
  };
  if (replacing) {
    // Only a privileged user may give a file away; an owner may still choose
    // one of their own groups.
    if (::fchown(fd, old.st_uid, old.st_gid) != 0 &&
        ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
      // Neither can be set: the file stays this user's, as a new one would be.
    }
    struct stat now {};
    if (::fstat(fd, &now) != 0) throw failClosing(errno);
    mode_t mode = old.st_mode & 07777;
    // Where the group could not be kept, the group that now holds the file
    // gets no more than everyone else; set-id bits go with a lost owner or group.
    if (now.st_gid != old.st_gid) mode = (mode & ~mode_t{02070}) | ((mode & 07) << 3);
    if (now.st_uid != old.st_uid) mode &= ~mode_t{04000};
    if (::fchmod(fd, mode) != 0) throw failClosing(errno);
  }
  for (size_t done = 0; done < content.size();) {
    const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw failClosing(errno);
    done += static_cast<size_t>(n);
  }
  if (::close(fd) != 0) throw fail(std::strerror(errno));
  std::error_code ec;
  fs::rename(temporary, target, ec);
  if (ec) throw fail(ec.message());
}

}  // namespace gamrec
