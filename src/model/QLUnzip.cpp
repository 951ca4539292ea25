#include "model/QLUnzip.h"

#include "iwb/IWBTypes.h"
#include "iwb/IWBZipExtractor.h"
#include "iwb/IWBZipOwners.h"

#include <minizip/unzip.h>

#include <string>

namespace {

// Room for the names compared with a wanted one, its terminating zero included.
constexpr std::size_t kMostNameBytes = 512;

// The extractor's codes for an entry that it passed over without unpacking it.
bool isPassedOver(int status)
{
    return status == IWBErrorInvalidArguments || status == IWBErrorThumbnailInvalidName;
}

// Unpacks the entries that `take` accepts by name, in the archive's order.
template <typename Take>
int unzipEntries(const char* zipPath, const char* destinationFolder, Take take)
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
        if (!take(zip.get()))
            continue;
        status = IWBP_ExtractCurrentfile(zip.get(), &keepPaths, nullptr, destinationFolder, IWBExtractFilesOnly);
        if (isPassedOver(status))
            passedOver = status;
        else if (status != 0)
            return status;
    }
    return passedOver;
}

}  // namespace

int unzipFile(const char* zipPath, const char* destinationFolder)
{
    return unzipEntries(zipPath, destinationFolder, [](unzFile) { return true; });
}

int unzipPart(const char* zipPath, const char* destinationFolder, const char* name, QLUnzipPart part)
{
    const std::string wanted = name ? name : "";
    return unzipEntries(zipPath, destinationFolder, [&](unzFile zip) {
        // A longer name is cut short and so never equal to the wanted one.
        char entryName[kMostNameBytes];
        const bool named = unzGetCurrentFileInfo64(zip, nullptr, entryName, sizeof entryName, nullptr, 0, nullptr, 0)
                               == UNZ_OK
                           && wanted == entryName;
        return named == (part == QLUnzipPart::named);
    });
}
