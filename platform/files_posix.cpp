// The steps of replacing a file on a POSIX system.
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <fstream>

#include "platform/files_os.h"

namespace gamrec::os {

namespace {}  // namespace

std::error_code lastError() { return {errno, std::generic_category()}; }

std::uint64_t randomNumber() {
  std::uint64_t number = 0;
  auto* bytes = reinterpret_cast<unsigned char*>(&number);
  size_t done = 0;
  while (done < sizeof number) {
    const ssize_t n = ::getrandom(bytes + done, sizeof number - done, 0);
    if (n > 0) {
      done += static_cast<size_t>(n);
    } else if (n < 0 && errno != EINTR) {
      break;
    }
  }
  if (done == sizeof number) return number;
  // A kernel without getrandom: the device gives the same numbers.
  std::ifstream device("/dev/urandom", std::ios::binary);
  if (device.read(reinterpret_cast<char*>(&number), sizeof number)) return number;
  // No source at all: the names can still be told apart, and a name that
  // exists is never used, only stepped over.
  return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
         (static_cast<std::uint64_t>(::getpid()) << 32);
}

std::optional<std::chrono::system_clock::time_point> changeTime(const std::filesystem::path& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  return std::chrono::system_clock::time_point(
      std::chrono::duration_cast<std::chrono::system_clock::duration>(
          std::chrono::seconds(status.st_ctim.tv_sec) +
          std::chrono::nanoseconds(status.st_ctim.tv_nsec)));
}

NewFile::~NewFile() {
  if (handle_ >= 0) ::close(static_cast<int>(handle_));
}

std::error_code NewFile::write(std::string_view bytes) {
  const int fd = static_cast<int>(handle_);
  for (size_t done = 0; done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return lastError();
    done += static_cast<size_t>(n);
  }
  return {};
}

std::error_code NewFile::commit() {
  const int fd = static_cast<int>(handle_);
  handle_ = -1;
  std::error_code error;
  if (::fsync(fd) != 0) error = lastError();
  if (::close(fd) != 0 && !error) error = lastError();
  return error;
}

std::error_code createNewFile(const std::filesystem::path& path, const std::filesystem::path* like,
                              NewFile& file) {
  struct stat old {};
  const bool replacing = like && ::stat(like->c_str(), &old) == 0 && S_ISREG(old.st_mode);
  // O_EXCL: never an existing name, and never through a symbolic link.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                        replacing ? 0600 : 0666);
  if (fd < 0) return lastError();
  file.handle_ = fd;
  if (!replacing) return {};
  // Only a privileged user may give a file away; an owner may still choose
  // one of their own groups. Where neither can be set, the file stays this
  // user's, as a new one would be.
  if (::fchown(fd, old.st_uid, old.st_gid) != 0)
    (void)::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
  struct stat now {};
  std::error_code error;
  if (::fstat(fd, &now) != 0) error = lastError();
  mode_t mode = old.st_mode & 07777;
  // Where the group could not be kept, the group that now holds the file
  // gets no more than everyone else; set-id bits go with a lost owner or group.
  if (now.st_gid != old.st_gid) mode = (mode & ~mode_t{02070}) | ((mode & 07) << 3);
  if (now.st_uid != old.st_uid) mode &= ~mode_t{04000};
  if (!error && ::fchmod(fd, mode) != 0) error = lastError();
  if (error) {
    ::close(fd);
    file.handle_ = -1;
    ::unlink(path.c_str());
  }
  return error;
}

std::error_code linkNewName(const std::filesystem::path& existing,
                            const std::filesystem::path& name) {
  // The file a symbolic link leads to gets the name, not the link.
  return ::linkat(AT_FDCWD, existing.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0
             ? std::error_code()
             : lastError();
}

std::error_code renameOver(const std::filesystem::path& from, const std::filesystem::path& to) {
  return ::rename(from.c_str(), to.c_str()) == 0 ? std::error_code() : lastError();
}

std::error_code syncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return lastError();
  std::error_code error;
  // Some file systems cannot sync a folder, and say so: they keep their
  // entries in order by themselves.
  if (::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP) error = lastError();
  ::close(fd);
  return error;
}

}  // namespace gamrec::os
