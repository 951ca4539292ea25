#pragma once

#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLCanvasView.h"
#include "canvas/QLElementDrawingLayer.h"
#include "canvas/QLElementOwnerLayer.h"
#include "factory/QLDocumentRenderer.h"
#include "platform/gui/EventTracker.h"
#include "shell/QLUDocument.h"
#include "support/AppHarness.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

namespace testsupport {

// The page's layer of objects.
inline QLElementOwnerLayer* objectLayer(const QLCanvasDrawing& page)
{
    return page.activeLayerOfClass<QLElementOwnerLayer>();
}

// Makes the tool the lesson's and its page's current one, as the tool's button does.
inline void chooseTool(QLUDocument& lesson, int tool)
{
    lesson.setActiveTool(quint32(tool));
    lesson.canvasRenderer()->activeCanvasPage()->setActiveTool(tool);
}

// Draws with the tool through the pointer: a press, moves through the points, a release.
// A pen tracks the press in an event loop of its own, so a timer armed before the press
// sends the moves and the release once that loop runs, and ends the loop should it still
// run after a while; a tool without a loop gets them after the press.
inline void drawWith(QLUDocument& lesson, int tool, const QList<QPoint>& points)
{
    chooseTool(lesson, tool);
    QLCanvasView* view = lesson.lessonWindow().canvasView();
    bool dragged = false;
    const auto drag = [&] {
        dragged = true;
        for (const QPoint& point : points.mid(1)) {
            // A drag: the move carries the pressed button.
            QMouseEvent move(QEvent::MouseMove, point, view->mapToGlobal(point), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(view, &move);
        }
        QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, points.last());
    };
    const QDeadlineTimer deadline(20000);
    QTimer feeder;
    QObject::connect(&feeder, &QTimer::timeout, [&] {
        if (!dragged && platform::EventTracker::isTracking())
            drag();
        else if (deadline.hasExpired())
            platform::EventTracker::cancelFor(view);
    });
    feeder.start(1);
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, points.first());
    feeder.stop();
    if (!dragged)
        drag();
}

// The object layer of the lesson's active page.
inline QLElementDrawingLayer* activeObjectLayer(const QLUDocument& lesson)
{
    const QLCanvasView* view = lesson.lessonWindow().canvasView();
    return view != nullptr ? dynamic_cast<QLElementDrawingLayer*>(view->activeLayer()) : nullptr;
}

// The view point of a page point.
inline QPoint viewPoint(const QLCanvasView& view, QPointF pagePoint)
{
    return view.mapFromBounds(QRectF(pagePoint, QSizeF())).topLeft().toPoint();
}

// Quitting discards the lessons' changes: the alerts are answered without saving.
inline void discardChangesOnQuit(AppHarness& app)
{
    app.answerSaveAlertWith(1);
    app.answerModalWindowsWith([](QWidget* alert) {
        for (const char* discard : {"discardChanges:", "saveNoButtonClicked:"})
            if (auto* choice = alert->findChild<QAbstractButton*>(QString::fromLatin1(discard))) {
                QTest::mouseClick(choice, Qt::LeftButton);
                return;
            }
        platform::stopModal(alert);
    });
}

}  // namespace testsupport
