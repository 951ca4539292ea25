#pragma once

#include <QImage>

// Mirrored copies of pictures (the movie player's frames). Both flags false give the same
// picture; a picture without area gives none.
class QLImageUtils {
public:
    static QImage flipImage(const QImage& image, bool vertically, bool horizontally);
    static QImage flipHorizontal(const QImage& image) { return flipImage(image, false, true); }
    static QImage flipVertical(const QImage& image) { return flipImage(image, true, false); }
};
