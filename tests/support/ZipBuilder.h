#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

// Builds crafted zip archives for tests: any entry name, stored or deflated.
class ZipBuilder {
public:
    ZipBuilder& add(const std::string& name, const std::string& bytes, bool deflate = false);
    // A deflated entry of `head` and then `fillCount` copies of `fill`, compressed piece by
    // piece: a zip bomb that declares its true size.
    ZipBuilder& addInflating(const std::string& name, const std::string& head, char fill,
                             std::uint64_t fillCount);
    // An entry of `bytes` whose headers declare `declaredSize` bytes instead, more or fewer.
    ZipBuilder& addMisdeclared(const std::string& name, const std::string& bytes, std::uint64_t declaredSize,
                               bool deflate = true);
    // Writes the archive; returns false when minizip fails.
    bool write(const std::string& path) const;

private:
    struct Entry {
        std::string name;
        std::string bytes;
        bool deflate;
        char fill = 0;
        std::uint64_t fillCount = 0;
        std::optional<std::uint64_t> declaredSize;
    };
    std::vector<Entry> mEntries;
};

}  // namespace testsupport
