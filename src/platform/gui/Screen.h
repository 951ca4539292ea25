#pragma once

#include <QPointF>
#include <QRectF>

namespace platform {

// A screen's full and visible areas in Qt's top-left coordinates, with the conversion to
// and from bottom-left screen coordinates (origin at the bottom of the full area, y up),
// in which some formulas and numbers are given.
class Screen {
public:
    Screen(const QRectF& frame, const QRectF& visibleFrame) : mFrame(frame), mVisibleFrame(visibleFrame) {}

    // The primary screen; a 1440 x 900 area when there is none.
    static Screen main();
    // The screen holding the point; the primary one when none does.
    static Screen at(const QPointF& point);

    QRectF frame() const { return mFrame; }
    QRectF visibleFrame() const { return mVisibleFrame; }

    QRectF toBottomLeft(const QRectF& topLeftRect) const;
    QRectF fromBottomLeft(const QRectF& bottomLeftRect) const;

private:
    QRectF mFrame;
    QRectF mVisibleFrame;
};

}  // namespace platform
