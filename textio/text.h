// Text operations on 8-bit strings, with positions counted from 1.
// None of them ever reads out of range: a position or a count that lies outside
// the text gives as much of it as exists, and an invalid request (a position
// below 1, a negative count) gives the empty text.
#pragma once

#include <string>
#include <string_view>

namespace gamrec {

// The first n characters (the whole text when n is larger; "" when n <= 0).
std::string left(std::string_view t, long n);
// The last n characters, with the same limits as left.
std::string right(std::string_view t, long n);
// n characters from position p, cut at the end of the text; "" when p is
// beyond the end, p < 1 or n < 0.
std::string mid(std::string_view t, long p, long n);
// The text from position p to its end; "" when p is beyond the end or below 1.
std::string fromChar(std::string_view t, long p);
// The one character at position p, or "" when there is none.
std::string charAt(std::string_view t, long p);
// mid and fromChar seen where they stand in `t`, without a copy.
std::string_view midOf(std::string_view t, long p, long n);
std::string_view fromCharOf(std::string_view t, long p);

inline bool startsWith(std::string_view t, std::string_view prefix) {
  return t.starts_with(prefix);
}
inline bool endsWith(std::string_view t, std::string_view suffix) { return t.ends_with(suffix); }
// Whether t begins with `prefix` when a-z and A-Z are not told apart.
bool startsWithAnyCase(std::string_view t, std::string_view prefix);

// a-z to A-Z and A-Z to a-z; no other byte changes.
std::string upper(std::string_view t);
std::string lower(std::string_view t);
// Makes `into` hold upper(t), in the storage it has.
void assignUpper(std::string& into, std::string_view t);

// Trimming removes blanks (code 32) only; tabs stay.
std::string trimLeft(std::string_view t);
std::string trimRight(std::string_view t);
std::string trim(std::string_view t);
// trim seen where it stands in `t`.
std::string_view trimmedOf(std::string_view t);

// First position (from 1) of `sought` in `t`, 0 when absent or when t is empty;
// an empty `sought` gives 1 in a non-empty text.
long find(std::string_view t, std::string_view sought);

// Replaces the character at position p; positions outside the text change nothing.
void overwrite(std::string& t, long p, char c);

// If the text ends in ".", that one character is removed.
std::string dropFinalStop(std::string_view t);
std::string_view withoutFinalStop(std::string_view t);  // the same, seen where it stands
// If the text begins with "'", its first and last characters are removed (a
// lone "'" gives ""); seen where it stands.
std::string_view withoutQuotes(std::string_view t);
// Smallest n >= 1 such that the character at p + n is a blank, searching from
// p + 1; when no blank follows, the count that reaches the end of the text
// (at least 1), so the word runs to the end.
long lengthToBlank(std::string_view t, long p);
// Smallest n >= 1 such that the character at p + n is a blank or a ".",
// searching from p + 1; 0 when none is found.
long lengthToBreak(std::string_view t, long p);
// Cut to the first `width` characters, then padded with blanks to `width`.
std::string padToWidth(std::string_view t, long width);

// The text with each byte below 32 and the byte 127 written as \xNN (upper-case
// hex), so that a message shows it without a terminal obeying it.
std::string visibleBytes(std::string_view text);

}  // namespace gamrec
