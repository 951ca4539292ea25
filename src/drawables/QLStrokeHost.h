#pragma once

#include <QList>
#include <QPointF>

#include <memory>

class QLDrawableElement;

namespace platform {
struct MouseEvent;
}

// What a path object's tracking loops and its eraser ask of the layer that holds it (the
// canvas's owner layer), besides what every owner and a group host give.
class QLStrokeHost {
public:
    virtual ~QLStrokeHost() = default;

    // The layer's objects, bottom to top.
    virtual const QList<std::shared_ptr<QLDrawableElement>>& hostedObjects() const = 0;
    // Undoable.
    virtual void addHostedObjectAtIndex(const std::shared_ptr<QLDrawableElement>& object, qsizetype index) = 0;
    // A tracked event's location, in the widget of the layer's current view, on the page.
    virtual QPointF pagePointOfTrackedEvent(const platform::MouseEvent& event) const = 0;
    virtual void autoscrollForTrackedEvent(const platform::MouseEvent&) {}
    // A loop that ended its press itself: the layer's own mouse-up with its current view.
    virtual void trackingEndedWithMouseUp(const platform::MouseEvent& event) = 0;
    // Told to the lesson document: a change was done; a pen stroke begins or ends.
    virtual void noteDocumentChangeDone() {}
    virtual void setIsFreehandDrawing(bool) {}
};
