#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/names.h"

namespace gamrec {
namespace {

// The words are the program's arguments as the shell gave them, bytes as
// they are, without the program's own name.
TEST(CommandLineWords, SkipTheProgramName) {
  const char* argv[] = {"gamrec", "-n", "demo1", "caf\xc3\xa9 x"};
  EXPECT_EQ(commandLineWords(4, argv), (std::vector<std::string>{"-n", "demo1", "caf\xc3\xa9 x"}));
  EXPECT_EQ(commandLineWords(1, argv), std::vector<std::string>{});
}

}  // namespace
}  // namespace gamrec
