#pragma once

#include "iwb/IWBReplacingFile.h"

#include "iwb/IWBZipOwners.h"

#include <ctime>
#include <functional>
#include <map>
#include <string>
#include <string_view>

enum class QLPackageOutcome {
    notWritten,  // the previous package, if any, is unchanged
    incomplete,  // the package was replaced, but some source could not be added
    complete,    // the package was replaced and holds every entry
};

// A lesson package being written. The archive is built in a file beside the package and
// takes the package's place at finish() only when it is sound: every entry it holds was
// written whole and the archive was closed. A source file that cannot be opened adds no
// entry and makes the result false, but leaves the archive sound.
class QLPackageWriter {
public:
    explicit QLPackageWriter(const std::string& packagePath);

    // Adds the file as a stored entry, once per entry name: a second request for a name
    // answers as the first did. An entry name with an empty, "." or ".." component, or a
    // backslash, is refused like a missing source. True when the entry is in the archive.
    bool addFile(const std::string& sourcePath, const std::string& entryName);

    // Adds the text as addFile adds a file holding it, modified at `modified`.
    bool addText(std::string_view text, std::time_t modified, const std::string& entryName);

    // Closes the archive and, when it is sound, renames it over the package.
    QLPackageOutcome finish();

private:
    // The entry once per name: `add` writes it and answers as IWBP_ContentFileAdd does.
    bool addEntry(const std::string& entryName, const std::function<int()>& add);

    IWBReplacingFile mOutput;
    IWBZipWriterOwner mZip;
    std::map<std::string, bool> mEntries;  // name, and whether it was added
    bool mEveryEntryAdded = true;
    bool mArchiveSound;
};
