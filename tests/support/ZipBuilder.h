#pragma once

#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// Builds crafted zip archives for tests: any entry name, stored or deflated.
class ZipBuilder {
public:
    ZipBuilder& add(const std::string& name, const std::string& bytes, bool deflate = false);
    // Writes the archive; returns false when minizip fails.
    bool write(const std::string& path) const;

private:
    struct Entry {
        std::string name;
        std::string bytes;
        bool deflate;
    };
    std::vector<Entry> mEntries;
};

// Entry names of a zip archive in the order they are stored.
std::vector<std::string> zipEntryNames(const std::string& path);
// Compression method of every entry (0 stored, 8 deflated), in order.
std::vector<std::pair<std::string, int>> zipEntryMethods(const std::string& path);

}  // namespace testsupport
