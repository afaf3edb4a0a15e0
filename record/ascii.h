// The few byte facts that every layer shares, stated once: the letters a-z and
// A-Z, which names and words are compared in either case of, the digits, and
// Control-Z, which ends a text file for the programs that read the tool's
// files.
#pragma once

namespace gamrec {

// Control-Z (code 26): the end of a text file wherever it stands in one.
inline constexpr char kControlZ = 26;

constexpr bool isAsciiUpper(char c) { return c >= 'A' && c <= 'Z'; }
constexpr bool isAsciiLower(char c) { return c >= 'a' && c <= 'z'; }
constexpr bool isAsciiLetter(char c) { return isAsciiUpper(c) || isAsciiLower(c); }
constexpr bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// A letter a-z as its capital, and A-Z as its small letter; any other byte
// as it is.
constexpr char asciiUpper(char c) { return isAsciiLower(c) ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr char asciiLower(char c) { return isAsciiUpper(c) ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace gamrec
