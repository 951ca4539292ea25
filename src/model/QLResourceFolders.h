#pragma once

// How media files are named in content.xml: by the id of their folder under "resources"
// in the package, and their file name.

#include <map>
#include <mutex>
#include <string>

// One id per distinct path (exact text), made on first request and kept for the whole run;
// pages written on several threads ask at once.
class QLResourceFolderMap {
public:
    std::string idForPath(const std::string& path);

private:
    std::mutex mMutex;
    std::map<std::string, std::string> mIds;
};

// A stored "id/name" or "id\name" made the path of the file inside the package unpacked
// into `folder`: folder + "/resources/" + stored, with its first backslash made a "/"
// (later ones stay). An empty `folder` gives `stored` unchanged. A stored text with a ".."
// component would lead out of the resource folder and gives the empty path.
std::string resourcePathInFolder(const std::string& stored, const std::string& folder);
