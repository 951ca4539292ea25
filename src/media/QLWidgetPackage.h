#pragma once

#include <cstdint>
#include <string>

// A web package (".fc", a zip archive) is unpacked only within these bounds: what its entries
// declare they unpack to, which is all that the zip reader writes of each, and their number.
namespace QLWidgetPackage {

inline constexpr std::uint64_t kMostUnpackedBytes = 512ull << 20;
inline constexpr std::uint64_t kMostEntries = 10000;

// False for an archive beyond either bound, or one that cannot be read.
bool isWithinBounds(const std::string& path, std::uint64_t mostBytes = kMostUnpackedBytes,
                    std::uint64_t mostEntries = kMostEntries);

}  // namespace QLWidgetPackage
