/*
 * Takes screen areas from Qt and converts rectangles between top-left and bottom-left coordinates.
 * Both directions use one flip within the full area, not the visible one.
 */
#include "platform/gui/Screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {

Screen Screen::main()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return Screen(screen->geometry(), screen->availableGeometry());
    const QRectF fallback(0, 0, 1440, 900);
    return Screen(fallback, fallback);
}

Screen Screen::at(const QPointF& point)
{
    if (const QScreen* screen = QGuiApplication::screenAt(point.toPoint()))
        return Screen(screen->geometry(), screen->availableGeometry());
    return main();
}

// The flip is its own inverse: y' = top + bottom - (y + height) for the full area.
static QRectF flipped(const QRectF& frame, const QRectF& rect)
{
    // In an area from 0 to 900, a rectangle at y 100 with height 50 goes to 750, and from 750 back
    // to 100.
    return QRectF(rect.x(), frame.top() + frame.bottom() - rect.y() - rect.height(), rect.width(), rect.height());
}

QRectF Screen::toBottomLeft(const QRectF& topLeftRect) const
{
    return flipped(mFrame, topLeftRect);
}

QRectF Screen::fromBottomLeft(const QRectF& bottomLeftRect) const
{
    return flipped(mFrame, bottomLeftRect);
}

}  // namespace platform
