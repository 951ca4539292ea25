/*
 * Forwards PNG creation and image size lookup unchanged to QLUtility, so callers reach them
 * through the QLCFFPictures interface.
 */
#include "cff/gui/QLCFFImagePictures.h"

#include "model/gui/QLImageFiles.h"

bool QLCFFImagePictures::createPNGFile(const std::string& source, const std::string& target)
{
    return QLUtility::CreatePNGFile(source, target);
}

std::unique_ptr<QLRect> QLCFFImagePictures::sizeForImageFromPath(const std::string& path)
{
    return QLUtility::SizeForImageFromPath(path);
}
