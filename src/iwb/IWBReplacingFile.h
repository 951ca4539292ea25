#pragma once

#include <string>

// A new file beside a target that takes the target's place only when committed. Until then
// the target stays as it was; an uncommitted file is removed when the object goes.
class IWBReplacingFile {
public:
    // Creates the new file, empty, with the target's permissions (the default ones for a new
    // target).
    explicit IWBReplacingFile(std::string targetPath);
    ~IWBReplacingFile();
    IWBReplacingFile(const IWBReplacingFile&) = delete;
    IWBReplacingFile& operator=(const IWBReplacingFile&) = delete;

    // Empty when the new file could not be created.
    const std::string& path() const { return mPath; }
    // Flushes the new file to the disk and renames it over the target; false, with the target
    // unchanged, when either step fails.
    bool commit();

private:
    std::string mTargetPath;
    std::string mPath;
};
