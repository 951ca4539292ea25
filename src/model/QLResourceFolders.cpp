/*
 * Gives media folders their ids and turns stored names back into file paths. The id map creates an
 * id once and repeats it for the same path.
 */
#include "model/QLResourceFolders.h"

#include "model/QLUtility.h"

namespace {

const std::string kResourcesFolder = "resources";

bool hasParentComponent(const std::string& path)
{
    std::size_t start = 0;
    // Both slash kinds end a component, and only a whole ".." counts: "a/../b" matches, "a..b"
    // does not. The <= also visits the empty component after a trailing slash.
    while (start <= path.size()) {
        std::size_t end = path.find_first_of("/\\", start);
        if (end == std::string::npos)
            end = path.size();
        if (path.compare(start, end - start, "..") == 0)
            return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

std::string QLResourceFolderMap::idForPath(const std::string& path)
{
    std::lock_guard lock(mMutex);
    // Looks up and inserts in one step under the lock, so two threads asking for a new path get
    // the same id.
    auto [entry, added] = mIds.try_emplace(path);
    if (added)
        entry->second = QLUtility::CreateNewUUID();
    return entry->second;
}

std::string resourcePathInFolder(const std::string& stored, const std::string& folder)
{
    if (folder.empty())
        return stored;
    if (hasParentComponent(stored))
        return {};
    const std::string& separator = QLUtility::DirectorySeparatorChar;
    std::string path = folder + separator + kResourcesFolder + separator + stored;
    // The backslash that the writer puts between id and file name; the folder part is
    // not searched.
    std::size_t backslash = path.find('\\', folder.size());
    if (backslash != std::string::npos)
        path.replace(backslash, 1, separator);
    return path;
}
