#pragma once

// Identifiers and path names. Further helpers of the QLUtility family live in headers of
// their own in this folder.

#include <string>

namespace QLUtility {

// The separator with which the model joins path parts.
inline const std::string DirectorySeparatorChar = "/";

// A new random (version 4) UUID: 36 lower-case characters in the form 8-4-4-4-12.
std::string CreateNewUUID();

// The last component of the path ("/x/y/picture.png" gives "picture.png"); trailing
// separators are not a component of their own; "/" gives "/".
std::string GetFileName(const std::string& path);

// The path without its last component ("/x/y/picture.png" gives "/x/y"); "/x" gives "/",
// a bare name gives the empty text.
std::string GetParentDirectory(const std::string& path);

// The text after the last "." anywhere in the path, ASCII letters lower-cased; empty when
// there is no dot. A dot in a folder name counts too ("/a.b/c" gives "b/c").
std::string GetFileExtensionForPath(const std::string& path);

}  // namespace QLUtility
