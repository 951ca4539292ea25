#include "model/QLUnzip.h"

#include "iwb/IWBTypes.h"
#include "iwb/IWBZipExtractor.h"
#include "iwb/IWBZipOwners.h"

#include <minizip/unzip.h>

namespace {

// The extractor's codes for an entry that it passed over without unpacking it.
bool isPassedOver(int status)
{
    return status == IWBErrorInvalidArguments || status == IWBErrorThumbnailInvalidName;
}

}  // namespace

int unzipFile(const char* zipPath, const char* destinationFolder)
{
    if (!destinationFolder)
        return UNZ_PARAMERROR;
    IWBUnzipOwner zip(zipPath);
    unz_global_info64 info;
    if (int status = unzGetGlobalInfo64(zip.get(), &info); status != UNZ_OK)
        return status;

    int passedOver = 0;
    const int keepPaths = 0;
    for (ZPOS64_T entry = 0; entry < info.number_entry; ++entry) {
        int status = entry == 0 ? unzGoToFirstFile(zip.get()) : unzGoToNextFile(zip.get());
        if (status != UNZ_OK)
            return status;
        status = IWBP_ExtractCurrentfile(zip.get(), &keepPaths, nullptr, destinationFolder, IWBExtractFilesOnly);
        if (isPassedOver(status))
            passedOver = status;
        else if (status != 0)
            return status;
    }
    return passedOver;
}
