/*
 * Checks the outline traced from two crossing paths and the dots drawn where paths cross. The
 * shapes are simple enough to work out the crossings by hand, and the tests accept either result
 * where the tracing may choose its start or direction.
 */
#include "geometry/IntersectionMarkers.h"
#include "geometry/PathCrossingTrace.h"
#include "platform/gui/GraphicsContext.h"

#include "PathTestSupport.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

using platform::BezierPath;

TEST(PathCrossingTrace, OverlappingSquaresTraceOneOutlineThroughBothCrossings)
{
    const BezierPath a = BezierPath::rect(QRectF(0, 0, 10, 10));
    const BezierPath b = BezierPath::rect(QRectF(5, 5, 10, 10));
    const BezierPath traced = performBooleanOp(a, b);
    ASSERT_GT(traced.elementCount(), 2);
    const QPointF start = traced.elementAt(0).points[0];
    // The outlines cross at (10, 5) and (5, 10), and the trace may begin at either one; it must
    // pass through the other and come back to its start.
    EXPECT_TRUE(start == QPointF(10, 5) || start == QPointF(5, 10));
    expectPoint(traced.currentPoint(), start);
    bool throughOther = false;
    for (const BezierPath::Element& e : traced.elements())
        throughOther = throughOther || ((e.endPoint() == QPointF(10, 5) || e.endPoint() == QPointF(5, 10)) && e.endPoint() != start);
    EXPECT_TRUE(throughOther);
    const QRectF box = traced.bounds();
    // Either the union, 15 on a side, or the shared 5 x 5 square is a valid trace.
    EXPECT_TRUE(box == QRectF(0, 0, 15, 15) || box == QRectF(5, 5, 5, 5)) << box.x() << " " << box.width();
}

TEST(PathCrossingTrace, PathsThatDoNotCrossTraceNothing)
{
    EXPECT_TRUE(performBooleanOp(BezierPath::rect(QRectF(0, 0, 10, 10)), BezierPath::rect(QRectF(50, 0, 10, 10))).isEmpty());
}

TEST(IntersectionMarkers, DotsAtTheCrossings)
{
    QImage image(40, 40, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        platform::GraphicsContext context(painter, platform::DrawingDevice::Image);
        showIntersectionsWithPath(polyline({QPointF(0, 20), QPointF(40, 20)}), polyline({QPointF(20, 0), QPointF(20, 40)}));
    }
    const QColor centre = image.pixelColor(20, 20);
    EXPECT_TRUE(centre == QColor(Qt::blue) || centre == QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(30, 30), QColor(Qt::white));
    // Here the painter and its context are gone, so the call has to return without a current
    // context to draw in.
    showIntersectionsWithPath(polyline({QPointF(0, 20), QPointF(40, 20)}), polyline({QPointF(20, 0), QPointF(20, 40)}));
}

}  // namespace
