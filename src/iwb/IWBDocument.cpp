/*
 * Keeps the document-wide state: view bounds, pixel size, pages, metadata, file lists and
 * thumbnail. Everything hangs off the shared gDocument as handles, which the getters return as
 * they stand. Files are created on their own and then listed by kind, through a table that maps
 * each kind to its list field.
 */
#include "iwb/IWBDocument.h"

#include "iwb/IWBArray.h"
#include "iwb/IWBDocumentRecords.h"
#include "iwb/IWBFieldAccess.h"
#include "iwb/IWBGeometry.h"

namespace {

// Indexed by file kind.
constexpr IWBHandle IWBDocumentRecord::*kFileLists[] = {
    nullptr,
    &IWBDocumentRecord::imageFiles,
    &IWBDocumentRecord::flashFiles,
    &IWBDocumentRecord::audioFiles,
    &IWBDocumentRecord::videoFiles,
    &IWBDocumentRecord::additionalFiles,
};

}  // namespace

// Writes into the existing point and size records, so handles fetched earlier show the new values.
// All tests come before the first write, so a refused call changes nothing; the location may be
// any value, only the extents are checked.
int IWB_ViewSetClientBounds(float x, float y, float width, float height)
{
    auto* location = IWBP_RecordIf<IWBPointRecord>(gDocument.clientLocation, IWBTypePoint);
    auto* size = IWBP_RecordIf<IWBSizeRecord>(gDocument.clientSize, IWBTypeSize);
    if (!location || !size)
        return IWBErrorLibraryNotInitialized;
    if (!IWBP_IsValidExtent(width) || !IWBP_IsValidExtent(height))
        return IWBErrorInvalidArguments;
    location->x = x;
    location->y = y;
    size->width = width;
    size->height = height;
    return 0;
}

IWBHandle IWB_ViewGetClientLocation()
{
    return gDocument.clientLocation;
}

IWBHandle IWB_ViewGetClientSize()
{
    return gDocument.clientSize;
}

// Unlike the client bounds, this makes a new size object and swaps the handle, so one fetched
// earlier keeps the old values. If creation fails, the former pixel size stays in place.
int IWB_ViewSetPixelSize(float width, float height)
{
    if (!IWBP_IsValidExtent(width) || !IWBP_IsValidExtent(height))
        return IWBErrorInvalidArguments;
    IWBHandle size = IWBP_SizeCreate(width, height);
    if (size < 0)
        return size;
    gDocument.pixelSize = size;
    return 0;
}

IWBHandle IWB_ViewGetPixelSize()
{
    return gDocument.pixelSize;
}

IWBHandle IWB_GetPages()
{
    return gDocument.pages;
}

IWBHandle IWB_DocumentGetMetadata()
{
    return gDocument.metadata;
}

IWBHandle IWB_FileCreate(IWBHandle path)
{
    // Any failed check on the path is reported as an invalid argument, before a file record
    // exists.
    if (IWBP_CheckRefFunc(path, IWBTypeString) != 0)
        return IWBErrorInvalidArguments;
    IWBFileRecord* record = nullptr;
    IWBHandle file = IWBP_CreateRecord<IWBFileRecord>(IWBTypeFile, &record);
    if (record)
        record->path = path;
    return file;
}

IWBHandle IWB_FileGetPath(IWBHandle file)
{
    return IWBP_ReadField(file, IWBTypeFile, &IWBFileRecord::path);
}

// Gives the place of a list inside the document record, not the list itself, so callers apply it
// to gDocument; null for a kind outside the table, which they must test first.
IWBHandle IWBDocumentRecord::*IWBP_FileListMember(int kind)
{
    if (kind < IWBFileKindImages || kind > kIWBLastFileKind)
        return nullptr;
    return kFileLists[kind];
}

int IWB_DocumentAddFile(IWBHandle file, int kind)
{
    // The arguments are judged before the session, so a bad file or kind is an error even when no
    // list exists.
    IWBHandle IWBDocumentRecord::*member = IWBP_FileListMember(kind);
    if (IWBP_CheckRefFunc(file, IWBTypeFile) != 0 || !member)
        return IWBErrorInvalidArguments;
    IWBHandle list = gDocument.*member;
    // Adding the same file handle twice succeeds without a second entry. Handles are what is
    // compared, so two file objects with the same path are both listed.
    if (IWBP_CheckRefFunc(list, IWBTypeArray) != 0 || IWBP_ArrayItemIndex(list, file) >= 0)
        return 0;  // no session, or already listed
    return IWBP_ArrayAppend(list, file);
}

IWBHandle IWB_DocumentGetFiles(int kind)
{
    IWBHandle IWBDocumentRecord::*member = IWBP_FileListMember(kind);
    return member ? gDocument.*member : IWBErrorInvalidArguments;
}

// Only the handle is stored: a later call replaces it, and the file is not added to any of the
// lists by kind.
int IWB_SetThumbnail(IWBHandle file)
{
    if (IWBP_CheckRefFunc(file, IWBTypeFile) != 0)
        return IWBErrorInvalidArguments;
    gDocument.thumbnail = file;
    return 0;
}

IWBHandle IWB_GetThumbnail()
{
    return gDocument.thumbnail;
}
