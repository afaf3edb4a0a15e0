// Reading the summary and reference files: their fields and lines.
#pragma once

#include <string>
#include <string_view>

#include "reader/input_file.h"
#include "textio/cleaning.h"

namespace gamrec {

// The next field: it ends at a comma or a carriage return (with the line feed
// after it), or at the end of the file. A field opened by a double quote runs to
// the next double quote, line ends included. Plain fields lose their leading
// blanks, tabs and line feeds and their trailing blanks. Ends the run with
// "Input past end of file" when only blanks are left before the end.
std::string readField(InputFile& file);
// The same into `field`, reusing its storage.
void readField(InputFile& file, std::string& field);

// Passes over the next field as readField reads it, holding none of it, for a
// field too long to be worth holding; gives whether a line end ended it.
bool passField(InputFile& file);

// The next line, unchanged, up to its carriage return (consumed with the line
// feed after it); the last line needs no line end. Ends the run with "Input past
// end of file" when nothing is left.
std::string readLine(InputFile& file);
// The same into `line`, reusing its storage.
void readLine(InputFile& file, std::string& line);
// Passes over the next line as readLine reads it, holding none of it.
void passLine(InputFile& file);

}  // namespace gamrec
