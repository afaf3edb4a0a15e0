// Replacing a file on Windows, by the steps of files_win32.cpp: the new bytes
// go to a new file beside the old one, which they then replace in one move.
#include <windows.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/files.h"
#include "platform/files_os.h"
#include "platform/names.h"
#include "record/run_end.h"

namespace gamrec {

namespace fs = std::filesystem;

void DiskFiles::replace(const std::string& diskName, std::string_view content) {
  const fs::path folder = pathOf(folder_);
  const fs::path target = folder / pathOf(diskName);
  const fs::path temporary =
      folder / pathOf("." + diskName + "." + std::to_string(GetCurrentProcessId()) + ".tmp");
  std::error_code error;
  {
    os::NewFile file;
    error = os::createNewFile(temporary, &target, file);
    if (error) throw RunEnd::error({"Cannot write " + diskName + ": " + error.message()});
    error = file.write(content);
    if (!error) error = file.commit();
  }
  if (!error) error = os::renameOver(temporary, target);
  if (error) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
  }
  if (error) throw RunEnd::error({"Cannot write " + diskName + ": " + error.message()});
}

}  // namespace gamrec
