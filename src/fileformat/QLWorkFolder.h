#pragma once

#include <string>

// Makes `folder` an empty folder: creates it when missing, removes everything inside it
// otherwise (links inside it themselves, never what they point at). False for an empty path, the
// file-system root, a path that is no folder, or anything that could not be removed.
bool emptyWorkFolder(const std::string& folder);
