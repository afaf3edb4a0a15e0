// Reading the summary and reference files, and asking the operator.
#pragma once

#include <string>
#include <string_view>

#include "platform/console.h"
#include "platform/input_file.h"
#include "platform/screen.h"

namespace gamrec {

// The next field: it ends at a comma or a carriage return (with the line feed
// after it), or at the end of the file. A field opened by a double quote runs to
// the next double quote, line ends included. Plain fields lose their leading
// blanks, tabs and line feeds and their trailing blanks. Ends the run with
// "Input past end of file" when only blanks are left before the end.
std::string readField(InputFile& file);
// The same into `field`, reusing its storage.
void readField(InputFile& file, std::string& field);
// The same field seen where it stands: in the file's buffer when it lies there
// whole, otherwise assembled in `storage`. The view holds until the next read
// from the file; a reader that keeps few of many fields copies only those.
std::string_view readFieldView(InputFile& file, std::string& storage);

// Passes over the next field as readField reads it, holding none of it, for a
// field too long to be worth holding; gives whether a line end ended it.
bool passField(InputFile& file);

// The next line, unchanged, up to its carriage return (consumed with the line
// feed after it); the last line needs no line end. Ends the run with "Input past
// end of file" when nothing is left.
std::string readLine(InputFile& file);
// The same into `line`, reusing its storage.
void readLine(InputFile& file, std::string& line);
// The same line seen where it stands, as readFieldView sees a field.
std::string_view readLineView(InputFile& file, std::string& storage);
// Passes over the next line as readLine reads it, holding none of it.
void passLine(InputFile& file);

// Cleans a text as a plain field is cleaned: leading blanks, tabs and line feeds
// go; a text then opened by a double quote becomes what stands up to the next
// one; otherwise trailing blanks go.
std::string cleanField(std::string_view text);
void cleanFieldInPlace(std::string& text);
// The cleaned text as a part of `text`.
std::string_view cleanedPart(std::string_view text);
// The start of that cleaning, for the scans that read fields where they lie:
// whether a byte goes from the front of a field, and where the text begins past
// those bytes and the double quote after them, if there is one (`quoted`).
constexpr bool leadsField(char c) { return c == ' ' || c == '\t' || c == '\n'; }
struct CleanedStart {
  size_t at;
  bool quoted;
};
constexpr CleanedStart cleanedStart(std::string_view text) {
  size_t at = 0;
  while (at < text.size() && leadsField(text[at])) ++at;
  const bool quoted = at < text.size() && text[at] == '"';
  return {at + (quoted ? 1 : 0), quoted};
}

// Asks the operator: shows `prompt`, "?" and a blank, reads one line and gives
// the answer cleaned as a field. An answer followed by a comma, or by anything
// but blanks and tabs after its closing double quote, is refused with "Redo from
// start" and asked again. Ends the run when standard input has ended.
std::string askField(Screen& screen, Console& console, std::string_view prompt);

}  // namespace gamrec
