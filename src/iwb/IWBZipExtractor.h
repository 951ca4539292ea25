#pragma once

#include "iwb/IWBTypes.h"

#include <minizip/unzip.h>

#include <string>

class IWBByteSink;
class IWBContentUnpacking;
struct IWBDocumentRecord;

// Unpacking zip archives. No entry is ever written outside the destination: a name
// that is absolute, carries a drive letter or a ".." component, or is longer than
// PATH_MAX, fails with -21 and writes nothing.

enum eIWBExtractRegistration {
    // Files in the container folders become files of the session document.
    IWBExtractRegisterFiles,
    // Files are only unpacked (lesson packages, web widgets): no objects are made.
    IWBExtractFilesOnly,
};

// Unpacks the current entry of an open archive into `destination` (the current
// folder when null or empty). `withoutPaths` (null counts as 0) drops the entry's folders.
// 0 or a negative code: minizip's own, -21 for an unsafe name, -5 when the output
// file cannot be created, -33 when writing it fails or is refused: a deflated entry
// beyond 100 MB at more than 200:1, one that inflates past its declared size, or one
// that does not fit on the destination's disk. When registering, an entry of a folder
// that is not a container folder, or below a top-level folder that is not one, is passed
// over. Names without the UTF-8 flag that are not UTF-8 are read as CP437. The bytes
// written are also written to `copy` when given, until its reader stops.
int IWBP_ExtractCurrentfile(unzFile zip, const int* withoutPaths, const char* password, const char* destination,
                            eIWBExtractRegistration registration = IWBExtractRegisterFiles,
                            IWBByteSink* copy = nullptr);

// Unpacks every entry in archive order, registering files; stops at the first error.
// With `content` and no password, a last entry that is the content file at the top of the
// archive is left to it (when its thread starts) instead.
int IWBP_Extract(unzFile zip, const int* withoutPaths, const char* password, const char* destination,
                 IWBContentUnpacking* content = nullptr);

// Unpacks the entry of the zip at `zipPath` that a reference names (the entry of that
// name, else the first in a folder whose name ends with "/" and the reference) into
// `destination`, paths kept, registering nothing; its name goes to `entryName`. -21 when
// there is no such entry (or its name is unsafe).
int IWBP_ExtractNamedEntry(const char* zipPath, const std::string& reference, const char* destination,
                           std::string& entryName);

// Opens the path as a zip, empties the document's working folder (but for the input
// itself) and unpacks the zip there, paths kept; -31 when there is no path or it is not a
// zip, -32 without a working folder, -7 when the folder cannot be emptied. `content` as
// for IWBP_Extract.
int IWBP_FileRead(const IWBDocumentRecord& document, IWBHandle inputPath, IWBContentUnpacking* content = nullptr);

// False when `size` bytes would fill the file system of the folder; true when that is unknown.
bool IWBP_FitsOnDisk(const std::string& folder, ZPOS64_T size);

// Sets the file's access and modification times to an entry's date (local time).
void IWBP_ChangeFileDate(const std::string& path, const tm_unz& date);
