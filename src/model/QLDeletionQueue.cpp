/*
 * Collects paths during the run and removes them in one pass, provided they lie inside the custom
 * media bank. Both the bank and each item are resolved to canonical form before they are compared,
 * so that links and dots in folder names cannot distort the test.
 */
#include "model/QLDeletionQueue.h"

#include "model/QLAppSettings.h"

#include <QtDebug>

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <vector>

namespace QLUtility {

namespace {

namespace fs = std::filesystem;

// Guards mItemsToDelete; hold it for every access to the list.
std::mutex gQueueLock;
std::vector<std::string> mItemsToDelete;

// The path with the links and dots of its folders resolved; the last component stays as
// it is, so that a queued link is removed itself, never what it points to.
fs::path resolvedFolders(const fs::path& path, std::error_code& error)
{
    fs::path absolute = fs::absolute(path, error);
    if (error)
        return {};
    fs::path name = absolute.filename();
    // A trailing separator or dot name has no real last component to preserve, so the whole path
    // is resolved. Otherwise "/bank/.." would count as inside "/bank".
    if (name.empty() || name == "." || name == "..")
        return fs::weakly_canonical(absolute, error);
    return fs::weakly_canonical(absolute.parent_path(), error) / name;
}

bool isInside(const fs::path& path, const fs::path& folder)
{
    // Compares whole components, so "/bank2/a" is not inside "/bank". The folder itself is not
    // inside either, which keeps the bank from being removed.
    auto [folderEnd, pathPosition] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return folderEnd == folder.end() && pathPosition != path.end();
}

}  // namespace

void AddItemToDelete(const std::string& path)
{
    std::lock_guard lock(gQueueLock);
    mItemsToDelete.push_back(path);
}

void DeleteCustomMedia()
{
    std::vector<std::string> items;
    {
        std::lock_guard lock(gQueueLock);
        // Works on a copy so that slow file removal does not hold the lock and block
        // AddItemToDelete.
        items = mItemsToDelete;
    }
    std::error_code error;
    fs::path bank = fs::weakly_canonical(fs::path(QLAppSettings::CustomResourcesPath()), error);
    // A trailing separator leaves an empty last component that no item path would match, so it is
    // dropped.
    if (bank.filename().empty())
        bank = bank.parent_path();
    for (const std::string& item : items) {
        // The error object is shared by all rounds; a failed removal must not cause the next item
        // to be refused.
        error.clear();
        fs::path path = item.empty() ? fs::path() : resolvedFolders(fs::path(item), error);
        if (error || bank.empty() || !isInside(path, bank)) {
            qWarning("Not deleting %s: it is not inside the custom media bank", item.c_str());
            continue;
        }
        // Removes a link itself without following it, and reports failure through error instead of
        // throwing.
        fs::remove_all(path, error);
    }
}

}  // namespace QLUtility
