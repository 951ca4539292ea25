/*
 * Flips pictures through QImage::mirrored, which takes the horizontal flag first, unlike flipImage
 * itself.
 */
#include "effects/QLImageUtils.h"

QImage QLImageUtils::flipImage(const QImage& image, bool vertically, bool horizontally)
{
    if (!(image.width() > 0 && image.height() > 0))
        return {};
    if (!vertically && !horizontally)
        return image;
    return image.mirrored(horizontally, vertically);
}
