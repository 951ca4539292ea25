/*
 * Unpacks zip entries to disk and, when asked, turns them into files of the session document.
 * IWBP_FileRead opens the archive and empties the working folder, then IWBP_Extract walks the
 * entries and hands them to IWBP_ExtractCurrentfile, which checks, copies and registers. minizip
 * keeps one current entry per archive handle and the helpers share that position, so a helper that
 * moves it has to put it back. Name, target path, size and disk space are checked before the
 * output is opened, since opening it empties an existing file.
 */
#include "iwb/IWBZipExtractor.h"

#include "iwb/IWBByteSink.h"
#include "iwb/IWBContainerLayout.h"
#include "iwb/IWBContentUnpacking.h"
#include "iwb/IWBDocument.h"
#include "iwb/IWBDocumentRecords.h"
#include "iwb/IWBEntryNames.h"
#include "iwb/IWBPathUtility.h"
#include "iwb/IWBString.h"
#include "iwb/IWBWorkingFolder.h"
#include "iwb/IWBZipOwners.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <memory>
#include <new>
#include <sys/statvfs.h>
#include <sys/time.h>
#include <unistd.h>
#include <zlib.h>

namespace {

constexpr std::size_t kCopyBufferSize = 16384;

// A lesson's large entries are videos, pictures and sounds, which deflate hardly at all;
// its XML deflates about 10:1 and a blank picture a few hundred to one, but such entries
// stay far below 100 MB. An entry beyond both bounds is a zip bomb, not a lesson.
constexpr ZPOS64_T kBombRatio = 200;
constexpr ZPOS64_T kBombSize = 100 * 1000 * 1000;

// Header fields of one entry, read before its data; the sizes are what the archive states, not
// what inflating yields.
struct CurrentEntry {
    std::string name;
    tm_unz date;
    unsigned long method = 0;
    ZPOS64_T compressedSize = 0;
    ZPOS64_T declaredSize = 0;
};

// Asks minizip twice: first for the length of the name, then for the name itself into a string of
// that length.
int readCurrentEntry(unzFile zip, CurrentEntry& entry)
{
    unz_file_info64 info;
    if (int status = unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0))
        return status;
    if (info.size_filename > PATH_MAX)
        return IWBErrorInvalidArguments;
    std::string raw(info.size_filename, '\0');
    // The size passed counts the NUL that minizip adds, which lands on the string's own
    // terminator.
    if (int status = unzGetCurrentFileInfo64(zip, &info, raw.data(), raw.size() + 1, nullptr, 0, nullptr, 0))
        return status;
    entry.name = IWBP_EntryNameAsUTF8(raw, info.flag);
    entry.date = info.tmu_date;
    entry.method = info.compression_method;
    entry.compressedSize = info.compressed_size;
    entry.declaredSize = info.uncompressed_size;
    return 0;
}

bool isZipBomb(const CurrentEntry& entry)
{
    // Dividing the declared size, rather than multiplying the compressed one, cannot overflow.
    // With 1,000,000 compressed bytes, 200,000,000 declared bytes give 1,000,000 and pass, while
    // 201,000,000 give 1,005,000 and are refused.
    return entry.method == Z_DEFLATED && entry.declaredSize > kBombSize
           && entry.declaredSize / kBombRatio > entry.compressedSize;
}

// Creates the output file without following a link planted at its place.
IWBFileOwner createOutput(const std::string& path)
{
    int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (descriptor < 0)
        return nullptr;
    IWBFileOwner file(fdopen(descriptor, "wb"));
    // fdopen takes the descriptor over only when it succeeds; otherwise it still has to be closed
    // here.
    if (!file)
        close(descriptor);
    return file;
}

