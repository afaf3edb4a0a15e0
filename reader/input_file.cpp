#include "reader/input_file.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <sstream>

namespace gamrec {

namespace {
// After a jump the first refill asks for this much (or the buffer's size, if less).
constexpr size_t kReadAfterSeek = 1024;
}  // namespace

InputFile::InputFile(ByteStream source, std::string name, size_t bufferSize)
    : source_(std::move(source.bytes)),
      name_(std::move(name)),
      buffer_(std::max<size_t>(bufferSize, 1)),
      size_(source.size),
      nextRead_(buffer_.size()) {}

std::unique_ptr<InputFile> openInputFile(FileSystem& files, const std::string& name,
                                         const ReadOptions& options) {
  std::optional<ByteStream> bytes = files.open(name);
  if (!bytes) return nullptr;
  return std::make_unique<InputFile>(std::move(*bytes), name, options.bufferSize);
}

std::unique_ptr<InputFile> memoryFile(std::string content, std::string name, size_t bufferSize) {
  const uint64_t size = content.size();
  return std::make_unique<InputFile>(
      ByteStream{std::make_unique<std::istringstream>(std::move(content)), size}, std::move(name),
      bufferSize);
}

namespace {
// Reads `source` from `from` into `space`, a piece at a time, until a carriage
// return, a control-Z or the end of the file. Gives whether a carriage return
// came first, and where the look ended (after the last byte looked at).
struct LineEndLook {
  bool carriageReturn = false;
  uint64_t end = 0;
  bool reachedEnd = false;
};
LineEndLook lookForCarriageReturn(std::istream& source, uint64_t from, std::vector<char>& space,
                                  size_t pieces) {
  LineEndLook look{false, from, false};
  source.clear();
  source.seekg(static_cast<std::streamoff>(from));
  for (size_t piece = 0; piece < pieces; ++piece) {
    source.read(space.data(), static_cast<std::streamsize>(space.size()));
    const size_t n = static_cast<size_t>(source.gcount());
    if (n == 0) {
      look.reachedEnd = true;
      break;
    }
    const char* stop = static_cast<const char*>(std::memchr(space.data(), 26, n));
    const size_t usable = stop ? static_cast<size_t>(stop - space.data()) : n;
    look.end += usable;
    if (std::memchr(space.data(), '\r', usable) != nullptr) {
      look.carriageReturn = true;
      break;
    }
    if (stop) {
      look.reachedEnd = true;
      break;
    }
  }
  source.clear();
  return look;
}
}  // namespace

void InputFile::findLineEnds() {
  // A file is read with Unix line ends when no carriage return stands before
  // its end (its first control-Z, or its last byte). The buffer holds nothing
  // yet, so it serves for the look. A guess looks at the first buffer-full.
  const LineEndLook look = lookForCarriageReturn(*source_, 0, buffer_, guessing_ ? 1 : SIZE_MAX);
  unixLineEnds_ = !look.carriageReturn;
  lineEndsKnown_ = true;
  guessed_ = guessing_ && !look.carriageReturn && !look.reachedEnd && look.end < size_;
  lookedUpTo_ = look.end;
  source_->seekg(static_cast<std::streamoff>(readEnd_));
}

bool InputFile::lineEndsHeld() {
  if (!guessed_ || guessWrong_ || lookedToEnd_) return !guessWrong_;
  // The reading stopped short of the end, or jumped: the rest is looked
  // through in a space of its own, the buffer left as it is.
  std::vector<char> space(std::min<size_t>(buffer_.size(), size_t{1} << 16));
  const LineEndLook look = lookForCarriageReturn(*source_, lookedUpTo_, space, SIZE_MAX);
  source_->seekg(static_cast<std::streamoff>(readEnd_));
  guessWrong_ = look.carriageReturn;
  lookedToEnd_ = true;
  return !guessWrong_;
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
  if (const void* stop = std::memchr(buffer_.data() + at, 26, n)) {
    len_ = static_cast<size_t>(static_cast<const char*>(stop) - buffer_.data());
    ended_ = true;
  }
  if (n == 0) ended_ = true;
  // Under a guess at the line ends, the bytes not yet looked through are
  // looked at for a carriage return as they come.
  const uint64_t from = readEnd_ - n;
  if (guessed_ && !lookedToEnd_ && from <= lookedUpTo_ && lookedUpTo_ <= from + (len_ - at)) {
    const size_t seen = static_cast<size_t>(lookedUpTo_ - from);
    if (std::memchr(buffer_.data() + at + seen, '\r', len_ - at - seen) != nullptr)
      guessWrong_ = lookedToEnd_ = true;
    lookedUpTo_ = from + (len_ - at);
    if (ended_ || lookedUpTo_ >= size_) lookedToEnd_ = true;
  }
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
