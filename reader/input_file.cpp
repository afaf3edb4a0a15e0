#include "reader/input_file.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <sstream>

#include "reader/scan/kernel.h"
#include "record/ascii.h"

namespace gamrec {

namespace {
// After a jump the first refill asks for this much (or the buffer's size, if less).
constexpr size_t kReadAfterSeek = 1024;
}  // namespace

InputFile::InputFile(ByteStream source, std::string name, const ReadOptions& options)
    : source_(std::move(source.bytes)),
      name_(std::move(name)),
      buffer_(std::max<size_t>(options.bufferSize, 1)),
      size_(source.size),
      nextRead_(buffer_.size()),
      fastPaths_(options.fastPaths),
      kernel_(options.kernel ? options.kernel : &bestScanKernel()) {}

std::unique_ptr<InputFile> openInputFile(FileSystem& files, const std::string& name,
                                         const ReadOptions& options) {
  std::optional<ByteStream> bytes = files.open(name);
  if (!bytes) return nullptr;
  return std::make_unique<InputFile>(std::move(*bytes), name, options);
}

std::unique_ptr<InputFile> memoryFile(std::string content, std::string name,
                                      const ReadOptions& options) {
  const uint64_t size = content.size();
  return std::make_unique<InputFile>(
      ByteStream{std::make_unique<std::istringstream>(std::move(content)), size}, std::move(name),
      options);
}

void InputFile::findLineEnds() {
  // A file is read with Unix line ends when no carriage return stands before
  // its end (its first control-Z, or its last byte). The buffer holds nothing
  // yet, so it serves for the look, a buffer-full at a time.
  bool carriageReturn = false;
  source_->clear();
  source_->seekg(0);
  for (;;) {
    source_->read(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    const size_t n = static_cast<size_t>(source_->gcount());
    const char* stop = static_cast<const char*>(std::memchr(buffer_.data(), kControlZ, n));
    const size_t usable = stop ? static_cast<size_t>(stop - buffer_.data()) : n;
    if (std::memchr(buffer_.data(), '\r', usable) != nullptr) {
      carriageReturn = true;
      break;
    }
    if (stop || n < buffer_.size()) break;
  }
  unixLineEnds_ = !carriageReturn;
  lineEndsKnown_ = true;
  source_->clear();
  source_->seekg(static_cast<std::streamoff>(readEnd_));
}

void InputFile::seek(uint64_t offset) {
  source_->clear();
  source_->seekg(static_cast<std::streamoff>(offset));
  bufferStart_ = readEnd_ = offset;
  pos_ = len_ = 0;
  ended_ = false;
  pendingLineFeed_ = false;
  pendingBlanks_ = 0;
  putBack_ = -1;
  nextRead_ = std::min(kReadAfterSeek, buffer_.size());
}

bool InputFile::fillMore() {
  if (ended_ || putBack_ >= 0 || pendingLineFeed_ || pendingBlanks_ > 0) return false;
  if (!lineEndsKnown_) findLineEnds();  // before any byte is in the buffer
  const size_t kept = len_ - pos_;
  if (kept == buffer_.size()) return false;
  std::memmove(buffer_.data(), buffer_.data() + pos_, kept);
  bufferStart_ += pos_;
  pos_ = 0;
  readInto(kept, buffer_.size() - kept);
  return len_ > kept;
}

void InputFile::readInto(size_t at, size_t count) {
  source_->read(buffer_.data() + at, static_cast<std::streamsize>(count));
  const size_t n = static_cast<size_t>(source_->gcount());
  readEnd_ += n;
  len_ = at + n;
  // A control-Z ends the file: the buffer ends before it and nothing more is read.
  if (const void* stop = std::memchr(buffer_.data() + at, kControlZ, n)) {
    len_ = static_cast<size_t>(static_cast<const char*>(stop) - buffer_.data());
    ended_ = true;
  }
  if (n == 0) ended_ = true;
}

bool InputFile::refill() {
  if (ended_) return false;
  if (!lineEndsKnown_) findLineEnds();
  pos_ = 0;
  bufferStart_ = readEnd_;
  readInto(0, nextRead_);
  nextRead_ = std::min(2 * nextRead_, buffer_.size());
  return len_ > 0;
}

bool InputFile::atEndAfterBlanks() {
  if (putBack_ >= 0 && putBack_ != ' ') return false;
  if (pendingLineFeed_) return false;
  // A byte that the buffer holds after the blanks says so, and the blanks stay
  // where they are for the readers. Blanks that run to the buffer's end are
  // counted, not stored, so a long run of them needs no memory; they are
  // delivered before the rest of the file.
  for (;;) {
    for (size_t at = pos_; at < len_; ++at)
      if (buffer_[at] != ' ' && buffer_[at] != 0) return false;
    while (pos_ < len_) pendingBlanks_ += buffer_[pos_++] == ' ' ? 1 : 0;
    if (!refill()) return true;
  }
}

}  // namespace gamrec
