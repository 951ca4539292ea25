/*
 * Maps folder names to file kinds through one table and builds thumbnail entry names, so that
 * "page.png" becomes "thumbnailpage.png".
 */
#include "iwb/IWBContainerLayout.h"

#include "iwb/IWBPathUtility.h"

const char* const gFolderTypeArray[kIWBLastFileKind + 1] = {
    "", "images", "flash", "audio", "videos", "additional",
};

int IWBP_FileKindForFolder(const std::string& folder)
{
    // Starts at the images, since index 0 stands for no folder.
    for (int kind = IWBFileKindImages; kind <= kIWBLastFileKind; ++kind)
        if (folder == gFolderTypeArray[kind])
            return kind;
    return -1;
}

std::string IWBP_ThumbnailEntryName(const std::string& baseName)
{
    constexpr const char* prefix = "thumbnail";
    // 9 is the length of the prefix.
    if (IWBP_StringCompare(baseName.c_str(), prefix, 9))
        return baseName;
    return prefix + baseName;
}
