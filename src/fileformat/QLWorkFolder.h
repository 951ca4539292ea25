#pragma once

#include <string>

// Makes `folder` an empty folder: creates it when missing, removes everything inside it
// otherwise (links inside it themselves, never what they point at). Only a folder inside the
// private temporary root (platform::privateTemporaryRoot, links resolved) is emptied: false,
// with nothing touched, for any other path, for one that is no folder, or when something
// could not be removed.
bool emptyWorkFolder(const std::string& folder);
