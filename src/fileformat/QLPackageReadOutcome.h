#pragma once

// How reading a package ended.
enum class QLPackageReadOutcome {
    read,
    workFolderRefused,  // not a folder inside the private temporary root, or not emptied
    notUnpacked,        // not a zip archive, or an entry could not be unpacked (or merged) whole
    contentMissing,     // no content.xml in it
    notWellFormed,      // content.xml is not well-formed XML
    notALesson,         // its root is no lesson root
    tooManyPages,       // more pages than QLConstants::MostPagesOpened
};
