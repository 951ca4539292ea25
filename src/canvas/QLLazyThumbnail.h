#pragma once

#include <QImage>
#include <QString>

// A page's thumbnail: a picture in memory, or a JPEG file decoded on first use and kept
// until dropped. Its key names the thumbnail apart from any decode of it: it changes
// when another picture or file is set, not when the file is decoded or dropped again.
class QLLazyThumbnail {
public:
    // The picture, decoding the file on first use; null without one or when the file
    // does not read (the file is then forgotten).
    QImage image() const;
    // The picture, decoded for this call only when it is still in its file.
    QImage imageWithoutKeeping() const;
    void setImage(const QImage& image);
    // The thumbnail is in the file; nothing is read yet.
    void setFile(const QString& path);
    // A picture that waits in its file; false once decoded.
    bool waitsInFile() const { return mImage.isNull() && !mFile.isEmpty(); }
    // The decoded picture of a thumbnail that has a file is let go.
    void dropDecoded() const;
    // 0 without a thumbnail.
    qint64 key() const { return mKey; }

private:
    mutable QImage mImage;
    mutable QString mFile;
    qint64 mKey = 0;
};
