/*
 * Writes zip entries with minizip and saves a document as a container or as its bare XML.
 * IWBP_FileWrite picks the form, has it written to the path of an IWBReplacingFile and commits
 * that only after success. For a container, writeContainer puts the XML into the working folder,
 * then adds the thumbnail, the resource files and, last, the content entry, which is the place
 * where IWBP_Extract looks for it. An error is kept while entry and archive are still closed.
 */
#include "iwb/IWBZipWriter.h"

#include "iwb/IWBArray.h"
#include "iwb/IWBContainerLayout.h"
#include "iwb/IWBDocument.h"
#include "iwb/IWBDocumentRecords.h"
#include "iwb/IWBPathUtility.h"
#include "iwb/IWBReplacingFile.h"
#include "iwb/IWBString.h"
#include "iwb/IWBZipOwners.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <ctime>
#include <memory>
#include <new>
#include <zlib.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t kEntryCopyBufferSize = 16384;

int copyIntoEntry(zipFile zip, std::FILE* source)
{
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[kEntryCopyBufferSize]);
    if (!buffer)
        return IWBErrorMemoryAllocation;
    for (;;) {
        std::size_t read = std::fread(buffer.get(), 1, kEntryCopyBufferSize, source);
        if (read > 0 && zipWriteInFileInZip(zip, buffer.get(), unsigned(read)) != ZIP_OK)
            return IWBErrorZipFileWrite;
        // A short read means the end of the file or an error, and feof tells them apart. A file of
        // exactly 16,384 bytes needs a second read of 0 bytes to end.
        if (read < kEntryCopyBufferSize)
            return std::feof(source) ? 0 : IWBErrorFileRead;
    }
}

bool isEntryNameValid(zipFile zip, const std::string& entryName)
{
    // The name goes to minizip as a C string, so a NUL inside it would cut the entry's name short.
    return zip && !entryName.empty() && entryName.size() <= PATH_MAX && entryName.find('\0') == std::string::npos;
}

// A new entry, stored without compression.
bool openStoredEntry(zipFile zip, const std::string& entryName, const zip_fileinfo& info)
{
    // The three zeros before -MAX_WBITS are method, level and raw: method 0 stores the data, and
    // raw 0 leaves the CRC and sizes to minizip. The window, memory and strategy values matter
    // only when deflating.
    return zipOpenNewFileInZip3(zip, entryName.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, 0, 0, 0, -MAX_WBITS,
                                DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0)
           == ZIP_OK;
}

// Runs after a failed copy too, so that no entry stays open; the earlier error is kept over one
// from closing.
int closeEntry(zipFile zip, int status)
{
    if (zipCloseFileInZip(zip) != ZIP_OK && status == 0)
        status = IWBErrorZipFileWrite;
    return status;
}

bool hasResources(const IWBDocumentRecord& document)
{
    if (document.thumbnail != 0)
        return true;
    // IWBP_FileListMember gives a pointer to a member of the record, so one loop serves the lists
    // of the different kinds.
    for (int kind : kIWBContainerWriteOrder)
        if (IWBP_ArrayGetCount(document.*IWBP_FileListMember(kind)) > 0)
            return true;
    return false;
}

int addFileList(zipFile zip, IWBHandle files, int kind)
{
    std::string prefix = std::string(gFolderTypeArray[kind]) + "/";
    int count = IWBP_ArrayGetCount(files);
    for (int index = 0; index < count; ++index)
        if (int status = IWBP_AddFileToZip(zip, IWBP_ArrayGetAtIndex(files, index), prefix))
            return status;
    return 0;
}

int writeContainer(const IWBDocumentRecord& document, const std::string& outputPath, std::string_view xml)
{
    const char* workingFolder = IWBP_StringGetUTF8(document.workingFolder);
    if (!workingFolder)
        return IWBErrorLibraryNotInitialized;
    std::string contentPath = workingFolder;
    IWBP_AppendPathSeparator(contentPath);
    contentPath += kIWBContentFileName;
    // Comes before the archive is created: a failure here leaves no archive begun, and the content
    // entry's date is read from this file.
    if (int status = IWBP_XmlFileWrite(contentPath, xml))
        return status;
    IWBZipWriterOwner zip(outputPath.c_str());
    if (!zip)
        return IWBErrorZipFileCreate;
    int status = 0;
    if (document.thumbnail != 0)
        status = IWBP_AddFileToZip(zip.get(), document.thumbnail, std::string(kIWBThumbnailFolder) + "/");
    // After an error the remaining kinds are passed over, and control still reaches the closing of
    // the archive.
    for (int kind : kIWBContainerWriteOrder)
        if (status == 0)
            status = addFileList(zip.get(), document.*IWBP_FileListMember(kind), kind);
    if (status == 0) {
        tm_zip date{};
        IWBP_FileTime(contentPath, &date);
        status = IWBP_ContentTextAdd(zip.get(), xml, date, kIWBContentFileName);
    }
    // Closed here and not by the owner's destructor, which would drop the code when the central
    // directory cannot be written.
    if (zip.close() != ZIP_OK && status == 0)
        status = IWBErrorZipFileWrite;
    return status;
}

}  // namespace

