#pragma once

#include "iwb/IWBTypes.h"

#include <minizip/zip.h>

#include <ctime>
#include <string>
#include <string_view>

struct IWBDocumentRecord;

// Writing zip entries and CFF containers. Every entry is stored (method 0), with
// no extra field or comment, dated with its source file's modification time.

// Adds the file at `sourcePath` to the open archive as one entry named `entryName`.
// 0; -5 when the source cannot be opened; -26 when the entry cannot be opened;
// -27 when writing or closing the entry fails; -6 when the source cannot be read
// to its end. A source that cannot be opened adds no entry.
int IWBP_ContentFileAdd(zipFile zip, const std::string& sourcePath, const std::string& entryName);

// Adds the text as one entry named `entryName`, dated `date`: the entry IWBP_ContentFileAdd
// makes of a file holding the text with that modification time, without reading it.
// 0; -26 when the entry cannot be opened; -27 when writing or closing the entry fails.
int IWBP_ContentTextAdd(zipFile zip, std::string_view text, const tm_zip& date, const std::string& entryName);

// Adds a file object under `folderPrefix` ("images/" ...) and its base name; the
// thumbnail naming rule applies to "thumbnails/".
int IWBP_AddFileToZip(zipFile zip, IWBHandle file, const std::string& folderPrefix);

// The local time of the file's modification time (time 0 for "-" or a file that
// cannot be examined); 1 when the file's time was found.
int IWBP_FileTime(const std::string& path, tm_zip* date);

// The local time of a modification time, as IWBP_FileTime gives it.
void IWBP_LocalZipTime(std::time_t modified, tm_zip* date);

// Makes the file at the path hold the text alone (a former file is written over); 0 or -5.
int IWBP_XmlFileWrite(const std::string& path, std::string_view xml);

// Writes the CFF file: a container when the document has a thumbnail or resource
// files (the content file is written into the working folder first), else the
// content XML alone. The file is written beside the output and renamed over it
// at the end, so a failed save leaves any former file in place and no new one.
int IWBP_FileWrite(const IWBDocumentRecord& document, IWBHandle outputPath, std::string_view xml);
