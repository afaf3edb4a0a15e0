#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/files.h"
#include "record/run_end.h"

namespace gamrec {

namespace fs = std::filesystem;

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
