/*
 * Loads an image from a bundle's resources; a null name or type is a precondition failure, while a
 * resource not found gives a null image.
 */
#include "platform/gui/BundleImage.h"

#include "platform/Precondition.h"
#include "platform/StandardFolders.h"

namespace platform {

QImage bundleImage(const char* bundle, const QString& name, const QString& type)
{
    if (name.isNull())
        raisePreconditionFailure("inImageName");
    if (type.isNull())
        raisePreconditionFailure("inType");
    const QString path = pathForResource(QString::fromLatin1(bundle), name, type);
    return path.isEmpty() ? QImage() : QImage(path);
}

}  // namespace platform
