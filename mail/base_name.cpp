#include "mail/base_name.h"

#include <array>

#include "record/ascii.h"

namespace gamrec {

namespace {

constexpr std::array<std::string_view, 8> kDevices{"CON",    "PRN",     "AUX", "NUL",
                                                   "CONIN$", "CONOUT$", "COM", "LPT"};

// Whether `stem` (upper case) is a device: a name of kDevices, or COM or LPT
// and a digit 1 to 9 (or a superscript 1, 2 or 3, which Windows takes too).
bool isDevice(std::string_view stem) {
  for (std::string_view device : kDevices) {
    if (device == "COM" || device == "LPT") {
      if (!stem.starts_with(device)) continue;
      const std::string_view number = stem.substr(device.size());
      if (number.size() == 1 && number[0] >= '1' && number[0] <= '9') return true;
      if (number == "\xC2\xB9" || number == "\xC2\xB2" || number == "\xC2\xB3") return true;
    } else if (stem == device) {
      return true;
    }
  }
  return false;
}

}  // namespace

std::string baseNameRefusal(std::string_view name) {
  if (name.empty()) return "it is empty";
  for (char c : name)
    if (static_cast<unsigned char>(c) < 32 || c == 127) return "it holds a control byte";
  if (name.find('/') != std::string_view::npos) return "it holds a slash";
  if (name.find('\\') != std::string_view::npos) return "it holds a backslash";
  if (name.find("..") != std::string_view::npos) return "it holds \"..\"";
  if (name.size() >= 2 && isAsciiLetter(name[0]) && name[1] == ':') return "it begins with a drive";
  for (char c : name)
    if (std::string_view("<>:\"|?*").find(c) != std::string_view::npos)
      return std::string("it holds '") + c + "', which Windows forbids in a file name";
  if (name.back() == '.') return "it ends in a dot, which Windows drops";
  if (name.back() == ' ') return "it ends in a blank, which Windows drops";
  // Windows takes the name before the first dot, its blanks at the end dropped,
  // for the device, whatever follows.
  std::string stem(name.substr(0, name.find('.')));
  while (!stem.empty() && stem.back() == ' ') stem.pop_back();
  for (char& c : stem) c = asciiUpper(c);
  if (isDevice(stem)) return "it is a device name of Windows";
  return "";
}

}  // namespace gamrec
