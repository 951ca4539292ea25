#pragma once

#include "iwb/IWBTypes.h"

#include <minizip/unzip.h>

#include <string>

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
// that does not fit on the destination's disk. When registering, an entry of
// a folder that is not a container folder is unpacked and then reported as -21.
int IWBP_ExtractCurrentfile(unzFile zip, const int* withoutPaths, const char* password, const char* destination,
                            eIWBExtractRegistration registration = IWBExtractRegisterFiles);

// Unpacks every entry in archive order, registering files; stops at the first error.
int IWBP_Extract(unzFile zip, const int* withoutPaths, const char* password, const char* destination);

// Opens the path as a zip and unpacks it into the document's working folder, paths
// kept; -31 when there is no path or it is not a zip, -32 without a working folder.
int IWBP_FileRead(const IWBDocumentRecord& document, IWBHandle inputPath);

// False when `size` bytes would fill the file system of the folder; true when that is unknown.
bool IWBP_FitsOnDisk(const std::string& folder, ZPOS64_T size);

// Sets the file's access and modification times to an entry's date (local time).
void IWBP_ChangeFileDate(const std::string& path, const tm_unz& date);
