#pragma once

#include "model/QLElement.h"

// The media file of an element: a bare "Source" element whose text is the file's resource
// folder id, "/" and its file name. For a web widget (`pathIsID`) the path is the widget's
// identifier and is written as its last component alone.
class QLSource : public QLElement {
public:
    QLSource();
    ~QLSource() override;

    std::string name() const override { return mName; }
    xmlNodePtr createNode() override;

    std::string path() const { return mPath; }
    void setPath(const std::string& path) { mPath = path; }
    bool pathIsID() const { return mPathIsID; }
    void setPathIsID(bool pathIsID) { mPathIsID = pathIsID; }

    // Turns the stored text back into a path inside the package unpacked into
    // `documentPath`; with an empty document path, or for an identifier, keeps the text.
    void setPathCharacter(const std::string& stored, const std::string& documentPath);

    static std::string endTagName() { return "</Source>"; }

    // The resource folder id of a media path: one per distinct path for the whole run.
    static std::string getResourceFolderIDForPath(const std::string& path);

private:
    std::string mName = "Source";
    std::string mPath;
    bool mPathIsID = false;
};
