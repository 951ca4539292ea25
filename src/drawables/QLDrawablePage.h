#pragma once

#include <QList>
#include <QPointF>
#include <QSizeF>

namespace platform {
class UndoManager;
}

// What a canvas object asks of the page it lies on. The page (canvas) implements it.
class QLDrawablePage {
public:
    virtual ~QLDrawablePage() = default;

    // Null while the page has none.
    virtual platform::UndoManager* undoManager() const = 0;
    virtual QPointF snapToGrid(QPointF point) const = 0;
    // The offset that moves the points onto the page's guides.
    virtual QSizeF snapPointsToGuide(const QList<QPointF>& points) const = 0;
    virtual float convertLength(float length) const = 0;
    // Marks the active layer's rendering cache stale.
    virtual void invalidateRenderingCache() = 0;
};
