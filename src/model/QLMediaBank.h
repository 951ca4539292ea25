#pragma once

// One media bank: its display name, its root folder and whether it was installed with
// the application (a system bank) or is the user's own.

#include <string>
#include <utility>

class QLMediaBank {
public:
    QLMediaBank(std::string displayName, std::string rootFolder, bool systemBank)
        : mDisplayName(std::move(displayName)), mRootFolder(std::move(rootFolder)), mSystemBank(systemBank)
    {
    }

    const std::string& displayName() const { return mDisplayName; }
    const std::string& rootFolder() const { return mRootFolder; }
    bool isSystemBank() const { return mSystemBank; }

private:
    std::string mDisplayName;
    std::string mRootFolder;
    bool mSystemBank;
};
