#pragma once

#include <QByteArray>
#include <QImage>

// An uncompressed 32-bit Truevision TGA file of the pixels: an 18-byte header, then the rows
// from the last up to the first, each pixel blue, green, red, alpha as the engine draws them
// (premultiplied, as Format_ARGB32_Premultiplied holds them).
QByteArray tgaFromImage(const QImage& image);
// The same into `tga`, whose memory is used again when nothing else holds it.
void writeTGA(const QImage& image, QByteArray& tga);
// The image such a file holds, upright; null when it holds none.
QImage imageFromTGA(const QByteArray& tga);
// The same into `image` (Format_ARGB32_Premultiplied), whose pixels are used again when they are of that
// size and nothing else holds them; false, leaving `image` as it was, when the file holds none.
bool readTGA(const QByteArray& tga, QImage& image);
