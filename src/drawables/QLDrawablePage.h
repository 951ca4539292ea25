#pragma once

#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QString>

class QLElementViewContainer;
class QLKnob;
class QLTextDocumentState;
class QLTextEditorHost;

namespace platform {
class UndoManager;
}

// What a canvas object asks of the page it lies on. The page (canvas) implements it.
class QLDrawablePage {
public:
    // Document modes.
    static constexpr int kAuthoringMode = 0;
    static constexpr int kPlayMode = 1;

    virtual ~QLDrawablePage() = default;

    // Null while the page has none.
    virtual platform::UndoManager* undoManager() const = 0;
    virtual QPointF snapToGrid(QPointF point) const = 0;
    // The offset that moves the points onto the page's guides.
    virtual QSizeF snapPointsToGuide(const QList<QPointF>& points) const = 0;
    virtual float convertLength(float length) const = 0;
    // Marks the active layer's rendering cache stale.
    virtual void invalidateRenderingCache() = 0;

    // The knob painter of the objects' selection drawing; null when the page has none.
    virtual QLKnob* knobs() const { return nullptr; }
    virtual QSizeF drawingSize() const { return QSizeF(0, 0); }
    // The zoom of the view the page is drawn in, 1.0 at 100 %; 0 when there is no view.
    virtual double viewScale() const { return 0.0; }
    // Of the lesson document that shows the page.
    virtual int documentMode() const { return kAuthoringMode; }
    virtual bool lockAspectRatio() const { return false; }
    // A drawing tool is active.
    virtual bool documentIsInDrawingState() const { return false; }
    // The container of native views over the view the page is shown in; null without one.
    virtual QLElementViewContainer* containerView() const { return nullptr; }
    // The lesson document that shows the page, as the sender of its layers' notifications;
    // null without one.
    virtual const void* notifyingDocument() const { return nullptr; }
    // The folder the open lesson's files lie in; empty without one.
    virtual QString lessonFolder() const { return {}; }

    // Text boxes: the view that hosts their editors, the document's text state (null
    // without them) and the page's cloze word list.
    virtual QLTextEditorHost* textEditorHost() const { return nullptr; }
    virtual QLTextDocumentState* textDocumentState() const { return nullptr; }
    virtual void addToClozeList(const QString&) {}
    virtual void removeFromClozeList(const QString&) {}
};
