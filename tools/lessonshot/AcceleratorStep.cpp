/*
 * Stages a right-click on a canvas object by sending the events that a pointer would cause. The
 * object is built in page coordinates, added to the active drawing layer and selected, and the
 * context-menu event then goes to the canvas view at a point inside it. Hovering a submenu row is
 * put off to a timer, which looks the list up among the application's windows because no pointer
 * to it is kept here.
 */
#include "AcceleratorStep.h"

#include "canvas/QLCanvasView.h"
#include "canvas/QLElementDrawingLayer.h"
#include "drawables/QLDrawableShape.h"
#include "drawables/QLTextShape.h"
#include "shell/QLUDocument.h"
#include "uicontrols/QLAcceleratorListView.h"
#include "uicontrols/QLAcceleratorListViewController.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QTimer>

namespace {

constexpr QRectF kFrame(240, 180, 360, 200);

std::shared_ptr<QLDrawableElement> makeObject(const QString& kind)
{
    // Any kind other than "box" gives the plain rectangle.
    if (kind == QLatin1String("box")) {
        auto box = QLTextShape::textShapeWithString(QStringLiteral("A frog lives in a pond."), kFrame);
        box->setStrokeColor(platform::Color::fromQColor(QColor(0x2b, 0x6c, 0xc4)));
        return box;
    }
    return QLDrawableShape::drawableShapeWithPath(platform::BezierPath::rect(kFrame),
                                                  platform::Color::fromQColor(QColor(0xf2, 0xa0, 0x3b)), 4);
}

// The main list: the visible list window nearest the top-left of the screen.
QLAcceleratorListView* mainList()
{
    // Stays null when no visible window holds a list. Only x is compared, and strictly, so of two
    // windows at the same x the one met first is kept.
    QLAcceleratorListView* found = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        for (auto* list : top->findChildren<QLAcceleratorListView*>())
            if (top->isVisible() && (found == nullptr || list->window()->x() < found->window()->x()))
                found = list;
    return found;
}

}  // namespace

void rightClickObject(QLUDocument& lesson, const QString& kind, int submenuRow)
{
    QLCanvasView* view = lesson.lessonWindow().canvasView();
    auto* layer = view != nullptr ? dynamic_cast<QLElementDrawingLayer*>(view->activeLayer()) : nullptr;
    // Covers both a lesson without a canvas view and an active layer of another class, since the
    // cast gives null for either.
    if (layer == nullptr)
        return;
    const auto object = makeObject(kind);
    layer->addObject(object);
    layer->replaceSelection(object);
    // The frame's centre is (420, 280), so the click lands at page point (360, 250), inside the
    // object but off its middle. mapFromBounds takes a rectangle, hence the empty size around the
    // point.
    const QPointF inside = view->mapFromBounds(QRectF(kFrame.center() - QPointF(60, 30), QSizeF())).topLeft();
    const QPoint global = view->mapToGlobal(inside.toPoint());
    // The real pointer is moved too, so code that asks QCursor for the position gets the same
    // place as the event carries.
    QCursor::setPos(global);
    QContextMenuEvent event(QContextMenuEvent::Mouse, inside.toPoint(), global);
    QCoreApplication::sendEvent(view, &event);
    if (submenuRow < 0)
        return;
    // The row is captured by value because this function has returned by the time the timer fires.
    QTimer::singleShot(300, [submenuRow] {
        QLAcceleratorListView* list = mainList();
        if (list == nullptr)
            return;
        // Rows count from 0 and the half row aims at the middle: row 5 lies five and a half row
        // heights down.
        const QPoint row(60, submenuRow * QLAcceleratorListView::kRowHeight + QLAcceleratorListView::kRowHeight / 2);
        QMouseEvent move(QEvent::MouseMove, row, list->mapToGlobal(row), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(list, &move);
    });
}
