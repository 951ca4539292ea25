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
    // Qt's TGA reader wants the version 2 footer, which these files do not have.
    if (tga.size() < kHeaderBytes || tga[1] != 0 || tga[2] != 2 || quint8(tga[16]) != 32)
        return {};
    const char* header = tga.constData();
    const int width = qFromLittleEndian<quint16>(header + 12);
    const int height = qFromLittleEndian<quint16>(header + 14);
    const qsizetype rowBytes = qsizetype(width) * 4;
    const qsizetype start = kHeaderBytes + quint8(header[0]);
    if (width == 0 || height == 0 || tga.size() < start + rowBytes * height)
        return {};
    const bool topFirst = (header[17] & 0x20) != 0;
    QImage image(width, height, QImage::Format_ARGB32);
    for (int row = 0; row < height; ++row)
        std::memcpy(image.scanLine(topFirst ? row : height - 1 - row), header + start + rowBytes * row, size_t(rowBytes));
    return image;
}
