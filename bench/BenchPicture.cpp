/*
 * Fills opaque 40 by 30 pixel blocks with stepped red and green, plus blue noise from 96 to 159
 * from a fixed seed.
 */
#include "BenchPicture.h"

#include <QRandomGenerator>

QImage benchPicture()
{
    QRandomGenerator random(3);
    QImage made(1000, 750, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < made.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(made.scanLine(y));
        for (int x = 0; x < made.width(); ++x)
            line[x] = qRgb((x / 40) * 10 % 256, (y / 30) * 12 % 256, random.bounded(64) + 96);
    }
    return made;
}
