#include "platform/files.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/files_os.h"
#include "platform/names.h"
#include "record/ascii.h"
#include "record/run_end.h"

namespace gamrec {

namespace fs = std::filesystem;

std::string foldCase(std::string_view name) {
  std::string folded(name);
  for (char& c : folded) c = asciiLower(c);
  return folded;
}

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
    CaseClash clash{name, std::move(same), *found};
    if (std::find(clashes_.begin(), clashes_.end(), clash) == clashes_.end())
      clashes_.push_back(std::move(clash));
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
  // A file keeps its time of writing only so finely, so one written again
  // within the same tick, to the same size, would show the same stamp: a file
  // written that lately has none yet. A time with a fraction of a second comes
  // from a file system that keeps fine times, set from a clock of a few
  // milliseconds; a whole second may be all there is (FAT keeps two).
  using Ticks = fs::file_time_type::duration;
  const Ticks tick = written.time_since_epoch() % std::chrono::seconds(1) != Ticks::zero()
                         ? Ticks(std::chrono::milliseconds(50))
                         : Ticks(std::chrono::seconds(2));
  if (written > fs::file_time_type::clock::now() - tick) return "";
  return std::to_string(size) + ":" + std::to_string(written.time_since_epoch().count());
}

std::optional<ByteStream> DiskFiles::open(const std::string& name) {
  std::optional<std::string> found = lookup(name);
  if (!found) return std::nullopt;
  auto in = std::make_unique<std::ifstream>(pathOf(folder_) / pathOf(*found), std::ios::binary);
  if (!*in) throw RunEnd::error({"Cannot read " + name + ": " + std::strerror(errno)});
  in->seekg(0, std::ios::end);
  const std::streamoff end = in->tellg();
  in->seekg(0);
  return ByteStream{std::move(in), end > 0 ? static_cast<std::uint64_t>(end) : 0};
}

std::optional<std::string> DiskFiles::contents(const std::string& diskName) {
  std::ifstream in(pathOf(folder_) / pathOf(diskName), std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes(std::istreambuf_iterator<char>(in), {});
  if (in.bad()) return std::nullopt;
  return bytes;
}

void DiskFiles::drawNamesFrom(std::uint64_t seed) { seed_ = seed; }

void DiskFiles::stopAfterStep(int step) { stopAfter_ = step; }

void DiskFiles::stepDone() {
  if (++steps_ == stopAfter_) std::_Exit(kStoppedStatus);
}

std::string DiskFiles::temporaryName(const std::string& forName) {
  const std::uint64_t number = seed_ ? (*seed_)++ : os::randomNumber();
  constexpr char kHex[] = "0123456789abcdef";
  std::string digits(16, '0');
  for (int i = 0; i < 16; ++i) digits[15 - i] = kHex[(number >> (4 * i)) & 15];
  return "." + forName + "." + digits + ".tmp";
}

template <typename Make>
std::error_code DiskFiles::atFreshName(const std::string& forName, fs::path& path, Make make) {
  // A name that stands already, whoever put it there, is stepped over: no
  // file is ever written or linked through it.
  constexpr int kTries = 100;
  std::error_code error;
  for (int i = 0; i < kTries; ++i) {
    path = pathOf(folder_) / pathOf(temporaryName(forName));
    error = make(path);
    if (error != std::errc::file_exists) break;
  }
  return error;
}

namespace {
RunEnd cannotWrite(const std::string& name, const std::string& reason) {
  return RunEnd::error({"Cannot write " + name + ": " + reason});
}
}  // namespace

fs::path DiskFiles::makeNewFile(const std::string& forName, std::string_view content,
                                const fs::path* like) {
  fs::path path;
  os::NewFile file;
  std::error_code error = atFreshName(
      forName, path, [&](const fs::path& name) { return os::createNewFile(name, like, file); });
  if (!error) {
    stepDone();
    error = file.write(content);
    if (!error) {
      stepDone();
      error = file.commit();
    }
    if (!error) {
      stepDone();
      return path;
    }
    std::error_code ignored;
    fs::remove(path, ignored);
  }
  throw cannotWrite(forName, error.message());
}

fs::path DiskFiles::makeBackup(const std::string& diskName, const std::string& backupName) {
  const fs::path record = pathOf(folder_) / pathOf(diskName);
  fs::path path;
  if (!copyBackups_ && !atFreshName(backupName, path, [&](const fs::path& name) {
        return os::linkNewName(record, name);
      })) {
    stepDone();
    return path;
  }
  // No second name here (a file system without links): a copy, on the disk
  // before it takes the backup's name.
  const std::optional<std::string> old = contents(diskName);
  if (!old) throw cannotWrite(backupName, "the earlier record cannot be read");
  return makeNewFile(backupName, *old, &record);
}

void DiskFiles::replace(const std::string& diskName, std::string_view content,
                        const std::string& backupName) {
  const fs::path folder = pathOf(folder_);
  const fs::path target = folder / pathOf(diskName);
  steps_ = 0;
  std::vector<fs::path> made;
  try {
    made.push_back(makeNewFile(diskName, content, &target));
    if (!backupName.empty()) {
      // The backup stands whole under its name before the record is replaced.
      made.push_back(makeBackup(diskName, backupName));
      if (std::error_code error = os::renameOver(made.back(), folder / pathOf(backupName)))
        throw cannotWrite(backupName, error.message());
      made.pop_back();
      stepDone();
      if (std::error_code error = os::syncFolder(folder))
        throw cannotWrite(backupName, error.message());
      stepDone();
    }
    if (std::error_code error = os::renameOver(made.front(), target))
      throw cannotWrite(diskName, error.message());
    made.clear();
  } catch (const RunEnd&) {
    std::error_code ignored;
    for (const fs::path& path : made) fs::remove(path, ignored);
    throw;
  }
  stepDone();
  // The record is the new one now, whatever this says: a folder that cannot be
  // brought to the disk leaves it there as a rename without it would.
  (void)os::syncFolder(folder);
  stepDone();
}

}  // namespace gamrec
