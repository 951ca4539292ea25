#pragma once

#include "iwb/IWBTypes.h"

#include <string>

// Path helpers of the container code. Paths are plain byte strings; entry names
// may use "/" or a backslash as separator.

// Appends "/" unless the text ends with "/" or a backslash; the former length.
std::size_t IWBP_AppendPathSeparator(std::string& text);
// Index of the character's last occurrence, or -1.
int IWBP_GetLastIndex(const std::string& text, char character);
// Index of the last "/" or backslash, whichever comes later, or -1.
int IWBP_GetLastSeparator(const std::string& text);
// 1 when both texts have at least n bytes and their first n bytes match without regard to case.
int IWBP_StringCompare(const char* a, const char* b, std::size_t n);
// Whether the string ends with the extension, without regard to case.
bool IWBP_CompareExtension(IWBHandle string, const char* extension);
bool IWBP_TextHasExtension(const char* text, const char* extension);
// The text with every "%" and two hex digits replaced by the byte they name (URI
// references); any other "%" stays.
std::string IWBP_PercentDecode(const char* text);
// The part after the last "/", or, when there is none, after the last backslash.
std::string IWBP_BaseName(const std::string& path);

// Creates one folder (mode 0775); 0 or -1.
int IWBP_MkDir(const std::string& path);
// Creates the folder and every missing ancestor; true when the folder exists afterwards.
bool IWBP_MakeFolders(const std::string& path);

// An entry name that stays inside the folder it is unpacked into: not empty, not
// absolute, no drive letter, no ".." component (split on "/" and backslash), no
// NUL byte, at most PATH_MAX bytes.
bool IWBP_IsSafeEntryName(const std::string& name);
// Whether `path`, normalised, lies inside `folder`.
bool IWBP_IsInsideFolder(const std::string& folder, const std::string& path);
