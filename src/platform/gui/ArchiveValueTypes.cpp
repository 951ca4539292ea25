#include "platform/gui/ArchiveValueTypes.h"

#include "platform/gui/Color.h"

#include <QBuffer>
#include <QCborArray>
#include <QImage>
#include <QImageReader>

#include <cmath>

namespace platform {

namespace {

// Megabytes an archived image may take when decoded.
constexpr int kImageAllocationLimitMB = 256;

QCborValue encodeColor(const QVariant& value)
{
    const Color color = value.value<Color>();
    return QCborArray{double(color.red()), double(color.green()), double(color.blue()), double(color.alpha())};
}

QVariant decodeColor(const QCborValue& value)
{
    const QCborArray components = value.toArray();
    if (!value.isArray() || components.size() != 4)
        return {};
    float c[4];
    for (int i = 0; i < 4; ++i) {
        const QCborValue item = components.at(i);
        if (!(item.isDouble() || item.isInteger()) || !std::isfinite(item.toDouble()))
            return {};
        c[i] = static_cast<float>(item.toDouble());
    }
    return QVariant::fromValue(Color(c[0], c[1], c[2], c[3]));
}

QCborValue encodeImage(const QVariant& value)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    value.value<QImage>().save(&buffer, "PNG");
    return png;
}

QVariant decodeImage(const QCborValue& value)
{
    if (!value.isByteArray())
        return {};
    QByteArray data = value.toByteArray();
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "PNG");
    reader.setAllocationLimit(kImageAllocationLimitMB);
    const QImage image = reader.read();
    return image.isNull() ? QVariant() : QVariant(image);
}

}  // namespace

void addGuiValueTypes(ArchiveRegistry& registry)
{
    registry.addValueType({QStringLiteral("color"), QMetaType::fromType<Color>(), encodeColor, decodeColor});
    registry.addValueType({QStringLiteral("image"), QMetaType::fromType<QImage>(), encodeImage, decodeImage});
}

}  // namespace platform
