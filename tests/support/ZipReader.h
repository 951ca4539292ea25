#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// Compression methods of a zip entry.
inline constexpr int kZipStored = 0;
inline constexpr int kZipDeflated = 8;

// One entry of a zip archive's central directory.
struct ZipEntry {
    std::string name;
    int method = kZipStored;
    std::uint64_t compressedSize = 0;
    std::uint64_t size = 0;
    std::uint32_t crc = 0;
    // Local date and time of the entry (month 1-12).
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

// The entries of a zip archive in the order they are stored; empty when it does not open.
std::vector<ZipEntry> zipEntries(const std::string& path);
// Entry names of a zip archive in the order they are stored.
std::vector<std::string> zipEntryNames(const std::string& path);
// Compression method of every entry, in order.
std::vector<std::pair<std::string, int>> zipEntryMethods(const std::string& path);
// The bytes of one entry; empty when it is missing or does not read with its CRC.
std::string zipEntryBytes(const std::string& path, const std::string& name);
// True when every entry reads to its end and matches its CRC.
bool zipIntact(const std::string& path);

}  // namespace testsupport
