/*
 * Creates image, video and Flash objects on a resource file and gives access to their fields. The
 * public creators run the reader's forms first and then add the file to the document's list for
 * its kind. The field calls pass a type code along with the handle, so the handle is checked
 * before the record is touched.
 */
#include "iwb/IWBMedia.h"

#include "iwb/IWBDocument.h"
#include "iwb/IWBElementRecords.h"
#include "iwb/IWBFieldAccess.h"
#include "iwb/IWBGeometry.h"

namespace {

// `Record` has to be the struct that belongs to `type`, as nothing here compares the two. The file
// is checked first, so a bad one uses up no handle.
template <typename Record>
IWBHandle createMedia(std::int32_t type, IWBHandle file)
{
    if (IWBP_CheckRefFunc(file, IWBTypeFile) != 0)
        return IWBErrorInvalidArguments;
    Record* record = nullptr;
    IWBHandle media = IWBP_CreateRecord<Record>(type, &record);
    // Null when the allocation gave no handle; the error code is then returned as it is.
    if (record)
        record->file = file;
    return media;
}

// Passes a failed creation straight through, leaving the file unlisted. If the listing fails, its
// status is returned in place of the media handle.
IWBHandle listed(IWBHandle media, IWBHandle file, int kind)
{
    if (media < 0)
        return media;
    if (int status = IWB_DocumentAddFile(file, kind))
        return status;
    return media;
}

}  // namespace

IWBHandle IWBP_ImageCreate(IWBHandle file)
{
    IWBHandle image = createMedia<IWBImageRecord>(IWBTypeImage, file);
    // New records are zero-filled and 0 is a valid opacity, so "not set" has to be stored
    // explicitly.
    if (image > 0)
        static_cast<IWBImageRecord*>(IWBP_GetAddress(image))->opacity = kIWBNotSetFloat;
    return image;
}

IWBHandle IWBP_VideoCreate(IWBHandle file)
{
    return createMedia<IWBMediaRecord>(IWBTypeVideo, file);
}

IWBHandle IWBP_FlashCreate(IWBHandle file)
{
    return createMedia<IWBMediaRecord>(IWBTypeFlash, file);
}

IWBHandle IWB_ImageCreate(IWBHandle file)
{
    return listed(IWBP_ImageCreate(file), file, IWBFileKindImages);
}

IWBHandle IWB_VideoCreate(IWBHandle file)
{
    return listed(IWBP_VideoCreate(file), file, IWBFileKindVideos);
}

IWBHandle IWB_FlashCreate(IWBHandle file)
{
    return listed(IWBP_FlashCreate(file), file, IWBFileKindFlash);
}

IWBHandle IWB_MediaGetFile(IWBHandle media)
{
    return IWBP_ReadField(media, IWBTypeMedia, &IWBMediaRecord::file);
}

int IWB_MediaSetExtension(IWBHandle media, int extension)
{
    // The highest extension code goes along as the limit for the shared index check.
    return IWBP_WriteIndexField(media, IWBTypeMedia, &IWBMediaRecord::extension, extension,
                                kIWBLastRequiredExtension);
}

int IWB_MediaGetExtension(IWBHandle media)
{
    return IWBP_ReadField(media, IWBTypeMedia, &IWBMediaRecord::extension);
}

int IWB_ImageSetFlip(IWBHandle image, int flip)
{
    return IWBP_WriteIndexField(image, IWBTypeImage, &IWBImageRecord::flip, flip, kIWBLastFlip);
}

int IWB_ImageGetFlip(IWBHandle image)
{
    return IWBP_ReadField(image, IWBTypeImage, &IWBImageRecord::flip);
}

int IWB_ImageSetOpacity(IWBHandle image, float opacity)
{
    IWBImageRecord* record = nullptr;
    // The handle is checked before the value, so a bad handle reports its own status even when the
    // opacity is bad too.
    if (int status = IWBP_GetRecord(image, IWBTypeImage, &record))
        return status;
    // Checked before storing, so a refused value such as 1.5 leaves the old opacity in place.
    if (!IWBP_IsUnsetOrFraction(opacity))
        return IWBErrorInvalidArguments;
    record->opacity = opacity;
    return 0;
}

float IWB_ImageGetOpacity(IWBHandle image)
{
    // An image whose opacity was never set reads as -100, so test for that before using the result
    // as a fraction.
    return IWBP_ReadField(image, IWBTypeImage, &IWBImageRecord::opacity);
}
