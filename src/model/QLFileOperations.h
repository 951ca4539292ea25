#pragma once

// File and folder operations on UTF-8 paths. None of them throws; the folder, copy and
// remove operations swallow failures.

#include <string>

namespace QLUtility {

// True when a file or folder exists at the path; otherwise logs
// "No File Exists In Path <path>" and gives false.
bool FileExists(const std::string& path);

// True when the path names a folder.
bool DirectoryExists(const std::string& path);

// Creates the folder and any missing folders above it.
void CreateDirectory(const std::string& path);

// Removes the file or folder with everything in it.
void RemoveDirectory(const std::string& path);

// Copies the file; an existing file at `to` is kept as it is.
void CopyFile(const std::string& from, const std::string& to);

}  // namespace QLUtility
