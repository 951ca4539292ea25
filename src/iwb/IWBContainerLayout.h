#pragma once

#include "iwb/IWBTypes.h"

#include <string>

// The layout of a CFF container: one folder per resource kind, a thumbnails
// folder and the content file at the top level.

// Folder names by file kind (index 0 is the empty keyword).
extern const char* const gFolderTypeArray[kIWBLastFileKind + 1];

inline constexpr const char* kIWBThumbnailFolder = "thumbnails";
inline constexpr const char* kIWBContentFileName = "content.xml";

// The file kind of a folder name, or -1.
int IWBP_FileKindForFolder(const std::string& folder);

// The order in which resource lists are stored, after the thumbnail.
inline constexpr int kIWBContainerWriteOrder[] = {
    IWBFileKindImages, IWBFileKindVideos, IWBFileKindFlash, IWBFileKindAdditional, IWBFileKindAudio,
};

// The entry name of a thumbnail file: "thumbnail" is put before a base name that
// does not already begin with it (in any case).
std::string IWBP_ThumbnailEntryName(const std::string& baseName);
