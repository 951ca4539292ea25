/*
 * Builds a zip package in a replacing file and puts it in place only when the archive is sound.
 * Both ways of adding go through addEntry, which keeps two separate flags: one for a missing
 * entry, which still allows the package to be replaced, and one for a damaged archive, which does
 * not. finish() turns them into the outcome.
 */
#include "fileformat/QLPackageWriter.h"

#include "iwb/IWBTypes.h"
#include "iwb/IWBZipWriter.h"

#include <string_view>

namespace {

bool isPackageEntryName(std::string_view name)
{
    if (name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos)
        return false;
    // Checks each part between slashes: "a//b" fails on its empty second part, "a/" on its empty
    // last one, and the empty name on its only part.
    for (std::size_t start = 0;;) {
        std::size_t end = name.find('/', start);
        std::string_view component = name.substr(start, end == std::string_view::npos ? end : end - start);
        if (component.empty() || component == "." || component == "..")
            return false;
        if (end == std::string_view::npos)
            return true;
        start = end + 1;
    }
}

}  // namespace

QLPackageWriter::QLPackageWriter(const std::string& packagePath)
    : mOutput(packagePath), mZip(mOutput.path().c_str()), mArchiveSound(bool(mZip))
{
}

bool QLPackageWriter::addFile(const std::string& sourcePath, const std::string& entryName)
{
    return addEntry(entryName, [&] { return IWBP_ContentFileAdd(mZip.get(), sourcePath, entryName); });
}

bool QLPackageWriter::addText(std::string_view text, std::time_t modified, const std::string& entryName)
{
    tm_zip date{};
    IWBP_LocalZipTime(modified, &date);
    return addEntry(entryName, [&] { return IWBP_ContentTextAdd(mZip.get(), text, date, entryName); });
}

bool QLPackageWriter::addEntry(const std::string& entryName, const std::function<int()>& add)
{
    if (auto known = mEntries.find(entryName); known != mEntries.end())
        return known->second;
    // Starting from this status makes a refused name count as a source that could not be opened,
    // leaving the archive sound.
    int status = IWBErrorFileOpen;
    if (mArchiveSound && isPackageEntryName(entryName))
        status = add();
    // Only a source that could not be opened leaves no trace in the archive.
    if (status != 0 && status != IWBErrorFileOpen)
        mArchiveSound = false;
    bool added = status == 0;
    mEveryEntryAdded = mEveryEntryAdded && added;
    mEntries.emplace(entryName, added);
    return added;
}

QLPackageOutcome QLPackageWriter::finish()
{
    // Closing comes before the commit, and a failed close or an unsound archive skips the commit.
    bool closed = mZip.close() == ZIP_OK;
    if (!closed || !mArchiveSound || !mOutput.commit())
        return QLPackageOutcome::notWritten;
    return mEveryEntryAdded ? QLPackageOutcome::complete : QLPackageOutcome::incomplete;
}