// Copies at most the declared size: an entry that inflates beyond it is cut off and failed.
int copyEntry(unzFile zip, std::FILE* output, ZPOS64_T declaredSize, IWBByteSink* copy)
{
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[kCopyBufferSize]);
    if (!buffer)
        return IWBErrorMemoryAllocation;
    for (ZPOS64_T written = 0;;) {
        int read = unzReadCurrentFile(zip, buffer.get(), unsigned(kCopyBufferSize));
        if (read < 0)
            return read;
        if (read == 0)
            return 0;
        // Counted before writing, so a block that passes the declared size never reaches the disk.
        // With 20,000 bytes declared, a first block of 16,384 is written; a second full one would
        // make 32,768 and fail.
        written += ZPOS64_T(read);
        if (written > declaredSize)
            return IWBErrorUnzipFileWrite;
        if (std::fwrite(buffer.get(), 1, std::size_t(read), output) != std::size_t(read))
            return IWBErrorUnzipFileWrite;
        // Once write() returns false the copy is given up, but the file on disk is still finished.
        if (copy && !copy->write(buffer.get(), std::size_t(read)))
            copy = nullptr;
    }
}

// The folder an entry lies in: the part between its last two separators.
std::string folderNameOf(const std::string& entryName, int lastSeparator)
{
    // For "a/images/b.png" the first cut leaves "a/images" and the second "images". Without a
    // separator (-1) the length becomes npos and the whole name is searched, so callers also test
    // lastSeparator before the result counts.
    std::string folderPart = entryName.substr(0, std::size_t(lastSeparator));
    return folderPart.substr(std::size_t(IWBP_GetLastSeparator(folderPart) + 1));
}

// Gives "images" for "images/sub/a.png", and the whole name when there is no separator.
std::string topFolderOf(const std::string& entryName)
{
    return entryName.substr(0, entryName.find_first_of("/\\"));
}

// Whether an entry in the folder is a file of the document (or the thumbnail).
bool isContainerFolder(const std::string& folder)
{
    return IWBP_FileKindForFolder(folder) >= 0 || folder == kIWBThumbnailFolder;
}

// Whether the current entry is the content file at the top of the archive and its last
// entry, with its position; the current entry stays the same.
bool isLastContentEntry(unzFile zip, unz64_file_pos& position)
{
    unz_file_info64 info;
    char name[16];
    // The length test has to come before strcmp: minizip adds no NUL to a name that fills or
    // exceeds the buffer. kIWBContentFileName must therefore stay below 16 characters.
    if (unzGetCurrentFileInfo64(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK
        || info.size_filename != std::strlen(kIWBContentFileName) || std::strcmp(name, kIWBContentFileName) != 0
        || unzGetFilePos64(zip, &position) != UNZ_OK)
        return false;
    // At the end of the list minizip leaves the current entry where it was, so only the other
    // outcome needs the way back.
    if (unzGoToNextFile(zip) == UNZ_END_OF_LIST_OF_FILE)
        return true;
    unzGoToFilePos64(zip, &position);
    return false;
}

int registerFile(const std::string& path, const std::string& folder)
{
    if (folder.empty())
        return 0;
    int kind = IWBP_FileKindForFolder(folder);
    IWBHandle pathString = IWBP_StringFromUTF8(path.c_str());
    if (pathString < 0)
        return pathString;
    IWBHandle file = IWB_FileCreate(pathString);
    if (file < 0)
        return file;
    // A negative kind can only be the thumbnail folder here, because the caller has already passed
    // over folders that are not container folders.
    return kind < 0 ? IWB_SetThumbnail(file) : IWB_DocumentAddFile(file, kind);
}

}  // namespace

bool IWBP_FitsOnDisk(const std::string& folder, ZPOS64_T size)
{
    struct statvfs disk {};
    if (statvfs(folder.c_str(), &disk) != 0)
        return true;
    // f_bavail counts the blocks open to ordinary users, in units of f_frsize. With 10 blocks of
    // 4,096 bytes, 40,959 bytes fit and 40,960 do not; an empty file fits even on a full disk.
    return size == 0 || size < ZPOS64_T(disk.f_bavail) * disk.f_frsize;
}

