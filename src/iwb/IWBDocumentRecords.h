#pragma once

#include "iwb/IWBObjectTable.h"

// Records of the document and its small value objects (library-internal layout).

struct IWBFileRecord : IWBObjectRecord {
    IWBHandle path;
};

struct IWBPointRecord : IWBObjectRecord {
    float x;
    float y;
};

struct IWBSizeRecord : IWBObjectRecord {
    float width;
    float height;
};

// The one document of the session; every field but the last is a handle.
struct IWBDocumentRecord {
    IWBHandle clientLocation;
    IWBHandle clientSize;
    IWBHandle pixelSize;
    IWBHandle metadata;
    IWBHandle thumbnail;
    IWBHandle additionalFiles;
    IWBHandle imageFiles;
    IWBHandle videoFiles;
    IWBHandle audioFiles;
    IWBHandle flashFiles;
    IWBHandle pages;
    IWBHandle workingFolder;
    IWBHandle identifiers;
    IWBHandle formatVersion;
    std::int32_t libraryVersion;
};

extern IWBDocumentRecord gDocument;

// The member that holds the list of a file kind (eIWBFileKind), or null for another kind.
IWBHandle IWBDocumentRecord::*IWBP_FileListMember(int kind);
