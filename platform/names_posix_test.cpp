// The command line's words as the POSIX half of the names hands them on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/names.h"

namespace gamrec {
namespace {

TEST(CommandLineWords, SkipTheProgramName) {
  const char* argv[] = {"gamrec", "-n", "demo1"};
  EXPECT_EQ(commandLineWords(3, argv), (std::vector<std::string>{"-n", "demo1"}));
  EXPECT_EQ(commandLineWords(1, argv), std::vector<std::string>{});
}

}  // namespace
}  // namespace gamrec
