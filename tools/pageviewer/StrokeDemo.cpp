/*
 * Draws on a page view by sending its canvas synthetic mouse events. Each drag selects a tool,
 * queues the moves and the release, and then sends the press that sets them going.
 */
#include "StrokeDemo.h"

#include "PageView.h"

#include "canvas/QLCanvasView.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTimer>

#include <cmath>

namespace {

constexpr quint32 kPenTool = 2002;
constexpr quint32 kEraserTool = 2010;
constexpr quint32 kArrowAtEndTool = 2063;

void send(QLCanvasView& view, QEvent::Type type, QPointF pagePoint)
{
    // Points are given in page coordinates, while a mouse event needs widget coordinates; an empty
    // rectangle carries the point through the mapping.
    const QPointF local = view.mapFromBounds(QRectF(pagePoint, QSizeF())).topLeft();
    // Follows Qt's convention: a move names no button as its cause, and a release no longer counts
    // its button as held.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
    QMouseEvent event(type, local, view.mapToGlobal(local), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &event);
}

// One press through the points: the moves and the release reach the view while the loop
// the press starts runs.
void drag(PageView& pageView, quint32 tool, const QList<QPointF>& points)
{
    pageView.setTool(tool);
    QLCanvasView& view = pageView.canvasView();
    // Queued before the press, because the press does not return until its loop has seen the
    // release. Points are captured by value, and the view as context drops pending events if it is
    // destroyed. The list must not be empty.
    for (qsizetype i = 1; i < points.size(); ++i)
        QTimer::singleShot(0, &view, [&view, p = points[i]] { send(view, QEvent::MouseMove, p); });
    QTimer::singleShot(0, &view, [&view, p = points.last()] { send(view, QEvent::MouseButtonRelease, p); });
    send(view, QEvent::MouseButtonPress, points.first());
}

QList<QPointF> wave(QPointF start, double length, double height)
{
    // A length of 420 in steps of 4 gives 106 points, about one and a half sine periods of 283. A
    // negative height mirrors the wave.
    QList<QPointF> points;
    for (double x = 0; x <= length; x += 4)
        points.append(start + QPointF(x, height * std::sin(x / 45)));
    return points;
}

}  // namespace

void drawDemoStrokes(PageView& pageView)
{
    drag(pageView, kPenTool, wave(QPointF(120, 250), 420, 30));
    drag(pageView, kPenTool, wave(QPointF(120, 330), 420, -20));
    drag(pageView, kArrowAtEndTool, {QPointF(600, 200), QPointF(700, 260), QPointF(820, 330)});
    // Runs down x = 330 from 190 to 380, which crosses both waves (220 to 280 and 310 to 350) but
    // not the arrow starting at x = 600.
    QList<QPointF> across;
    for (double y = 190; y <= 380; y += 5)
        across.append(QPointF(330, y));
    drag(pageView, kEraserTool, across);
}
