#include "reader/scan/input_file_scan.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/fakes.h"
#include "reader/readers.h"

namespace gamrec {
namespace {

using namespace std::string_literals;

// Every byte the file delivers, one by one.
std::string bytesOf(InputFile& file) {
  std::string bytes;
  for (int c = file.get(); c != -1; c = file.get()) bytes += static_cast<char>(c);
  return bytes;
}

// Every byte's place in the file is known, whatever the buffer's size, and
// reading can go on from any of them.
TEST(InputFileScan, OffsetsAndJumps) {
  const std::string content = "Alpha,Beta\r\nGamma\r\n\0Delta\r\n"s;
  for (size_t size : {1, 2, 5, 64}) {
    auto file = memoryFile(content, "test.sum", {size});
    EXPECT_EQ(file->size(), content.size());
    EXPECT_EQ(InputFileScan::offset(*file), 0u);
    for (size_t i = 0; i < content.size(); ++i) {
      if (content[i] == '\0') continue;  // never delivered: in hand it stands for what follows
      const std::optional<uint64_t> at = InputFileScan::offset(*file);
      ASSERT_TRUE(at);
      EXPECT_EQ(*at, i > 0 && content[i - 1] == '\0' ? i - 1 : i) << size;
      EXPECT_EQ(file->get(), static_cast<unsigned char>(content[i]));
    }
    EXPECT_EQ(file->get(), -1);
    InputFileScan::seek(*file, 12);  // "Gamma"
    EXPECT_EQ(readLine(*file), "Gamma");
    EXPECT_EQ(readLine(*file), "Delta");
    InputFileScan::seek(*file, 6);  // "Beta", after the end was reached
    EXPECT_EQ(readField(*file), "Beta");
    EXPECT_EQ(InputFileScan::offset(*file), 12u);
  }
  // No place is in hand while a byte waits to be delivered again.
  auto file = memoryFile("AB");
  file->unget(file->get());
  EXPECT_FALSE(InputFileScan::offset(*file));
  auto unix = memoryFile("A\nB\n");
  EXPECT_EQ(unix->get(), 'A');
  EXPECT_EQ(unix->get(), '\r');  // the line feed is yet to come
  EXPECT_FALSE(InputFileScan::offset(*unix));
}

// More bytes can be had after those in hand, which stay.
TEST(InputFileScan, FillMoreKeepsWhatIsInHand) {
  auto file = memoryFile("abcdefghij", "test.sum", {4});
  EXPECT_EQ(InputFileScan::buffered(*file), "abcd");
  InputFileScan::skip(*file, 2);
  EXPECT_TRUE(InputFileScan::fillMore(*file));
  EXPECT_EQ(InputFileScan::buffered(*file), "cdef");
  EXPECT_EQ(InputFileScan::offset(*file), 2u);
  EXPECT_FALSE(InputFileScan::fillMore(*file));  // the buffer is full
  InputFileScan::skip(*file, 4);
  EXPECT_TRUE(InputFileScan::fillMore(*file));
  EXPECT_EQ(InputFileScan::buffered(*file), "ghij");
  InputFileScan::skip(*file, 3);
  EXPECT_FALSE(InputFileScan::fillMore(*file));  // the end of the file
  EXPECT_EQ(InputFileScan::buffered(*file), "j");
  EXPECT_EQ(bytesOf(*file), "j");

  // A control-Z met on the way still ends the file.
  auto stopped = memoryFile(
      "ab\x1a"
      "cd",
      "test.sum", {2});
  EXPECT_EQ(InputFileScan::buffered(*stopped), "ab");
  InputFileScan::skip(*stopped, 1);
  EXPECT_FALSE(InputFileScan::fillMore(*stopped));
  EXPECT_EQ(bytesOf(*stopped), "b");
}

}  // namespace
}  // namespace gamrec
