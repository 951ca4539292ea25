/*
 * Keeps a stored resource name as its full path inside the given folder.
 */
#include "model/QLBackgroundImageAttributes.h"

#include "model/QLResourceFolders.h"

void QLPath::setPathCharacter(const std::string& path, const std::string& folder)
{
    setPath(resourcePathInFolder(path, folder));
}
