// Passing over, in bulk, what a reader would read one piece at a time and find
// of no use: the many lines of a press archive, the many fields that no test
// can apply to. Each skip moves the file just as the readers would have, and
// stops short of anything that is not plain: what the buffer does not show
// whole, quoted fields, lone line feeds, bytes of code 0.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/input_file.h"

namespace gamrec {

// Moves past the lines ahead that hold neither `first` nor `second` (each two
// bytes long or more) anywhere. Called where a line begins.
void skipLinesWithout(InputFile& file, std::string_view first, std::string_view second);

// For each byte, a set of bits; a field is wanted when the sets of its first
// and its second byte, as the field reader gives it, share a bit (byte 0 stands
// for a byte the field lacks).
using FieldStartSets = std::array<uint64_t, 256>;

// Moves past the fields ahead that are not wanted. Called where a field begins.
void skipFieldsUnwanted(InputFile& file, const FieldStartSets& firstByte,
                        const FieldStartSets& secondByte);

}  // namespace gamrec
