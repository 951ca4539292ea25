/*
 * Empties a folder one top-level entry at a time and stops at the first failure.
 */
#include "iwb/IWBWorkingFolder.h"

#include "iwb/IWBTypes.h"

#include <filesystem>
#include <system_error>

int IWBP_EmptyFolder(const std::string& folder, const std::string& keep)
{
    namespace fs = std::filesystem;
    std::error_code error;
    fs::directory_iterator entries(folder, error);
    if (error)
        return error == std::errc::no_such_file_or_directory ? 0 : IWBErrorFileWrite;
    for (const fs::directory_entry& entry : entries) {
        std::error_code sameError;
        // The link test comes first because equivalent() follows links: a link to the kept file is
        // itself removed.
        if (!keep.empty() && !entry.is_symlink() && fs::equivalent(entry.path(), keep, sameError))
            continue;
        fs::remove_all(entry.path(), error);
        if (error)
            return IWBErrorFileWrite;
    }
    return 0;
}
