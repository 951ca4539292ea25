#include "media/web/QLTGAImage.h"

#include <QtEndian>

#include <cstring>

namespace {
constexpr int kHeaderBytes = 18;
}

QByteArray tgaFromImage(const QImage& image)
{
    // Format_ARGB32 lies in memory as blue, green, red, alpha on a little-endian machine.
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    const int width = pixels.width();
    const int height = pixels.height();
    const qsizetype rowBytes = qsizetype(width) * 4;
    QByteArray tga(kHeaderBytes + rowBytes * height, '\0');
    char* header = tga.data();
    header[2] = 2;
    qToLittleEndian<quint16>(quint16(width), header + 12);
    qToLittleEndian<quint16>(quint16(height), header + 14);
    header[16] = 32;
    for (int row = 0; row < height; ++row)
        std::memcpy(header + kHeaderBytes + rowBytes * row, pixels.constScanLine(height - 1 - row), size_t(rowBytes));
    return tga;
}

QImage imageFromTGA(const QByteArray& tga)
{
    return QImage::fromData(tga, "TGA");
}
