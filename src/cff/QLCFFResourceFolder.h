#pragma once

#include <map>
#include <string>

// The lesson's media folder as the IWB export and import fill it: a file keeps its name
// unless a different file already holds that name; then it takes the first free name
// "<name>-2.<ext>", "<name>-3.<ext>", ... A file is reused only when its bytes are equal.
class QLCFFResourceFolder {
public:
    // Also forgets the files placed so far.
    void setFolder(const std::string& folder)
    {
        mFolder = folder;
        mPlaced.clear();
    }
    const std::string& folder() const { return mFolder; }

    // The path in the folder that holds the source's bytes, made (with the folder) when
    // needed; a source placed before keeps its path. When the source cannot be read the path
    // names a file that does not exist.
    std::string place(const std::string& source);

private:
    std::string placeNew(const std::string& source) const;

    std::string mFolder;
    std::map<std::string, std::string> mPlaced;
};
