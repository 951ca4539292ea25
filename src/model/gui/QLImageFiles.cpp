/*
 * Converts and measures pictures with Qt's image reader, taking the orientation stored in the file
 * into account: the conversion lets the reader apply it, the measurement swaps width and height
 * itself.
 */
#include "model/gui/QLImageFiles.h"

#include "platform/StringConvert.h"

#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

namespace QLUtility {

bool CreatePNGFile(const std::string& source, const std::string& destination)
{
    QImageReader reader(platform::toQString(source));
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull())
        return false;
    QSaveFile file(platform::toQString(destination));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&file, "png");
    // Without the commit the save file drops what was written, and an existing destination stays
    // as it was.
    return writer.write(image) && file.commit();
}

std::unique_ptr<QLRect> SizeForImageFromPath(const std::string& path)
{
    QImageReader reader(platform::toQString(path));
    if (!reader.canRead())
        return nullptr;
    // The bit is also set for 270 degrees and for mirrored quarter turns, the cases in which the
    // sides swap.
    const bool turned = reader.transformation() & QImageIOHandler::TransformationRotate90;
    QSize size = reader.size();
    // Some formats give no size without decoding. The reader does not apply the orientation here,
    // so this size too is still unturned.
    if (!size.isValid())
        size = reader.read().size();
    if (!size.isValid())
        return nullptr;
    if (turned)
        size.transpose();
    return std::make_unique<QLRect>(0, 0, size.width(), size.height());
}

}  // namespace QLUtility
