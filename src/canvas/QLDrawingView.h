#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QImage;

namespace platform {
struct MouseEvent;
class Pasteboard;
}

class QLCanvasDrawing;
class QLElementViewContainer;
class QLTextEditorHost;

// A view a page is shown in, as the page drives it. The canvas view implements it and
// detaches itself from its page before it is destroyed.
class QLDrawingView {
public:
    virtual ~QLDrawingView() = default;

    virtual void setDrawing(QLCanvasDrawing* drawing) = 0;
    // YES marks the visible rectangle for redisplay; NO clears the redisplay flag.
    virtual void setNeedsDisplay(bool needsDisplay) = 0;
    virtual void setNeedsDisplayInRect(const QRectF& rect) = 0;
    virtual void scrollRectToVisible(const QRectF& rect) = 0;
    virtual void endTextEditing() = 0;
    // Scale 1.0, a frame of the page's size, then zoomed to fit the window and centred.
    virtual void fitPage(QSizeF pageSize) = 0;
    // The view's zoom, 1.0 at 100 %, and that of the view holding it.
    virtual double zoomScale() const { return 1.0; }
    virtual double superviewZoomScale() const { return 1.0; }
    // A mouse event's location (in the view's widget) in page coordinates.
    virtual QPointF convertToDrawing(QPointF viewPoint) const { return viewPoint; }
    // A screen point (Qt's coordinates) in page coordinates.
    virtual QPointF convertScreenToDrawing(QPointF screenPoint) const { return screenPoint; }
    // Scrolls towards the event's location when it lies outside the visible area.
    virtual void autoscroll(const platform::MouseEvent&) {}
    // Whether the view has pushed a knob cursor, and the part code it was pushed for.
    virtual bool isCursorSet() const { return false; }
    virtual void setIsCursorSet(bool) {}
    virtual void setPreviousPartCode(int) {}
    // The crosshair, over an object whose action hides and reveals itself, until
    // cursorUpdate() brings back the active tool's cursor.
    virtual void showCrosshairCursor() {}
    virtual void cursorUpdate() {}
    // Drags the pasteboard's contents out, showing the image over area (drawing
    // coordinates) and sliding it back when the drop is refused; returns when it ends.
    virtual void dragImage(const QImage&, const QRectF&, const platform::MouseEvent&, const platform::Pasteboard&) {}
    // The host of the live views of the page's objects; null when the view has none.
    virtual QLElementViewContainer* containerView() const { return nullptr; }
    // The host of text boxes' in-place editors; null when the view has none.
    virtual QLTextEditorHost* textEditorHost() { return nullptr; }
    // The rulers of the view's enclosing scroll view measure the view: zero at the offsets
    // (page points), in the units.
    virtual void synchronizeRulers(double /*horizontalOffset*/, double /*verticalOffset*/, const QString& /*units*/) {}
};
