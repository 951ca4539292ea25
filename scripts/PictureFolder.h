#pragma once

// Writes the pictures a build-time drawing program made, and the Qt resource file that
// lists them, into one folder.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QString>

#include <cstdio>
#include <vector>

struct PictureFile {
    QString name;
    QByteArray format;  // "png" or "tiff"
    QImage image;
};

// False, after saying why, when a picture or the resource file cannot be written.
inline bool writePictureFolder(const QDir& folder, const QString& resourceFile, const QString& prefix,
                               const std::vector<PictureFile>& pictures)
{
    bool complete = true;
    QByteArray text = "<RCC>\n  <qresource prefix=\"" + prefix.toUtf8() + "\">\n";
    for (const PictureFile& picture : pictures) {
        const QString path = folder.filePath(picture.name);
        QImageWriter writer(path, picture.format);
        if (!writer.write(picture.image)) {
            std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
            complete = false;
        }
        text += "    <file>" + picture.name.toUtf8() + "</file>\n";
    }
    text += "  </qresource>\n</RCC>\n";
    QFile file(folder.filePath(resourceFile));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text) || file.write(text) != text.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
        return false;
    }
    return complete;
}
