#pragma once

#include <string>

// A zip entry's name as UTF-8. A name whose UTF-8 flag (general purpose bit 11) is clear
// and that is not valid UTF-8 is read as CP437, the zip format's original code page.
std::string IWBP_EntryNameAsUTF8(const std::string& raw, unsigned long flags);

// Whether the bytes are well-formed UTF-8 (no overlong forms, no surrogates).
bool IWBP_IsValidUTF8(const std::string& text);
