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

bool beginsFolded(std::string_view name, std::string_view beginning) {
  if (name.size() < beginning.size()) return false;
  for (size_t i = 0; i < beginning.size(); ++i)
    if (asciiLower(name[i]) != asciiLower(beginning[i])) return false;
  return true;
}

std::optional<std::string> FileSystem::lookup(const std::string& name) {
  // Only the names that may match are listed.
  const std::vector<std::string> all = names(name);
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

std::vector<std::string> DiskFiles::names(std::string_view beginning) {
  // Only names of regular files in this folder can match: a name holding a
  // path separator never does.
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(pathOf(folder_), ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = nameOf(it->path().filename());
    if (!beginsFolded(name, beginning)) continue;
    std::error_code typeError;
    if (it->is_regular_file(typeError)) names.push_back(std::move(name));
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
  // A rewrite that keeps the size and sets the time of writing back (cp -p,
  // touch -r) still moves the time of the last change, where there is one.
  const auto changed = os::changeTime(path);
  // A file keeps its times only so finely, so one written again within the
  // same tick, to the same size, would show the same stamp: a file written or
  // changed that lately has none yet. A time with a fraction of a second comes
  // from a file system that keeps fine times, set from a clock of a few
  // milliseconds; a whole second may be all there is (FAT keeps two).
  const auto lately = [](auto time, auto now) {
    using Ticks = decltype(time.time_since_epoch());
    const Ticks tick = time.time_since_epoch() % std::chrono::seconds(1) != Ticks::zero()
                           ? Ticks(std::chrono::milliseconds(50))
                           : Ticks(std::chrono::seconds(2));
    return time > now - tick;
  };
  if (lately(written, fs::file_time_type::clock::now())) return "";
  if (changed && lately(*changed, std::chrono::system_clock::now())) return "";
  std::string stamp =
      std::to_string(size) + ":" + std::to_string(written.time_since_epoch().count());
  if (changed) stamp += ":" + std::to_string(changed->time_since_epoch().count());
  return stamp;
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

DiskFiles::DiskFiles(std::string folder, FileOperations& operations)
    : folder_(std::move(folder)), operations_(operations) {}

FileOperations& DiskFiles::systemFileOperations() {
  static SystemFileOperations operations;  // holds no state
  return operations;
}

std::string DiskFiles::temporaryName(const std::string& forName) {
  const std::uint64_t number = operations_.randomNumber();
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
  std::unique_ptr<NewFile> file;
  std::error_code error = atFreshName(forName, path, [&](const fs::path& name) {
    return operations_.createNewFile(name, like, file);
  });
  if (!error) {
    error = file->write(content);
    if (!error) error = file->commit();
    if (!error) return path;
    file.reset();
    std::error_code ignored;
    fs::remove(path, ignored);
  }
  throw cannotWrite(forName, error.message());
}

fs::path DiskFiles::makeBackup(const std::string& diskName, const std::string& backupName) {
  const fs::path record = pathOf(folder_) / pathOf(diskName);
  fs::path path;
  if (!atFreshName(backupName, path,
                   [&](const fs::path& name) { return operations_.linkNewName(record, name); }))
    return path;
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
  std::vector<fs::path> made;
  try {
    made.push_back(makeNewFile(diskName, content, &target));
    if (!backupName.empty()) {
      // The backup stands whole under its name before the record is replaced.
      made.push_back(makeBackup(diskName, backupName));
      if (std::error_code error = operations_.renameOver(made.back(), folder / pathOf(backupName)))
        throw cannotWrite(backupName, error.message());
      made.pop_back();
      if (std::error_code error = operations_.syncFolder(folder))
        throw cannotWrite(backupName, error.message());
    }
    if (std::error_code error = operations_.renameOver(made.front(), target))
      throw cannotWrite(diskName, error.message());
    made.clear();
  } catch (const RunEnd&) {
    std::error_code ignored;
    for (const fs::path& path : made) fs::remove(path, ignored);
    throw;
  }
  // The record is the new one now, whatever this says: a folder that cannot be
  // brought to the disk leaves it there as a rename without it would.
  (void)operations_.syncFolder(folder);
}

namespace {
// The system's new file, as the interface sees it.
class SystemNewFile : public NewFile {
 public:
  std::error_code write(std::string_view bytes) override { return file.write(bytes); }
  std::error_code commit() override { return file.commit(); }
  os::NewFile file;
};
}  // namespace

std::uint64_t SystemFileOperations::randomNumber() {
  return nameSeed_ ? (*nameSeed_)++ : os::randomNumber();
}

std::error_code SystemFileOperations::createNewFile(const fs::path& path, const fs::path* like,
                                                    std::unique_ptr<NewFile>& file) {
  auto made = std::make_unique<SystemNewFile>();
  const std::error_code error = os::createNewFile(path, like, made->file);
  if (!error) file = std::move(made);
  return error;
}

std::error_code SystemFileOperations::linkNewName(const fs::path& existing, const fs::path& name) {
  return os::linkNewName(existing, name);
}

std::error_code SystemFileOperations::renameOver(const fs::path& from, const fs::path& to) {
  return os::renameOver(from, to);
}

std::error_code SystemFileOperations::syncFolder(const fs::path& folder) {
  return os::syncFolder(folder);
}

}  // namespace gamrec
