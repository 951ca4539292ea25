/*
 * Empties work folders and merges the resources of one folder into another. Emptying deletes whole
 * trees, so emptyWorkFolder first has isInsidePrivateTemporaryRoot compare the resolved paths and
 * touches nothing when that check refuses. Merging only adds files and never replaces one.
 */
#include "fileformat/QLWorkFolder.h"

#include "platform/StandardFolders.h"

#include <QFile>

#include <algorithm>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

// The path with its links resolved as far as it exists, without a trailing separator.
fs::path resolved(const fs::path& path, std::error_code& error)
{
    fs::path made = fs::weakly_canonical(fs::absolute(path, error), error).lexically_normal();
    // A path such as "/t/a/" ends in an empty component, which would upset the comparison by
    // components; its parent path is "/t/a".
    return made.has_filename() || !made.has_parent_path() ? made : made.parent_path();
}

bool isInsidePrivateTemporaryRoot(const std::string& folder)
{
    const QString root = platform::privateTemporaryRoot();
    if (folder.empty() || root.isEmpty())
        return false;
    std::error_code error;
    const fs::path rootPath = resolved(QFile::encodeName(root).toStdString(), error);
    const fs::path path = resolved(folder, error);
    if (error)
        return false;
    // Compares whole components, not characters: with the root "/t/q", "/t/q/a" passes and "/t/q2"
    // does not. The root itself is refused too, since nothing is left of the path after the match.
    auto [inRoot, inPath] = std::mismatch(rootPath.begin(), rootPath.end(), path.begin(), path.end());
    return inRoot == rootPath.end() && inPath != path.end();
}

}  // namespace

bool mergeResourceFolders(const std::string& from, const std::string& to)
{
    std::error_code error;
    const fs::path source = fs::path(from) / "resources";
    const fs::path target = fs::path(to) / "resources";
    // symlink_status looks at the entry itself, so a "resources" that is a link counts as no
    // folder. Having nothing to merge is a success.
    if (!fs::is_directory(fs::symlink_status(source, error)))
        return true;
    bool copied = true;
    for (fs::recursive_directory_iterator entry(source, error), end; !error && entry != end; entry.increment(error)) {
        // is_regular_file follows links, so a link to a file has to be ruled out separately.
        if (!entry->is_regular_file(error) || entry->is_symlink(error))
            continue;
        const fs::path place = target / fs::relative(entry->path(), source, error);
        std::error_code fileError;
        // A link at the place counts as present even when its target is gone.
        if (fs::exists(fs::symlink_status(place, fileError)))
            continue;
        fs::create_directories(place.parent_path(), fileError);
        // The copy stands before the && so that one failed file does not keep the later ones from
        // being copied.
        copied = fs::copy_file(entry->path(), place, fs::copy_options::none, fileError) && copied;
    }
    return copied && !error;
}

bool emptyWorkFolder(const std::string& folder)
{
    if (!isInsidePrivateTemporaryRoot(folder))
        return false;
    std::error_code error;
    fs::path path(folder);
    if (!fs::exists(path, error)) {
        fs::create_directories(path, error);
        return !error;
    }
    if (!fs::is_directory(path, error))
        return false;
    for (fs::directory_iterator entry(path, error), end; !error && entry != end; entry.increment(error)) {
        // For a link, remove_all deletes the link and leaves its target alone.
        fs::remove_all(entry->path(), error);
        if (error)
            return false;
    }
    return !error;
}
