// Pictures from the pasteboard.

#include "drawables/QLImageShape.h"

#include "platform/gui/ArchiveValueTypes.h"
#include "platform/gui/Pasteboard.h"

#include <QBuffer>
#include <QImageReader>

namespace {

// The first image the pasteboard offers that can be read within the limit; null when none.
QImage imageFromPasteboard(const platform::Pasteboard& pasteboard)
{
    const QList<QByteArray> readable = QImageReader::supportedMimeTypes();
    for (const QString& type : pasteboard.types()) {
        // Types are tried in the order the pasteboard lists them. TIFF is let through even if Qt's
        // list lacks its name; the reader is given no format and detects it from the data.
        if (!readable.contains(type.toLatin1()) && type != platform::kPasteboardTypeTIFF)
            continue;
        QByteArray data = pasteboard.dataForType(type);
        // The buffer works on data itself rather than on a copy, so data has to outlive both
        // buffer and reader.
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        reader.setAllocationLimit(platform::kImageAllocationLimitMB);
        const QImage image = reader.read();
        if (!image.isNull())
            return image;
        // A failed type is only logged, and the loop goes on to the next one.
        qWarning("Cannot read the pasteboard's %s image: %s", qUtf8Printable(type), qUtf8Printable(reader.errorString()));
    }
    return {};
}

}  // namespace

std::shared_ptr<QLImageShape> QLImageShape::imageShapeWithPasteboard(const platform::Pasteboard& pasteboard)
{
    const QImage image = imageFromPasteboard(pasteboard);
    // Checked before a shape is made, so the caller gets null instead of a shape without a
    // picture.
    if (image.isNull())
        return nullptr;
    auto shape = std::make_shared<QLImageShape>();
    shape->initWithImage(image);
    return shape;
}
