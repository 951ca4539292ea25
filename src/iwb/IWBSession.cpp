/*
 * Fills one global record, gDocument, with the handles of a new document and empties it again at
 * the end. Initialisation stops at the first step that fails and returns its status; objects made
 * by then stay until IWB_LibraryTerminate, which frees the object table and then resets the
 * record. The getters read gDocument directly, so their answers belong to the time between the two
 * calls.
 */
#include "iwb/IWBSession.h"

#include "iwb/IWBArray.h"
#include "iwb/IWBColour.h"
#include "iwb/IWBDocumentRecords.h"
#include "iwb/IWBFloatArray.h"
#include "iwb/IWBGeometry.h"
#include "iwb/IWBHashTable.h"
#include "iwb/IWBObjectTable.h"
#include "iwb/IWBPolylinePoints.h"
#include "iwb/IWBString.h"
#include "iwb/IWBValueRecords.h"

IWBDocumentRecord gDocument;

namespace {

struct BufferOwner {
    std::int32_t type;
    void (*release)(IWBObjectRecord&);
};

// Gives the release functions of different record types one pointer type for the table. The
// downcast holds because releaseOwnedBuffers compares the object's type first.
template <typename Record, void (*Release)(Record&)>
void releaseAs(IWBObjectRecord& object)
{
    Release(static_cast<Record&>(object));
}

// Objects that own a buffer beside their own block.
constexpr BufferOwner kBufferOwners[] = {
    {IWBTypeArray, releaseAs<IWBArrayRecord, IWBP_ArrayFree>},
    {IWBTypeFloatArray, releaseAs<IWBFloatArrayRecord, IWBP_FloatArrayFree>},
    {IWBTypeHashTable, releaseAs<IWBHashTableRecord, IWBP_HashTableFree>},
    {IWBTypePolyline, releaseAs<IWBPolylineRecord, IWBP_PolylineFree>},
    {IWBTypeString, releaseAs<IWBStringRecord, IWBP_StringFree>},
};

// A type missing from kBufferOwners is passed over, so a new record type that owns a buffer needs
// an entry there.
void releaseOwnedBuffers(IWBObjectRecord& object)
{
    for (const BufferOwner& owner : kBufferOwners)
        if (object.type == owner.type)
            owner.release(object);
}

// Stores a new object in `field`; false (and the error in `status`) when it failed.
bool create(IWBHandle& field, IWBHandle created, int& status)
{
    // Handles and errors share one integer: a negative value is an error, and `field` then keeps
    // its former value.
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
    // The chain stops at the first failure, and `status` holds that error or stays 0.
    if (create(gDocument.metadata, IWB_HashTableCreate(), status)
        && create(gDocument.identifiers, IWBP_IdentifierTableCreate(), status)
        && create(gDocument.clientLocation, IWBP_PointCreate(0, 0), status))
        create(gDocument.clientSize, IWBP_SizeCreate(0, 0), status);
    return status;
}

int IWB_LibraryTerminate()
{
    IWBP_FreeObjectTable(releaseOwnedBuffers);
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
