#pragma once

#include "model/QLBackgroundImageAttributes.h"
#include "model/QLBaseElement.h"

#include <libxml/tree.h>

#include <memory>

// The background picture of a page or of the whole lesson: a "BackgroundImage" element with
// the attributes Path (resource folder id, a backslash and the file name), Style,
// VerticalPosition and HorizontalPosition.
class QLBackgroundImage : public QLBaseElement {
public:
    QLBackgroundImage();
    // Reads the four attributes; "Path" becomes a path inside the package unpacked into
    // `documentPath`, an empty "Path" leaves the path empty.
    QLBackgroundImage(const xmlChar* localName, const xmlChar** attributes, int count,
                      const std::string& documentPath);
    ~QLBackgroundImage() override;

    std::string name() const override { return mName; }
    xmlNodePtr createNode() const;

    QLPath* pathElement() const { return mPath.get(); }
    QLStyle* styleElement() const { return mStyle.get(); }
    QLVerticalPosition* verticalPositionElement() const { return mVerticalPosition.get(); }
    QLHorizontalPosition* horizontalPositionElement() const { return mHorizontalPosition.get(); }

    // The resource folder id of a picture path; background images have their own ids, apart
    // from those of Sources.
    static std::string getResourceFolderIDForPath(const std::string& path);

private:
    std::string mName = "BackgroundImage";
    std::unique_ptr<QLPath> mPath;
    std::unique_ptr<QLStyle> mStyle;
    std::unique_ptr<QLVerticalPosition> mVerticalPosition;
    std::unique_ptr<QLHorizontalPosition> mHorizontalPosition;
};
