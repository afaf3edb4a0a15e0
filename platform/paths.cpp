#include "platform/paths.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "platform/names.h"

namespace gamrec {

std::string pathInFolder(std::string_view folder, std::string_view name) {
  return nameOf(pathOf(folder) / pathOf(name));
}

OpenedFile DiskPaths::open(const std::string& path) {
  OpenedFile opened;
  auto in = std::make_unique<std::ifstream>(pathOf(path), std::ios::binary);
  if (!*in) {
    opened.problem = std::strerror(errno);
    return opened;
  }
  // The size of the file opened, not of whatever the path names by now.
  in->seekg(0, std::ios::end);
  const std::streamoff end = in->tellg();
  in->seekg(0);
  opened.size = end > 0 ? static_cast<std::uint64_t>(end) : 0;
  opened.bytes = std::move(in);
  return opened;
}

}  // namespace gamrec
