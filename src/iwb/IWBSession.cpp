#include "iwb/IWBSession.h"

#include "iwb/IWBArray.h"
#include "iwb/IWBColour.h"
#include "iwb/IWBDocumentRecords.h"
#include "iwb/IWBFloatArray.h"
#include "iwb/IWBGeometry.h"
#include "iwb/IWBHashTable.h"
#include "iwb/IWBPolylinePoints.h"
#include "iwb/IWBString.h"

#include <array>
#include <iterator>

IWBDocumentRecord gDocument;

namespace {

struct BufferOwner {
    std::int32_t type;
    void (*release)(IWBHandle);
};

// Objects that own a buffer beside their own block.
constexpr BufferOwner kBufferOwners[] = {
    {IWBTypeArray, IWBP_ArrayFree},
    {IWBTypeFloatArray, IWBP_FloatArrayFree},
    {IWBTypeHashTable, IWBP_HashTableFree},
    {IWBTypePolyline, IWBP_PolylineFree},
    {IWBTypeString, IWBP_StringFree},
};

constexpr auto kOwnerTypes = [] {
    std::array<std::int32_t, std::size(kBufferOwners)> types{};
    for (std::size_t index = 0; index < types.size(); ++index)
        types[index] = kBufferOwners[index].type;
    return types;
}();

void releaseOwnedBuffers(IWBHandle handle, std::int32_t type)
{
    for (const BufferOwner& owner : kBufferOwners)
        if (type == owner.type)
            owner.release(handle);
}

// Stores a new object in `field`; false (and the error in `status`) when it failed.
bool create(IWBHandle& field, IWBHandle created, int& status)
{
    if (created < 0) {
        status = created;
        return false;
    }
    field = created;
    return true;
}

}  // namespace

int IWB_LibraryInitialize(IWBHandle workingFolder)
{
    gDocument.thumbnail = 0;
    gDocument.pixelSize = 0;
    gDocument.libraryVersion = kIWBLibraryVersion;
    int status = 0;
    if (!create(gDocument.formatVersion, IWBP_StringFromUTF8("1.0"), status))
        return status;
    if (IWBP_CheckRefFunc(workingFolder, IWBTypeString) != 0)
        return IWBErrorInvalidArguments;
    if (int stock = IWBP_AllocateStockObjects())
        return stock;
    gDocument.workingFolder = workingFolder;
    IWBHandle IWBDocumentRecord::*const arrays[] = {
        &IWBDocumentRecord::audioFiles, &IWBDocumentRecord::flashFiles, &IWBDocumentRecord::additionalFiles,
        &IWBDocumentRecord::imageFiles, &IWBDocumentRecord::videoFiles, &IWBDocumentRecord::pages,
    };
    for (IWBHandle IWBDocumentRecord::*array : arrays)
        if (!create(gDocument.*array, IWB_ArrayCreate(), status))
            return status;
    if (create(gDocument.metadata, IWB_HashTableCreate(), status)
        && create(gDocument.identifiers, IWBP_IdentifierTableCreate(), status)
        && create(gDocument.clientLocation, IWBP_PointCreate(0, 0), status))
        create(gDocument.clientSize, IWBP_SizeCreate(0, 0), status);
    return status;
}

int IWB_LibraryTerminate()
{
    IWBP_VisitObjects(kOwnerTypes.data(), int(kOwnerTypes.size()), releaseOwnedBuffers);
    IWBP_FreeObjectTable();  // and every object still in it
    gDocument = {};
    return 0;
}

std::int32_t IWB_LibraryGetVersion()
{
    return gDocument.libraryVersion;
}

IWBHandle IWB_DocumentGetFormatVersion()
{
    return gDocument.formatVersion;
}