int IWBP_FileTime(const std::string& path, tm_zip* date)
{
    std::time_t modified = 0;
    int found = 0;
    if (path != "-") {
        std::string examined = path;
        // stat fails on a plain file's path that ends in a slash, so one trailing slash is
        // dropped.
        if (!examined.empty() && examined.back() == '/')
            examined.pop_back();
        struct stat info;
        if (stat(examined.c_str(), &info) == 0) {
            modified = info.st_mtime;
            found = 1;
        }
    }
    IWBP_LocalZipTime(modified, date);
    return found;
}

void IWBP_LocalZipTime(std::time_t modified, tm_zip* date)
{
    std::tm local{};
    // localtime_r fills a local struct, while localtime shares one between threads. tm_year counts
    // from 1900, so 2024 goes out as 124, a form that minizip accepts beside full years.
    localtime_r(&modified, &local);
    *date = {uInt(local.tm_sec), uInt(local.tm_min), uInt(local.tm_hour),
             uInt(local.tm_mday), uInt(local.tm_mon), uInt(local.tm_year)};
}

int IWBP_ContentFileAdd(zipFile zip, const std::string& sourcePath, const std::string& entryName)
{
    if (!isEntryNameValid(zip, entryName))
        return IWBErrorZipFileCreate;
    zip_fileinfo info{};
    IWBP_FileTime(sourcePath, &info.tmz_date);
    IWBFileOwner source(std::fopen(sourcePath.c_str(), "rb"));
    if (!source)
        return IWBErrorFileOpen;
    if (!openStoredEntry(zip, entryName, info))
        return IWBErrorZipFileCreate;
    return closeEntry(zip, copyIntoEntry(zip, source.get()));
}

int IWBP_ContentTextAdd(zipFile zip, std::string_view text, const tm_zip& date, const std::string& entryName)
{
    if (!isEntryNameValid(zip, entryName))
        return IWBErrorZipFileCreate;
    zip_fileinfo info{};
    info.tmz_date = date;
    if (!openStoredEntry(zip, entryName, info))
        return IWBErrorZipFileCreate;
    int status = 0;
    // 40,000 bytes go in as blocks of 16,384, 16,384 and 7,232, each within the unsigned length
    // minizip takes. An empty text skips the loop and makes an empty entry.
    for (std::size_t offset = 0; offset < text.size() && status == 0; offset += kEntryCopyBufferSize) {
        std::size_t length = std::min(kEntryCopyBufferSize, text.size() - offset);
        if (zipWriteInFileInZip(zip, text.data() + offset, unsigned(length)) != ZIP_OK)
            status = IWBErrorZipFileWrite;
    }
    return closeEntry(zip, status);
}

int IWBP_AddFileToZip(zipFile zip, IWBHandle file, const std::string& folderPrefix)
{
    if (int status = IWBP_CheckRefFunc(file, IWBTypeFile))
        return status;
    const char* path = IWBP_StringGetUTF8(IWB_FileGetPath(file));
    if (!path)
        return IWBErrorInvalidArguments;
    std::string name = IWBP_BaseName(path);
    // The prefix alone marks a thumbnail, so writeContainer has to build it in exactly this form.
    if (folderPrefix == std::string(kIWBThumbnailFolder) + "/")
        name = IWBP_ThumbnailEntryName(name);
    return IWBP_ContentFileAdd(zip, path, folderPrefix + name);
}

int IWBP_XmlFileWrite(const std::string& path, std::string_view xml)
{
    // A former file (the working folder's copy of the content) is written over and then cut to
    // length, not emptied first: it keeps its cached pages and disk blocks for the new text.
    int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (descriptor < 0)
        return IWBErrorFileOpen;
    bool written = true;
    // write may take fewer bytes than offered, so the loop goes on from offset. A call interrupted
    // by a signal is tried again; another error, or a count of 0, ends the loop as failed.
    for (std::size_t offset = 0; written && offset < xml.size();) {
        ssize_t count = write(descriptor, xml.data() + offset, xml.size() - offset);
        if (count > 0)
            offset += std::size_t(count);
        else
            written = count < 0 && errno == EINTR;
    }
    // Without the cut, 900 new bytes over a former text of 1,000 would keep its last 100.
    written = written && ftruncate(descriptor, off_t(xml.size())) == 0;
    // close stands first in the condition, so the descriptor is released even when writing failed.
    return close(descriptor) == 0 && written ? 0 : IWBErrorFileOpen;
}

int IWBP_FileWrite(const IWBDocumentRecord& document, IWBHandle outputPath, std::string_view xml)
{
    const char* output = IWBP_StringGetUTF8(outputPath);
    if (!output)
        return IWBErrorInvalidArguments;
    bool container = hasResources(document);
    // A failure to create or replace the output is reported as -26 for a container and -5 for bare
    // XML.
    int createFailure = container ? IWBErrorZipFileCreate : IWBErrorFileOpen;
    IWBReplacingFile replacing(output);
    if (replacing.path().empty())
        return createFailure;
    int status = container ? writeContainer(document, replacing.path(), xml) : IWBP_XmlFileWrite(replacing.path(), xml);
    if (status == 0 && !replacing.commit())
        status = createFailure;
    return status;
}
