#pragma once

// Names taken from a lesson file that become paths: media paths, which must stay inside the
// package's resources folder, and page Ids, which name the page thumbnails.

#include <string>

// `path` as the model resolved it from a stored resource text of a package unpacked into
// `documentPath`, or the empty path (missing media) when it lies outside that package's
// "resources" folder. Without a document path no stored text names a file.
std::string confinedResourcePath(const std::string& path, const std::string& documentPath);

// Whether a page Id can name a file in the thumbnails folder: no "/", "\" or "..".
bool isSafePageId(const std::string& id);
