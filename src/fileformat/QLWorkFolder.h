#pragma once

#include <string>

// Makes `folder` an empty folder: creates it when missing, removes everything inside it
// otherwise (links inside it themselves, never what they point at). Only a folder inside the
// private temporary root (platform::privateTemporaryRoot, links resolved) is emptied: false,
// with nothing touched, for any other path, for one that is no folder, or when something
// could not be removed.
bool emptyWorkFolder(const std::string& folder);

// Copies every regular file under `from`/resources to the same place under `to`/resources,
// making folders as needed. A file already there stays as it is; links are not followed or
// copied. False when a file could not be copied.
bool mergeResourceFolders(const std::string& from, const std::string& to);
