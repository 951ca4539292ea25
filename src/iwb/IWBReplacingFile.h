#pragma once

#include <string>

// A new file beside a target that takes the target's place only when committed. Until then
// the target stays as it was. Where the file system allows it the new file has no name
// until the commit (O_TMPFILE), so that it goes with the process whatever ends it; elsewhere
// it is "<target>.tmp-XXXXXXXX", removed when the object goes. A commit also removes such
// files that earlier saves of the same target left behind.
class IWBReplacingFile {
public:
    // Creates the new file, empty, with the target's permissions (the default ones for a new
    // target).
    explicit IWBReplacingFile(std::string targetPath);
    ~IWBReplacingFile();
    IWBReplacingFile(const IWBReplacingFile&) = delete;
    IWBReplacingFile& operator=(const IWBReplacingFile&) = delete;

    // A path that opens the new file ("/proc/self/fd/N" for a file without a name); empty
    // when the new file could not be created.
    const std::string& path() const { return mPath; }
    // Flushes the new file to the disk and renames it over the target; false, with the target
    // unchanged, when either step fails.
    bool commit();

private:
    bool createUnnamed();
    bool createNamed();
    // Gives the unnamed file the name `mNamedPath`; false when it cannot.
    bool linkUnnamed();

    std::string mTargetPath;
    std::string mPath;
    std::string mNamedPath;  // the name the new file has, or gets at the commit
    int mDescriptor = -1;
};
