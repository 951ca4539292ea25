/*
 * Inspects archives through minizip, whose handle has a current entry that the loops move along.
 * Listing takes its facts from the central directory without decompressing anything, and the name
 * and method lists are drawn from zipEntries. Fetching bytes and checking integrity both go
 * through readCurrent. A handle lives for one call, and its owner closes it on every return path.
 */
#include "support/ZipReader.h"

#include <minizip/unzip.h>

#include <memory>

namespace testsupport {

namespace {

struct UnzipClose {
    void operator()(void* unz) const { unzClose(unz); }
};
using UnzipOwner = std::unique_ptr<void, UnzipClose>;

bool currentEntry(unzFile unz, ZipEntry& entry)
{
    unz_file_info64 info;
    char name[4096];
    if (unzGetCurrentFileInfo64(unz, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK)
        return false;
    entry.name = name;
    entry.method = int(info.compression_method);
    entry.compressedSize = info.compressed_size;
    entry.size = info.uncompressed_size;
    entry.crc = std::uint32_t(info.crc);
    entry.year = int(info.tmu_date.tm_year);
    // minizip counts months from 0, so December arrives as 11 and becomes 12.
    entry.month = int(info.tmu_date.tm_mon) + 1;
    entry.day = int(info.tmu_date.tm_mday);
    entry.hour = int(info.tmu_date.tm_hour);
    entry.minute = int(info.tmu_date.tm_min);
    entry.second = int(info.tmu_date.tm_sec);
    return true;
}

// Reads the current entry to its end; false on a read or CRC error.
bool readCurrent(unzFile unz, std::string* bytes)
{
    if (unzOpenCurrentFile(unz) != UNZ_OK)
        return false;
    char buffer[1 << 16];
    int read;
    // The result is 0 at the end of the entry and negative on an error, so the loop stops for both
    // and the return line tells them apart.
    while ((read = unzReadCurrentFile(unz, buffer, sizeof buffer)) > 0) {
        if (bytes)
            bytes->append(buffer, std::size_t(read));
    }
    // Closing reports a CRC mismatch only once the entry has been read to its end, so the loop
    // must drain it. The close stands first so that it also happens after a read error.
    return unzCloseCurrentFile(unz) == UNZ_OK && read == 0;
}

}  // namespace

std::vector<ZipEntry> zipEntries(const std::string& path)
{
    std::vector<ZipEntry> entries;
    UnzipOwner unz(unzOpen64(path.c_str()));
    if (!unz)
        return entries;
    for (int rc = unzGoToFirstFile(unz.get()); rc == UNZ_OK; rc = unzGoToNextFile(unz.get())) {
        ZipEntry entry;
        // The entries read so far are still returned when one cannot be described.
        if (!currentEntry(unz.get(), entry))
            break;
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::vector<std::string> zipEntryNames(const std::string& path)
{
    std::vector<std::string> names;
    for (ZipEntry& entry : zipEntries(path))
        names.push_back(std::move(entry.name));
    return names;
}

std::vector<std::pair<std::string, int>> zipEntryMethods(const std::string& path)
{
    std::vector<std::pair<std::string, int>> methods;
    for (ZipEntry& entry : zipEntries(path))
        methods.emplace_back(std::move(entry.name), entry.method);
    return methods;
}

std::string zipEntryBytes(const std::string& path, const std::string& name)
{
    UnzipOwner unz(unzOpen64(path.c_str()));
    std::string bytes;
    // The 1 makes the name match case-sensitive. Bytes already gathered are dropped when the read
    // fails, so no partial content gets out.
    if (!unz || unzLocateFile(unz.get(), name.c_str(), 1) != UNZ_OK || !readCurrent(unz.get(), &bytes))
        return {};
    return bytes;
}

bool zipIntact(const std::string& path)
{
    UnzipOwner unz(unzOpen64(path.c_str()));
    if (!unz)
        return false;
    int rc = unzGoToFirstFile(unz.get());
    for (; rc == UNZ_OK; rc = unzGoToNextFile(unz.get())) {
        if (!readCurrent(unz.get(), nullptr))
            return false;
    }
    // Running past the last entry gives this code; another one means that the walk itself broke
    // off.
    return rc == UNZ_END_OF_LIST_OF_FILE;
}

}  // namespace testsupport
