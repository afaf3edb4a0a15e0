#include "platform/input_file.h"

#include <cstring>

namespace gamrec {

namespace {
constexpr size_t kBufferSize = 1 << 16;
}

InputFile::InputFile(std::unique_ptr<std::istream> source, std::string name)
    : source_(std::move(source)), name_(std::move(name)), buffer_(kBufferSize) {
  // A file is read with Unix line ends when no carriage return stands before
  // its end (its first control-Z, or its last byte).
  bool carriageReturn = false;
  while (!carriageReturn) {
    source_->read(buffer_.data(), kBufferSize);
    size_t n = static_cast<size_t>(source_->gcount());
    if (n == 0) break;
    const char* end = static_cast<const char*>(std::memchr(buffer_.data(), 26, n));
    size_t usable = end ? static_cast<size_t>(end - buffer_.data()) : n;
    carriageReturn = std::memchr(buffer_.data(), '\r', usable) != nullptr;
    if (end) break;
  }
  unixLineEnds_ = !carriageReturn;
  source_->clear();
  source_->seekg(0);
}

bool InputFile::refill() {
  if (ended_) return false;
  source_->read(buffer_.data(), kBufferSize);
  len_ = static_cast<size_t>(source_->gcount());
  pos_ = 0;
  // A control-Z ends the file: the buffer ends before it and nothing more is read.
  if (const void* stop = std::memchr(buffer_.data(), 26, len_)) {
    len_ = static_cast<size_t>(static_cast<const char*>(stop) - buffer_.data());
    ended_ = true;
  }
  if (len_ == 0) ended_ = true;
  return len_ > 0;
}

bool InputFile::atEndAfterBlanks() {
  if (putBack_ >= 0 && putBack_ != ' ') return false;
  if (pendingLineFeed_) return false;
  // Blanks met on the way are counted, not stored, so a long run of them needs
  // no memory; they are delivered before the rest of the buffer.
  for (;;) {
    while (pos_ < len_) {
      char c = buffer_[pos_];
      if (c == 0) {
        ++pos_;
      } else if (c == ' ') {
        ++pos_;
        ++pendingBlanks_;
      } else {
        return false;
      }
    }
    if (!refill()) return true;
  }
}

}  // namespace gamrec
