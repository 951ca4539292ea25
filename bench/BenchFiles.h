#pragma once

// Files the benchmarks make and the raw unpacking they measure against.

#include <cstddef>
#include <filesystem>
#include <string>

// A file of `size` pseudo-random bytes from `seed`, with its folders.
void writeBytes(const std::filesystem::path& path, std::size_t size, unsigned seed);

// Unpacks every entry of the zip archive below `folder` with minizip; false on any failure.
bool unpack(const std::string& archive, const std::filesystem::path& folder);

// The raw cost of opening a lesson package: minizip unpacks it into the emptied `folder`,
// then libxml2 parses its content.xml with empty SAX handlers; false on any failure.
bool unpackAndParseEmpty(const std::string& package, const std::filesystem::path& folder);
