#pragma once
// The helper's file services: path checks, unique names, copying and converting images.
#include <QImage>
#include <QString>

#include <optional>

class QLUtility {
public:
    static QLUtility& sharedUtility();
    QLUtility(const QLUtility&) = delete;
    QLUtility& operator=(const QLUtility&) = delete;

    // Whether anything is at the path, a dangling link included.
    bool fileExistsAtPath(const QString& path) const;
    bool isPathAccessible(const QString& path) const;
    // A copy of the file in the folder named uniqueImageName() with the file's extension; the
    // source stays. Empty on failure.
    QString moveImageAtPath(const QString& file, const QString& folder) const;
    // A PDF copied unchanged, else the first image written in the format ("tiff", "png" …) as
    // uniqueScanImageName().tiff in the folder. Empty on failure.
    QString convertImageAtPath(const QString& file, const QByteArray& format, const QString& folder) const;
    // "Image_<yyyy_MM_dd_HH_mm_ss>"
    static QString uniqueImageName();
    // "Scan<seconds since 1970 modulo 100000>"
    static QString uniqueScanImageName();
    static std::optional<QImage> newCGImageFromFileAtPath(const QString& path);

private:
    QLUtility() = default;
};
