/*
 * Converts images to and from uncompressed 32-bit TGA bytes held in memory. The two returning
 * functions wrap writeTGA and readTGA, which work in the caller's buffers so that repeated
 * conversions can avoid new allocations. Both copy whole rows of premultiplied pixels, four bytes
 * each.
 */
#include "media/web/QLTGAImage.h"

#include <QtEndian>

#include <cstring>

namespace {
constexpr int kHeaderBytes = 18;
}

QByteArray tgaFromImage(const QImage& image)
{
    QByteArray tga;
    writeTGA(image, tga);
    return tga;
}

void writeTGA(const QImage& image, QByteArray& tga)
{
    // Format_ARGB32_Premultiplied lies in memory as blue, green, red, alpha on a little-endian
    // machine.
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int width = pixels.width();
    const int height = pixels.height();
    const qsizetype rowBytes = qsizetype(width) * 4;
    tga.resize(kHeaderBytes + rowBytes * height);
    char* header = tga.data();
    std::memset(header, 0, kHeaderBytes);
    // Type 2 is uncompressed true colour. The descriptor byte at 17 stays zero, which marks the
    // bottom row as first.
    header[2] = 2;
    qToLittleEndian<quint16>(quint16(width), header + 12);
    qToLittleEndian<quint16>(quint16(height), header + 14);
    header[16] = 32;
    // With three rows, file row 0 takes image row 2 and file row 2 takes image row 0.
    for (int row = 0; row < height; ++row)
        std::memcpy(header + kHeaderBytes + rowBytes * row, pixels.constScanLine(height - 1 - row), size_t(rowBytes));
}

QImage imageFromTGA(const QByteArray& tga)
{
    QImage image;
    readTGA(tga, image);
    return image;
}

bool readTGA(const QByteArray& tga, QImage& image)
{
    // Qt's TGA reader wants the version 2 footer, which these files do not have.
    if (tga.size() < kHeaderBytes || tga[1] != 0 || tga[2] != 2 || quint8(tga[16]) != 32)
        return false;
    const char* header = tga.constData();
    const int width = qFromLittleEndian<quint16>(header + 12);
    const int height = qFromLittleEndian<quint16>(header + 14);
    const qsizetype rowBytes = qsizetype(width) * 4;
    // Byte 0 holds the length of an optional identification field, which lies between the header
    // and the pixels.
    const qsizetype start = kHeaderBytes + quint8(header[0]);
    if (width == 0 || height == 0 || tga.size() < start + rowBytes * height)
        return false;
    // A shared image is replaced too, because writing through scanLine would first copy its old
    // pixels.
    if (image.size() != QSize(width, height) || image.format() != QImage::Format_ARGB32_Premultiplied || !image.isDetached())
        image = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return false;
    // This descriptor bit marks files whose first row is the top one; those are copied without
    // flipping.
    const bool topFirst = (header[17] & 0x20) != 0;
    for (int row = 0; row < height; ++row)
        std::memcpy(image.scanLine(topFirst ? row : height - 1 - row), header + start + rowBytes * row, size_t(rowBytes));
    return true;
}