void IWBP_ChangeFileDate(const std::string& path, const tm_unz& date)
{
    std::tm local{};
    local.tm_sec = int(date.tm_sec);
    local.tm_min = int(date.tm_min);
    local.tm_hour = int(date.tm_hour);
    local.tm_mday = int(date.tm_mday);
    local.tm_mon = int(date.tm_mon);
    // minizip gives full years while tm counts from 1900, so 2024 becomes 124. A value of 1900 or
    // less is taken as already counted that way.
    local.tm_year = date.tm_year > 1900 ? int(date.tm_year) - 1900 : int(date.tm_year);
    // The entry does not say whether summer time was in force; -1 makes mktime work it out for
    // that date.
    local.tm_isdst = -1;
    timeval times[2] = {{mktime(&local), 0}, {}};
    times[1] = times[0];
    utimes(path.c_str(), times);
}

int IWBP_ExtractCurrentfile(unzFile zip, const int* withoutPaths, const char* password, const char* destination,
                            eIWBExtractRegistration registration, IWBByteSink* copy)
{
    CurrentEntry entry;
    if (int status = readCurrentEntry(zip, entry))
        return status;
    if (!IWBP_IsSafeEntryName(entry.name))
        return IWBErrorInvalidArguments;
    bool keepPaths = !withoutPaths || *withoutPaths == 0;
    std::string folder = destination && *destination ? destination : ".";
    std::string outputPath = folder;
    IWBP_AppendPathSeparator(outputPath);

    int lastSeparator = IWBP_GetLastSeparator(entry.name);
    std::string fileName = entry.name.substr(std::size_t(lastSeparator + 1));
    // A name that ends in a separator, such as "images/", is a folder entry. It is done after this
    // block whether or not a folder was made.
    if (fileName.empty()) {
        if (keepPaths && IWBP_IsInsideFolder(folder, outputPath + entry.name))
            IWBP_MakeFolders(outputPath + entry.name);
        return 0;
    }
    // Files of other folders (such as the one an archiver adds) are unpacked only when
    // content names them (IWBP_ExtractNamedEntry).
    bool inContainerFolders = isContainerFolder(folderNameOf(entry.name, lastSeparator))
                              && isContainerFolder(topFolderOf(entry.name));
    // Both the top and the innermost folder count: "images/a.png" is unpacked,
    // "other/images/a.png" is passed over. A file at the top of the archive has no folder to judge
    // and goes on.
    if (registration == IWBExtractRegisterFiles && lastSeparator >= 0 && !inContainerFolders)
        return 0;
    outputPath += keepPaths ? entry.name : fileName;
    if (!IWBP_IsInsideFolder(folder, outputPath))
        return IWBErrorInvalidArguments;
    // Both tests rest on the declared size; copyEntry later holds the data to it.
    if (isZipBomb(entry) || !IWBP_FitsOnDisk(folder, entry.declaredSize))
        return IWBErrorUnzipFileWrite;

    // Opened before the output is created, so an entry minizip cannot open leaves an existing file
    // at that path untouched.
    IWBCurrentEntryOwner current(zip);
    if (int status = current.open(password))
        return status;
    IWBFileOwner output = createOutput(outputPath);
    int folderEnd = IWBP_GetLastIndex(outputPath, '/');
    // The second try serves archives that carry no entries for their folders or list them after
    // the files.
    if (!output && keepPaths && lastSeparator >= 0 && folderEnd > 0
        && IWBP_MakeFolders(outputPath.substr(0, std::size_t(folderEnd))))
        output = createOutput(outputPath);
    if (!output)
        return IWBErrorFileOpen;
    int status = copyEntry(zip, output.get(), entry.declaredSize, copy);
    // fclose writes out what stdio still holds, so a full disk may show only here. release() keeps
    // the owner from closing the file a second time.
    if (std::fclose(output.release()) != 0 && status == 0)
        status = IWBErrorUnzipFileWrite;
    if (status == 0)
        status = current.close();  // reports a CRC mismatch
    if (status != 0) {
        std::remove(outputPath.c_str());  // no cut or damaged file is left behind
        return status;
    }
    // Set after the file is closed, because a late flush would move the modification time to the
    // present.
    IWBP_ChangeFileDate(outputPath, entry.date);
    if (registration == IWBExtractRegisterFiles && lastSeparator >= 0)
        return registerFile(outputPath, folderNameOf(entry.name, lastSeparator));
    return 0;
}

