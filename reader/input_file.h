// A text file opened for reading, as the tool's readers see it: one byte at a
// time with one byte of put-back, read through a large buffer. The readers here
// also see the buffer itself, to scan ahead in bulk.
//
// - Bytes with code 0 are never delivered.
// - Control-Z (code 26) ends the file: neither it nor anything after it is read.
// - A file that holds no carriage return before its end (a Unix text file) is
//   delivered as if each line feed were a carriage return and a line feed.
#pragma once

#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace gamrec {

struct ScanKernel;

// How a run reads its files.
struct ReadOptions {
  static constexpr size_t kBufferSize = size_t{1} << 16;
  // The buffer's size; tests choose small ones, to meet its ends often.
  size_t bufferSize = kBufferSize;
  // Whether the readers take their fast paths: scans ahead in the buffer, bulk
  // skips, jumps over noted lines, and the first pass's choice of the tests a
  // field can set off. Without them every byte is read one by one and every
  // field meets every test: the definition that the fast paths must agree
  // with, which the tests and fuzz targets compare them to.
  bool fastPaths = true;
  // The kernel of the block scans (reader/scan/kernel.h); none for the widest
  // the processor runs. Tests choose each in turn.
  const ScanKernel* kernel = nullptr;
};

class InputFile {
 public:
  static constexpr size_t kBufferSize = ReadOptions::kBufferSize;

  // Reads `source`. `name` is the file's name as the tool asked for it, used
  // in messages.
  InputFile(ByteStream source, std::string name, const ReadOptions& options = {});

  const std::string& name() const { return name_; }

  // The file's size in bytes.
  uint64_t size() const { return size_; }

  // The next byte (0..255), or -1 at the end of the file.
  int get() {
    if (putBack_ >= 0) {
      int c = putBack_;
      putBack_ = -1;
      return c;
    }
    if (pendingLineFeed_) {
      pendingLineFeed_ = false;
      return '\n';
    }
    if (pendingBlanks_ > 0) {
      --pendingBlanks_;
      return ' ';
    }
    for (;;) {
      if (pos_ >= len_ && !refill()) return -1;
      int c = static_cast<unsigned char>(buffer_[pos_++]);
      if (c == 0) continue;
      if (c == '\n' && unixLineEnds_) {
        pendingLineFeed_ = true;
        return '\r';
      }
      return c;
    }
  }

  // Puts back the byte just read; it is the first byte of the next read.
  void unget(int c) { putBack_ = c; }

  // True when nothing but blanks is left to read.
  bool atEnd() {
    // Most often the next byte, waiting in the buffer, says so at once.
    if (putBack_ < 0 && !pendingLineFeed_ && pendingBlanks_ == 0 && pos_ < len_ &&
        buffer_[pos_] != ' ' && buffer_[pos_] != 0)
      return false;
    return atEndAfterBlanks();
  }

  // Whether the file is read with Unix line ends (it holds no carriage return).
  // Finding out looks through the file for one, once, before its first byte
  // is read.
  bool unixLineEnds() {
    if (!lineEndsKnown_) findLineEnds();
    return unixLineEnds_;
  }

 private:
  // The readers' scans ahead reach the buffer through InputFileScan
  // (reader/scan/), and nothing else does.
  friend class InputFileScan;

  // The bytes that the next calls of get() would deliver one by one, straight
  // from the buffer, for readers that scan ahead: empty while a put-back or
  // converted byte waits, and at the end of the file. It may hold bytes that
  // get() delivers otherwise (code 0, and line feeds of a Unix file), so a
  // reader stops its scan at those and goes on with get().
  std::string_view buffered() {
    if (putBack_ >= 0 || pendingLineFeed_ || pendingBlanks_ > 0) return {};
    if (pos_ >= len_ && !refill()) return {};
    return std::string_view(buffer_.data() + pos_, len_ - pos_);
  }
  // The bytes of the buffer before buffered(), the last ones read; empty while
  // a put-back or converted byte waits.
  std::string_view bufferedBefore() const {
    if (putBack_ >= 0 || pendingLineFeed_ || pendingBlanks_ > 0) return {};
    return std::string_view(buffer_.data(), pos_);
  }
  // Moves past the first n bytes of buffered(). The bytes stay where they are
  // until the buffer is refilled or moved, which only a later get(),
  // buffered(), atEnd() or fillMore() does.
  void skip(size_t n) { pos_ += n; }

  // Keeps the bytes of buffered() and reads more after them, for a reader whose
  // scan ran to the end of the buffer. False when nothing more can be had that
  // way: at the end of the file, with a full buffer, or while a put-back or
  // converted byte waits; buffered() then holds what it held. Either way the
  // bytes may have moved to the buffer's start: a view of them taken before
  // must be taken again.
  bool fillMore();

  // Where in the file the first byte of buffered() stands; empty while a
  // put-back or converted byte waits.
  std::optional<uint64_t> offset() const {
    if (putBack_ >= 0 || pendingLineFeed_ || pendingBlanks_ > 0) return std::nullopt;
    return bufferStart_ + pos_;
  }
  // Goes on reading at `offset`, which must be the offset of a byte the file
  // delivers. The first refill after it is small: a reader that jumps ahead
  // usually reads little there.
  void seek(uint64_t offset);

  // Takes the line ends as an earlier reading of the same file found them,
  // sparing the look through it. Only before the first read.
  void takeLineEnds(bool unix) {
    lineEndsKnown_ = true;
    unixLineEnds_ = unix;
  }

  // Whether the fast paths of the readers are taken, and with which kernel
  // (ReadOptions).
  bool fastPaths() const { return fastPaths_; }
  const ScanKernel& kernel() const { return *kernel_; }

  bool refill();
  // Reads up to `count` bytes into the buffer at `at`, which ends after them.
  void readInto(size_t at, size_t count);
  bool atEndAfterBlanks();
  void findLineEnds();

  std::unique_ptr<std::istream> source_;
  std::string name_;
  std::vector<char> buffer_;
  uint64_t size_ = 0;
  uint64_t bufferStart_ = 0;  // the offset of buffer_[0] in the file
  uint64_t readEnd_ = 0;      // the offset after the last byte read from the source
  size_t nextRead_;           // how many bytes the next refill asks for
  size_t pos_ = 0;
  size_t len_ = 0;
  bool ended_ = false;
  bool lineEndsKnown_ = false;
  bool unixLineEnds_ = false;
  bool fastPaths_ = true;
  const ScanKernel* kernel_;
  bool pendingLineFeed_ = false;
  long long pendingBlanks_ = 0;  // blanks looked at by atEnd and not yet delivered
  int putBack_ = -1;
};

// Opens the file that `name` finds among `files` for reading; nullptr when
// there is none (a file that cannot be read ends the run, see FileSystem::open).
std::unique_ptr<InputFile> openInputFile(FileSystem& files, const std::string& name,
                                         const ReadOptions& options = {});

// A file that holds `content`, read from memory as `name`.
std::unique_ptr<InputFile> memoryFile(std::string content, std::string name = "test.sum",
                                      const ReadOptions& options = {});

}  // namespace gamrec
