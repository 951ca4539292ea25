#pragma once

// Unpacking a zip archive (a lesson package, a web widget) into a folder.

// Unpacks every entry below `destinationFolder`, keeping the entries' folders. Entries
// whose names would lead out of the folder are refused and passed over. 0 when every entry
// was unpacked; the refusal code (-21) when some entry was refused and nothing else
// failed; otherwise the zip reader's or the extractor's code that stopped the unpacking
// (for a null path or folder, or a file that is not a zip archive, the reader's parameter
// error).
int unzipFile(const char* zipPath, const char* destinationFolder);

// The same for a part of the entries, in the archive's order: those named `name` exactly, or
// all the others. Both parts together unpack what unzipFile does, so that one part can be
// read while the other is still unpacking on another thread.
enum class QLUnzipPart { named, others };
int unzipPart(const char* zipPath, const char* destinationFolder, const char* name, QLUnzipPart part);
