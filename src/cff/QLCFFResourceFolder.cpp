/*
 * Gives each source file a path in the folder, copying the bytes when no file tried there already
 * holds them. Repeated requests are answered from a map; new ones try the plain name, then
 * numbered names, until one is free or matches.
 */
#include "cff/QLCFFResourceFolder.h"

#include "cff/QLCFFUtility.h"
#include "model/QLFileOperations.h"
#include "model/QLUtility.h"

#include <filesystem>
#include <system_error>

namespace {

// A name that stays inside the folder.
std::string safeFileName(const std::string& path)
{
    std::string name = QLUtility::GetFileName(path);
    bool inside = !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
    return inside ? name : "resource";
}

std::string numberedName(const std::string& name, int number)
{
    // The number goes before the last dot: "a.b.png" with 2 gives "a.b-2.png". A leading dot
    // starts no extension, so ".x" gives ".x-2".
    std::size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0)
        return name + "-" + std::to_string(number);
    return name.substr(0, dot) + "-" + std::to_string(number) + name.substr(dot);
}

bool samePlace(const std::string& first, const std::string& second)
{
    std::error_code error;
    return std::filesystem::equivalent(first, second, error);
}

}  // namespace

std::string QLCFFResourceFolder::place(const std::string& source)
{
    auto known = mPlaced.find(source);
    if (known != mPlaced.end())
        return known->second;
    std::string placed = placeNew(source);
    mPlaced.emplace(source, placed);
    return placed;
}

std::string QLCFFResourceFolder::placeNew(const std::string& source) const
{
    if (!QLCFFUtility::DirectoryExists(mFolder.c_str()))
        QLUtility::CreateDirectory(mFolder);
    std::string name = safeFileName(source);
    for (int number = 1;; ++number) {
        std::string candidate = QLCFFUtility::PathCombine(mFolder, number == 1 ? name : numberedName(name, number));
        std::error_code error;
        // Copying happens only onto a free name, since CopyFile empties an existing target.
        if (!std::filesystem::exists(candidate, error)) {
            QLCFFUtility::CopyFile(source, candidate);
            return candidate;
        }
        // A source already in the folder under this name is its own match, without reading it.
        if (samePlace(candidate, source) || QLCFFUtility::SameFileContents(candidate, source))
            return candidate;
    }
}
