/*
 * Writes repeatable test files and measures package reading against bare library calls.
 * unpackAndParseEmpty empties the folder, lets unpack fill it, and then parses one of the unpacked
 * files.
 */
#include "BenchFiles.h"

#include <libxml/parser.h>
#include <minizip/unzip.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <vector>

namespace fs = std::filesystem;

void writeBytes(const fs::path& path, std::size_t size, unsigned seed)
{
    // This generator's sequence is fixed by the standard, so one seed gives the same bytes
    // everywhere.
    std::mt19937 generator(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes)
        byte = char(generator());
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

bool unpack(const std::string& package, const fs::path& folder)
{
    unzFile zip = unzOpen64(package.c_str());
    if (!zip)
        return false;
    std::vector<char> buffer(64 * 1024);
    bool unpacked = true;
    for (int status = unzGoToFirstFile(zip); status == UNZ_OK && unpacked; status = unzGoToNextFile(zip)) {
        char name[512];
        unzGetCurrentFileInfo64(zip, nullptr, name, sizeof name, nullptr, 0, nullptr, 0);
        fs::path target = folder / name;
        fs::create_directories(target.parent_path());
        std::FILE* out = std::fopen(target.c_str(), "wb");
        // A failure here skips the reading loop and ends the entry loop, but the closing calls
        // below still run.
        unpacked = out && unzOpenCurrentFile(zip) == UNZ_OK;
        for (int read; unpacked && (read = unzReadCurrentFile(zip, buffer.data(), unsigned(buffer.size()))) > 0;)
            std::fwrite(buffer.data(), 1, std::size_t(read), out);
        unzCloseCurrentFile(zip);
        if (out)
            std::fclose(out);
    }
    unzClose(zip);
    return unpacked;
}

bool unpackAndParseEmpty(const std::string& package, const fs::path& folder)
{
    xmlSAXHandler empty{};
    // Marks the handler as a SAX2 one; its callbacks all stay null, leaving only the parser's own
    // work.
    empty.initialized = XML_SAX2_MAGIC;
    fs::remove_all(folder);
    fs::create_directories(folder);
    // Parsing is tried only after a successful unpack.
    return unpack(package, folder) && xmlSAXUserParseFile(&empty, nullptr, (folder / "content.xml").c_str()) == 0;
}
