/*
 * Writes a media path as the text of an XML node and turns such text back into a path on reading.
 */
#include "model/QLSource.h"

#include "model/QLResourceFolders.h"
#include "model/QLUtility.h"
#include "model/QLXmlNodes.h"

QLSource::QLSource() = default;

QLSource::~QLSource() = default;

xmlNodePtr QLSource::createNode()
{
    std::string fileName = QLUtility::GetFileName(mPath);
    // The id is drawn for identifiers too, so that every Source path has one.
    std::string stored =
        getResourceFolderIDForPath(mPath) + QLUtility::DirectorySeparatorChar + fileName;
    return createTextElement(name(), mPathIsID ? fileName : stored);
}

void QLSource::setPathCharacter(const std::string& stored, const std::string& documentPath)
{
    // The flag is read at this moment, so setPathIsID must come before this call if the text is an
    // identifier.
    if (!documentPath.empty() && !mPathIsID)
        mPath = resourcePathInFolder(stored, documentPath);
    else
        mPath = stored;
}

std::string QLSource::getResourceFolderIDForPath(const std::string& path)
{
    // Made at the first call and shared by all QLSource objects.
    static QLResourceFolderMap sResourceMap;
    return sResourceMap.idForPath(path);
}
