/*
 * Wraps std::filesystem in its error_code overloads, so that a failed operation raises no
 * filesystem exception. The two tests answer with a bool, while the other operations drop the
 * error: a caller who needs the outcome must test the path afterwards.
 */
#include "model/QLFileOperations.h"

#include <QtDebug>

#include <filesystem>

namespace QLUtility {

namespace fs = std::filesystem;

bool FileExists(const std::string& path)
{
    std::error_code error;
    if (fs::exists(fs::path(path), error))
        return true;
    qWarning("No File Exists In Path %s", path.c_str());
    return false;
}

bool DirectoryExists(const std::string& path)
{
    std::error_code error;
    return fs::is_directory(fs::path(path), error);
}

void CreateDirectory(const std::string& path)
{
    std::error_code error;
    fs::create_directories(fs::path(path), error);
}

void RemoveDirectory(const std::string& path)
{
    std::error_code error;
    // A missing path is no error, and a symbolic link is removed without touching its target.
    fs::remove_all(fs::path(path), error);
}

void CopyFile(const std::string& from, const std::string& to)
{
    std::error_code error;
    // The folder of `to` must exist already, since copy_file creates none.
    fs::copy_file(fs::path(from), fs::path(to), fs::copy_options::skip_existing, error);
}

}  // namespace QLUtility
