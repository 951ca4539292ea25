#pragma once

#include <string>

// Removes everything inside the folder but the file `keep` (the file being loaded may lie
// there); links are removed, never followed. 0, or -7 when something could not be removed.
int IWBP_EmptyFolder(const std::string& folder, const std::string& keep);
