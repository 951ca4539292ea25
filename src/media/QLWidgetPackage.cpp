/*
 * Judges a zip archive by its directory alone: nothing is unpacked while the entries' declared
 * sizes are added up and compared with the limits.
 */
#include "media/QLWidgetPackage.h"

#include "iwb/IWBZipOwners.h"

#include <minizip/unzip.h>

namespace QLWidgetPackage {

bool isWithinBounds(const std::string& path, std::uint64_t mostBytes, std::uint64_t mostEntries)
{
    IWBUnzipOwner zip(path.c_str());
    unz_global_info64 info;
    if (zip.get() == nullptr || unzGetGlobalInfo64(zip.get(), &info) != UNZ_OK || info.number_entry > mostEntries)
        return false;
    // The total is checked after each entry, so the walk stops at the first one that passes the
    // limit; a total equal to it is accepted.
    std::uint64_t unpacked = 0;
    for (ZPOS64_T entry = 0; entry < info.number_entry; ++entry) {
        if ((entry == 0 ? unzGoToFirstFile(zip.get()) : unzGoToNextFile(zip.get())) != UNZ_OK)
            return false;
        unz_file_info64 file;
        if (unzGetCurrentFileInfo64(zip.get(), &file, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
            return false;
        unpacked += file.uncompressed_size;
        if (unpacked > mostBytes)
            return false;
    }
    return true;
}

}  // namespace QLWidgetPackage
