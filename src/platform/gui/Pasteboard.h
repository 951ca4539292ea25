#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

class QDrag;
class QImage;
class QMimeData;
class QObject;
class QPoint;

namespace platform {

// Pasteboard types. The custom types are MIME formats of their own name; the system types
// are the MIME formats Qt exchanges them as (TIFF stands for image data of any format).
inline const QString kPasteboardTypeTIFF = QStringLiteral("image/tiff");
inline const QString kPasteboardTypeFileNames = QStringLiteral("text/uri-list");
inline const QString kPasteboardTypeRTFD = QStringLiteral("text/html");
inline const QString kPasteboardTypeRTF = QStringLiteral("text/rtf");
inline const QString kPasteboardTypeString = QStringLiteral("text/plain");
inline const QString kPasteboardTypePDF = QStringLiteral("application/pdf");

// A pasteboard: the system clipboard (general()) or one of its own (a drag's, a test's).
// Declaring types starts new contents that hold data of those types only.
class Pasteboard {
public:
    // Contents of its own, empty at first.
    Pasteboard();
    ~Pasteboard();
    Pasteboard(const Pasteboard&) = delete;
    Pasteboard& operator=(const Pasteboard&) = delete;

    // The system clipboard.
    static Pasteboard& general();

    QStringList types() const;
    // The first of the types that the pasteboard offers; null when none.
    QString availableTypeFromArray(const QStringList& types) const;
    void declareTypes(const QStringList& types);
    // False for a type that was not declared.
    bool setData(const QByteArray& data, const QString& type);
    // Empty when the type is not offered.
    QByteArray dataForType(const QString& type) const;

    // A copy of the contents, for a drag; null when empty.
    std::unique_ptr<QMimeData> mimeDataCopy() const;
    // A drag of a copy of the contents from the source, showing the image with its point
    // hotSpot under the pointer; exec() runs it. Null when the pasteboard is empty or
    // there is no source.
    std::unique_ptr<QDrag> drag(QObject* source, const QImage& image, QPoint hotSpot) const;

private:
    explicit Pasteboard(bool system);
    const QMimeData* contents() const;

    bool mSystem = false;
    std::unique_ptr<QMimeData> mOwn;
    QStringList mDeclared;
};

}  // namespace platform
