#include "support/ZipBuilder.h"

#include <minizip/unzip.h>
#include <minizip/zip.h>
#include <zlib.h>

namespace testsupport {

ZipBuilder& ZipBuilder::add(const std::string& name, const std::string& bytes, bool deflate)
{
    mEntries.push_back({name, bytes, deflate});
    return *this;
}

bool ZipBuilder::write(const std::string& path) const
{
    zipFile zip = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    if (!zip)
        return false;
    bool ok = true;
    for (const Entry& entry : mEntries) {
        zip_fileinfo info{};
        int method = entry.deflate ? Z_DEFLATED : 0;
        int level = entry.deflate ? Z_DEFAULT_COMPRESSION : 0;
        if (zipOpenNewFileInZip(zip, entry.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                method, level) != ZIP_OK) {
            ok = false;
            continue;
        }
        if (zipWriteInFileInZip(zip, entry.bytes.data(), unsigned(entry.bytes.size())) != ZIP_OK)
            ok = false;
        zipCloseFileInZip(zip);
    }
    return zipClose(zip, nullptr) == ZIP_OK && ok;
}

std::vector<std::pair<std::string, int>> zipEntryMethods(const std::string& path)
{
    std::vector<std::pair<std::string, int>> entries;
    unzFile unz = unzOpen(path.c_str());
    if (!unz)
        return entries;
    for (int rc = unzGoToFirstFile(unz); rc == UNZ_OK; rc = unzGoToNextFile(unz)) {
        unz_file_info info;
        char name[4096];
        if (unzGetCurrentFileInfo(unz, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK)
            break;
        entries.emplace_back(name, int(info.compression_method));
    }
    unzClose(unz);
    return entries;
}

std::vector<std::string> zipEntryNames(const std::string& path)
{
    std::vector<std::string> names;
    for (auto& [name, method] : zipEntryMethods(path))
        names.push_back(name);
    return names;
}

}  // namespace testsupport
