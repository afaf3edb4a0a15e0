/*
 * Runs baseNameRefusal over one table of names, accepted and refused, and compares the exact
 * phrase returned. Since the function gives the first reason that applies, several rows also fix
 * the order of its tests. So "C:" must be refused as a drive, while "ab:c", whose colon is not the
 * second character, gets as far as the forbidden characters.
 */
#include "mail/base_name.h"

#include <gtest/gtest.h>

namespace gamrec {
namespace {

// The accepted names sit just outside the device rule: "com10" has two digits after the stem,
// "lpt" has none, and "console" merely starts like CON.
TEST(BaseNameRefusal, RefusesWhatCouldLeaveTheFolderOrNameADevice) {
  const struct {
    // A view with an explicit length can carry a zero byte; built from a plain literal, "a\0b"
    // would end at "a" and be accepted.
    std::string_view name;
    const char* refusal;
  } cases[] = {
      {"demo1", ""},
      {"a.b", ""},
      {"console", ""},
      {"com10", ""},
      {"lpt", ""},
      {"", "it is empty"},
      {"a/b", "it holds a slash"},
      {"/etc", "it holds a slash"},
      {"a\\b", "it holds a backslash"},
      {"..", "it holds \"..\""},
      {"a..b", "it holds \"..\""},
      {"C:", "it begins with a drive"},
      {"c:game", "it begins with a drive"},
      {"ab:c", "it holds ':', which Windows forbids in a file name"},
      {"a<b", "it holds '<', which Windows forbids in a file name"},
      {"a>b", "it holds '>', which Windows forbids in a file name"},
      {"a\"b", "it holds '\"', which Windows forbids in a file name"},
      {"a|b", "it holds '|', which Windows forbids in a file name"},
      {"a?", "it holds '?', which Windows forbids in a file name"},
      {"*", "it holds '*', which Windows forbids in a file name"},
      {std::string_view("a\0b", 3), "it holds a control byte"},
      {"a\tb", "it holds a control byte"},
      {"a\x1b[2J", "it holds a control byte"},
      {"a\x7f", "it holds a control byte"},
      {"game.", "it ends in a dot, which Windows drops"},
      {"game ", "it ends in a blank, which Windows drops"},
      {"CON", "it is a device name of Windows"},
      {"con", "it is a device name of Windows"},
      {"Nul.sum", "it is a device name of Windows"},
      {"aux.x.y", "it is a device name of Windows"},
      {"PRN", "it is a device name of Windows"},
      {"com1", "it is a device name of Windows"},
      {"COM9", "it is a device name of Windows"},
      {"lpt5.txt", "it is a device name of Windows"},
      {"conin$", "it is a device name of Windows"},
      {"CONOUT$", "it is a device name of Windows"},
      {"nul .x", "it is a device name of Windows"},
      {"COM\xC2\xB9", "it is a device name of Windows"},
  };
  for (const auto& c : cases) EXPECT_EQ(baseNameRefusal(c.name), c.refusal) << std::string(c.name);
}

}  // namespace
}  // namespace gamrec
