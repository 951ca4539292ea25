#pragma once

// A page with an element tool layer, shown at 100 % in an offscreen canvas view inside a
// holder of the page's size, and mouse events sent to the view at page points.

#include "canvas/CanvasFakes.h"
#include "canvas/QLCanvasHolderView.h"
#include "canvas/QLCanvasView.h"
#include "canvas/QLElementDrawingToolLayer.h"

#include <QCoreApplication>
#include <QMouseEvent>

struct ShownPage {
    std::shared_ptr<QLCanvasDrawing> page = QLCanvasDrawing::create(QSizeF(1000, 750));
    std::shared_ptr<platform::UndoManager> undo = pageUndoManager();
    FakeDocument document;
    std::shared_ptr<QLElementDrawingToolLayer> layer;
    QLCanvasHolderView holder;
    QLCanvasView* view = nullptr;

    ShownPage()
    {
        page->setUndoManager(undo);
        page->setDocument(&document);
        layer = page->addNewLayer<QLElementDrawingToolLayer>();
        holder.resize(1000, 750);
        view = new QLCanvasView(page.get(), &holder);
        holder.show();
    }

    // A press, a move with the button held, a release or a hover at the page point.
    void mouse(QEvent::Type type, QPointF pagePoint, Qt::MouseButtons held = Qt::LeftButton) const
    {
        const QPointF local = view->mapFromBounds(QRectF(pagePoint, QSizeF())).topLeft();
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, local, view->mapToGlobal(local), button,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : held, Qt::NoModifier);
        QCoreApplication::sendEvent(view, &event);
    }
    void click(QPointF pagePoint) const
    {
        mouse(QEvent::MouseButtonPress, pagePoint);
        mouse(QEvent::MouseButtonRelease, pagePoint);
    }
};
