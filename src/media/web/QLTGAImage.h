#pragma once

#include <QByteArray>
#include <QImage>

// An uncompressed 32-bit Truevision TGA file of the pixels: an 18-byte header, then the rows
// from the last up to the first, each pixel blue, green, red, alpha.
QByteArray tgaFromImage(const QImage& image);
// The image such a file holds, upright; null when it holds none.
QImage imageFromTGA(const QByteArray& tga);
