// Whether a name that came in mail can be the base name of a file in the
// working folder, on either system, before any file is made with it.
#pragma once

#include <string>
#include <string_view>

namespace gamrec {

// Why `name` cannot be a file's base name (the name before ".sum"), or "" when
// it can. It cannot when it is empty, holds a control byte, a slash, a
// backslash or "..", begins with a drive ("C:"), holds a character that Windows
// forbids in a file name (< > : " | ? *), ends in a dot or a blank (which
// Windows drops), or is a device name of Windows in any letter case, with or
// without an extension (CON, PRN, AUX, NUL, COM1-COM9, LPT1-LPT9, CONIN$,
// CONOUT$). The reason is a phrase: "it holds a slash".
std::string baseNameRefusal(std::string_view name);

}  // namespace gamrec