int IWBP_Extract(unzFile zip, const int* withoutPaths, const char* password, const char* destination,
                 IWBContentUnpacking* content)
{
    int status = unzGoToFirstFile(zip);
    while (status == UNZ_OK) {
        unz64_file_pos position;
        // isLastContentEntry leaves the current entry in place, so when start() refuses, the
        // content file is unpacked below like other entries.
        if (content && !password && isLastContentEntry(zip, position)
            && content->start(position, destination ? destination : ""))
            return 0;
        if (int extracted = IWBP_ExtractCurrentfile(zip, withoutPaths, password, destination))
            return extracted;
        status = unzGoToNextFile(zip);
    }
    return status == UNZ_END_OF_LIST_OF_FILE ? 0 : status;
}

int IWBP_FileRead(const IWBDocumentRecord& document, IWBHandle inputPath, IWBContentUnpacking* content)
{
    const char* input = IWBP_StringGetUTF8(inputPath);
    if (!input)
        return IWBErrorUnzipFailed;
    const char* workingFolder = IWBP_StringGetUTF8(document.workingFolder);
    if (!workingFolder)
        return IWBErrorLibraryNotInitialized;
    // Opened before the folder is emptied: a path that is not a zip costs the working folder
    // nothing.
    IWBUnzipOwner zip(input);
    if (!zip)
        return IWBErrorUnzipFailed;
    // Nothing an earlier document left there may be taken for this one's.
    if (int status = IWBP_EmptyFolder(workingFolder, input))
        return status;
    // Passed as withoutPaths, where 0 keeps the folders.
    int keepPaths = 0;
    return IWBP_Extract(zip.get(), &keepPaths, nullptr, workingFolder, content);
}

int IWBP_ExtractNamedEntry(const char* zipPath, const std::string& reference, const char* destination,
                           std::string& entryName)
{
    IWBUnzipOwner zip(zipPath);
    if (!zip)
        return IWBErrorUnzipFailed;
    // The entry of that name, else the first whose name ends with "/" and the reference.
    unz64_file_pos found{};
    bool any = false;
    for (int status = unzGoToFirstFile(zip.get()); status == UNZ_OK; status = unzGoToNextFile(zip.get())) {
        CurrentEntry entry;
        if (int read = readCurrentEntry(zip.get(), entry))
            return read;
        bool exact = entry.name == reference;
        // The strict size test guarantees a character in front of the match. For the reference
        // "a.png", "x/a.png" matches and "xa.png" does not.
        bool inFolder = entry.name.size() > reference.size()
                        && entry.name.compare(entry.name.size() - reference.size(), reference.size(), reference) == 0
                        && entry.name[entry.name.size() - reference.size() - 1] == '/';
        // An exact name replaces an earlier folder match and ends the search; later folder matches
        // change nothing.
        if (exact || (inFolder && !any)) {
            unzGetFilePos64(zip.get(), &found);
            entryName = entry.name;
            any = true;
        }
        if (exact)
            break;
    }
    // The search may have moved on since the match was noted, so the archive is set back to it
    // before extracting.
    if (!any || unzGoToFilePos64(zip.get(), &found) != UNZ_OK)
        return IWBErrorInvalidArguments;
    return IWBP_ExtractCurrentfile(zip.get(), nullptr, nullptr, destination, IWBExtractFilesOnly);
}
