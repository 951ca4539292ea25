#pragma once

#include "canvas/QLCanvasDocument.h"

#include <QString>
#include <QVariantMap>

#include <functional>

class QLDocumentSettings;

// What the document factory and the page factory ask of the lesson document they work
// for. The application shell's document implements it and registers where the current one
// is found; tests use fakes.
class QLFactoryDocument : public QLCanvasDocument {
public:
    // Names the lesson's temporary folder; a plain name, empty while the document has none.
    virtual QString documentID() const = 0;
    // The lesson's file, empty for one never saved.
    virtual QString filePath() const = 0;

    // The settings of the document settings window.
    virtual QLDocumentSettings& documentSettings() = 0;
    virtual bool isDocumentBackgroundSet() const = 0;
    virtual void setIsDocumentBackgroundSet(bool set) = 0;

    // The widget bank's media information of the item with that media id ("MediaPath",
    // "MediaTypeValue", "Id", "ThumbnailPath", ...); empty when the bank has none.
    virtual QVariantMap mediaInfoWithUUID(const QString& mediaId) const = 0;

    using Provider = std::function<QLFactoryDocument*()>;
    // Registered once by the application; an empty provider removes it.
    static void setCurrentDocumentProvider(Provider provider);
    // The front lesson, or nullptr.
    static QLFactoryDocument* currentDocument();
};
