#include "fileformat/QLWorkFolder.h"

#include <filesystem>

bool emptyWorkFolder(const std::string& folder)
{
    namespace fs = std::filesystem;
    std::error_code error;
    fs::path path(folder);
    if (folder.empty() || !fs::weakly_canonical(path, error).has_relative_path() || error)
        return false;
    if (!fs::exists(path, error)) {
        fs::create_directories(path, error);
        return !error;
    }
    if (!fs::is_directory(path, error))
        return false;
    for (fs::directory_iterator entry(path, error), end; !error && entry != end; entry.increment(error)) {
        fs::remove_all(entry->path(), error);
        if (error)
            return false;
    }
    return !error;
}
