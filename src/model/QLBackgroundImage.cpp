/*
 * Holds a background picture's four attributes, reads them from a start tag and writes them back
 * as one element. The reading constructor first delegates to the default one, so attributes
 * missing from the tag keep their class defaults.
 */
#include "model/QLBackgroundImage.h"

#include "model/QLAttributeRecords.h"
#include "model/QLResourceFolders.h"
#include "model/QLUtility.h"
#include "model/QLXmlNodes.h"

QLBackgroundImage::QLBackgroundImage()
    : mPath(std::make_unique<QLPath>()),
      mStyle(std::make_unique<QLStyle>()),
      mVerticalPosition(std::make_unique<QLVerticalPosition>()),
      mHorizontalPosition(std::make_unique<QLHorizontalPosition>())
{
}

QLBackgroundImage::QLBackgroundImage(const xmlChar*, const xmlChar** attributes, int count,
                                     const std::string& documentPath)
    : QLBackgroundImage()
{
    for (QLAttributeRecord& record : readAttributeRecords(attributes, count)) {
        // Path is handled apart from the other three because it needs the document's folder to
        // become a full path.
        if (record.name == mPath->name()) {
            if (!record.value.empty())
                mPath->setPathCharacter(record.value, documentPath);
        } else {
            readAttributeInto(record, {mStyle.get(), mVerticalPosition.get(),
                                       mHorizontalPosition.get()});
        }
    }
}

QLBackgroundImage::~QLBackgroundImage() = default;

xmlNodePtr QLBackgroundImage::createNode() const
{
    // Only the file name and a folder id are written, so the unpacking folder does not reach the
    // lesson file: id "7" and "p.png" give "7\p.png".
    std::string fileName = QLUtility::GetFileName(mPath->path());
    // No picture, no id: the path is written empty.
    std::string stored =
        fileName.empty() ? std::string()
                         : getResourceFolderIDForPath(mPath->path()) + "\\" + fileName;
    xmlNodePtr node = createElementNode(name());
    writeAttribute(node, mPath->name(), stored);
    writeAttribute(node, mStyle.get());
    writeAttribute(node, mVerticalPosition.get());
    writeAttribute(node, mHorizontalPosition.get());
    return node;
}

std::string QLBackgroundImage::getResourceFolderIDForPath(const std::string& path)
{
    // One map, made on the first call, serves all background images until the process ends.
    static QLResourceFolderMap sResourceMap;
    return sResourceMap.idForPath(path);
}
