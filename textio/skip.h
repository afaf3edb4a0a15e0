// Passing over, in bulk, what a reader would read one piece at a time and find
// of no use: the many lines of a press archive, the many fields that no test
// can apply to. Each skip moves the file just as the readers would have, and
// stops short of anything that is not plain: what the buffer does not show
// whole, quoted fields, lone line feeds, bytes of code 0.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/input_file.h"

namespace gamrec {

// Moves past the lines ahead that hold neither `first` nor `second` (each two
// bytes long or more) anywhere. Called where a line begins.
void skipLinesWithout(InputFile& file, std::string_view first, std::string_view second);

// For each byte, a set of bits; a field is wanted when the sets of its first
// and its second byte, as the field reader gives it, share a bit (byte 0 stands
// for a byte the field lacks).
using FieldStartSets = std::array<uint64_t, 256>;

// What one reading of a file learns for a later one that looks for the lines
// that begin, after their blanks, with one of two words: stretches of plain
// lines among which no line begins with either word's first two bytes.
class PlainLines {
 public:
  PlainLines(std::string_view first, std::string_view second)
      : first_(key(static_cast<unsigned char>(first[0]), static_cast<unsigned char>(first[1]))),
        second_(key(static_cast<unsigned char>(second[0]), static_cast<unsigned char>(second[1]))) {
  }

  // Whether a line that begins with the bytes b0 b1 may matter.
  bool mayMatter(unsigned char b0, unsigned char b1) const {
    const unsigned k = key(b0, b1);
    return (k == first_) | (k == second_);  // both compared: no guess to go wrong
  }
  // Notes that every line from the line start `begin` to the line start `end`
  // of `file` is plain and does not matter.
  void add(InputFile& file, uint64_t begin, uint64_t end);
  // Tells a later reading of the same file, before it reads anything, the line
  // ends the notes were taken with, sparing it the look through the file.
  void lendLineEnds(InputFile& file) const;
  // The line start that a reader at the line start `offset` of `file` can go on
  // from without passing over a line that matters: `offset` itself when
  // nothing is known, or when the file is not the one the notes are of.
  uint64_t readOnFrom(const InputFile& file, uint64_t offset) const;
  // Whether the notes reach past `offset` of `file`.
  bool knowsLinesAfter(const InputFile& file, uint64_t offset) const;

 private:
  static constexpr size_t kMostStretches = size_t{1} << 16;  // 1 MiB of notes at most
  static unsigned key(unsigned char b0, unsigned char b1) { return b0 | (unsigned{b1} << 8); }
  unsigned first_, second_;  // the words' first two bytes
  uint64_t fileSize_ = 0;
  bool unixLineEnds_ = false;
  std::vector<std::pair<uint64_t, uint64_t>> stretches_;  // in file order
};

// Moves past the fields ahead that are not wanted. Called where a field begins.
// With `lines`, notes the stretches of lines passed over that do not matter.
void skipFieldsUnwanted(InputFile& file, const FieldStartSets& firstByte,
                        const FieldStartSets& secondByte, PlainLines* lines = nullptr);

// Moves past the lines ahead that `lines` knows not to matter, jumping over
// them unread. Called where a line begins. Gives whether the notes reach
// further: the few lines before the next stretch are best read one by one.
bool skipKnownPlainLines(InputFile& file, const PlainLines& lines);

}  // namespace gamrec
