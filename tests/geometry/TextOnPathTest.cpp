/*
 * Checks text set along a path, copies and objects placed at intervals on it, and motion along it.
 * Text becomes an outline path or is drawn by a painter, and the shadow test compares drawn images
 * with ones built by hand from the outline. Placement and motion hand a point and a position along
 * the path to a callback, whose result decides what is kept or whether the motion goes on. Motion
 * is driven by a replaceable clock and direct calls to step, so the tests need not wait.
 */
#include "geometry/BezierPathMeasuring.h"
#include "geometry/PathMotion.h"
#include "geometry/TextOnPath.h"

#include "PathTestSupport.h"
#include "platform/gui/MaskBlur.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cstdlib>

using platform::BezierPath;

namespace {

PathTextAttributes attributes()
{
    PathTextAttributes a;
    a.font = QFont(QStringLiteral("Helvetica"));
    // Pixels rather than points, so that the glyph size does not depend on the screen's
    // resolution.
    a.font.setPixelSize(20);
    return a;
}

int subpathCount(const BezierPath& path)
{
    // A contour starts with a move, so this counts the contours placed without depending on the
    // exact glyph shapes.
    int moves = 0;
    for (const BezierPath::Element& e : path.elements())
        moves += e.type == BezierPath::ElementType::MoveTo ? 1 : 0;
    return moves;
}

}  // namespace

TEST(TextOnPathTest, OneElementOrEmptyTextGivesNothing)
{
    BezierPath single;
    single.moveTo({0, 0});
    EXPECT_FALSE(bezierPathWithTextOnPath(single, "abc", attributes()));
    EXPECT_FALSE(bezierPathWithTextOnPath(polyline({{0, 0}, {100, 0}}), "", attributes()));
    QImage image(50, 50, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    drawTextOnPath(painter, single, "abc", attributes());
    painter.end();
    EXPECT_EQ(image.pixel(25, 25), QColor(Qt::white).rgb());
}

TEST(TextOnPathTest, GlyphsFollowTheLineAndStopAtItsEnd)
{
    const std::optional<BezierPath> along = bezierPathWithTextOnPath(polyline({{10, 50}, {400, 50}}), "HH", attributes());
    ASSERT_TRUE(along);
    const QRectF bounds = along->bounds();
    // The baseline is y = 50 and y grows downwards: the letters stand on the line, with one unit
    // of slack, and reach more than 10 above it.
    EXPECT_GE(bounds.left(), 9);
    EXPECT_LE(bounds.bottom(), 51);
    EXPECT_LT(bounds.top(), 40);
    const std::optional<BezierPath> down = bezierPathWithTextOnPath(polyline({{50, 10}, {50, 400}}), "HH", attributes());
    ASSERT_TRUE(down);
    // On a line running down the letters follow one another along y, so the pair is taller than
    // wide.
    EXPECT_GT(down->bounds().height(), down->bounds().width());
    const int full = subpathCount(*bezierPathWithTextOnPath(polyline({{0, 0}, {400, 0}}), "IIIIII", attributes()));
    // A path 14 long has no room for all six letters; those past its end are left out, which
    // leaves fewer contours.
    const int cut = subpathCount(*bezierPathWithTextOnPath(polyline({{0, 0}, {14, 0}}), "IIIIII", attributes()));
    EXPECT_LT(cut, full);
    // The last argument lifts the text off the path, here 10 towards smaller y.
    const QRectF lifted = bezierPathWithTextOnPath(polyline({{10, 50}, {400, 50}}), "HH", attributes(), 10)->bounds();
    EXPECT_NEAR(lifted.bottom(), bounds.bottom() - 10, 0.5);
}

QImage whiteImage()
{
    QImage image(120, 60, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

// The largest difference of any channel between the two images.
int largestDifference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    }
    return largest;
}

TEST(TextOnPathTest, BlurredShadowMatchesAReferenceAndNoShadowDrawsTheOutlineAlone)
{
    const BezierPath line = polyline({{10, 40}, {110, 40}});
    PathTextAttributes shadowed = attributes();
    shadowed.foreground = QColor(20, 40, 160);
    // The shadow's y points up, so -4 puts it four pixels lower on the page.
    shadowed.shadow = PathTextShadow{QPointF(3, -4), 2, QColor(0, 0, 0, 128)};
    const QPainterPath outline = bezierPathWithTextOnPath(line, "Hi!", shadowed)->toQPainterPath();

    // The reference: the outline four pixels lower and three right in an alpha mask,
    // blurred, in the shadow's colour, under the text.
    QImage reference = whiteImage();
    {
        QImage mask(reference.size(), QImage::Format_Alpha8);
        mask.fill(0);
        QPainter maskPainter(&mask);
        maskPainter.fillPath(outline.translated(3, 4), Qt::black);
        // The painter has to let go of the mask before blurMask changes its pixels.
        maskPainter.end();
        platform::blurMask(mask, 2);
        QPainter painter(&reference);
        painter.drawImage(0, 0, platform::tintedMask(mask, QColor(0, 0, 0, 128)));
        painter.fillPath(outline, *shadowed.foreground);
    }
    QImage drawn = whiteImage();
    {
        // The block ends the painter before the image is compared.
        QPainter painter(&drawn);
        drawTextOnPath(painter, line, "Hi!", shadowed);
    }
    EXPECT_LE(largestDifference(drawn, reference), 2);
    // Two pixels past the outline's right edge the text itself cannot reach, so a pixel that is
    // not white there comes from the shadow.
    EXPECT_NE(drawn.pixel(int(outline.boundingRect().right()) + 2, 42), QColor(Qt::white).rgb());

    PathTextAttributes plain = shadowed;
    plain.shadow.reset();
    QImage alone = whiteImage();
    {
        QPainter painter(&alone);
        painter.fillPath(outline, *plain.foreground);
    }
    QImage unshadowed = whiteImage();
    {
        QPainter painter(&unshadowed);
        drawTextOnPath(painter, line, "Hi!", plain);
    }
    // Without a shadow the text must be exactly the filled outline, with no tolerance.
    EXPECT_EQ(unshadowed, alone);
}

TEST(TextOnPathTest, ObjectsAtEveryIntervalUpToTheEnd)
{
    const BezierPath path = polyline({{0, 0}, {100, 0}});
    QList<double> asked;
    const QVariantList placed = placeObjectsOnPathAtInterval(path, 25, [&](QPointF point, double position, double) {
        asked.append(position);
        // The null variant returned at 50 is dropped from the list: five positions are asked for,
        // both ends included, and four objects come back.
        return position == 50 ? QVariant() : QVariant(point);
    });
    EXPECT_EQ(asked, (QList<double>{0, 25, 50, 75, 100}));
    EXPECT_EQ(placed.size(), 4);
    EXPECT_TRUE(placeObjectsOnPathAtInterval(path, 0, [](QPointF, double, double) { return QVariant(1); }).isEmpty());
    const std::optional<BezierPath> copies = bezierPathWithPathAtInterval(path, BezierPath::rect({0, 0, 4, 4}), 50);
    ASSERT_TRUE(copies);
    // Copies stand at 0, 50 and 100.
    EXPECT_EQ(subpathCount(*copies), 3);
    // A copy is centred on its point, so the 4 by 4 square at (0, 0) starts at (-2, -2).
    expectPoint(copies->bounds().topLeft(), {-2, -2});
    EXPECT_FALSE(bezierPathWithPathAtInterval(path, BezierPath::rect({0, 0, 4, 4}), -1));
}

TEST(PathMotionTest, WithoutLoopStopsAtTheEnd)
{
    double now = 100;
    PathMotion motion;
    // Set before moveObject, so that the start is timed by this clock. Later changes to now are
    // seen through the reference.
    motion.setClock([&] { return now; });
    QList<double> positions;
    motion.moveObject(polyline({{0, 0}, {100, 0}}), 40, false, [&](QPointF, double position, double) {
        positions.append(position);
        return true;
    });
    ASSERT_TRUE(motion.isRunning());
    now += 1;
    motion.step();
    EXPECT_TRUE(motion.isRunning());
    // Three seconds at speed 40 would give 120; the position is held at the path's end, 100, is
    // still reported, and the motion stops.
    now += 2;
    motion.step();
    EXPECT_FALSE(motion.isRunning());
    EXPECT_EQ(positions, (QList<double>{0, 40, 100}));
}

TEST(PathMotionTest, LoopWrapsAndARefusalStops)
{
    double now = 0;
    PathMotion motion;
    motion.setClock([&] { return now; });
    QList<double> positions;
    motion.moveObject(polyline({{0, 0}, {100, 0}}), 60, true, [&](QPointF, double position, double) {
        positions.append(position);
        // True for the first two reports and false for the third, which ends a motion that would
        // otherwise loop on.
        return positions.size() < 3;
    });
    now = 2;
    motion.step();
    EXPECT_TRUE(motion.isRunning());
    now = 2.5;
    motion.step();
    EXPECT_FALSE(motion.isRunning());
    // 2 * 60 = 120 wraps round the length of 100 to 20.
    EXPECT_NEAR(positions.at(1), 20, 1e-9);
    PathMotion refused;
    // The callback is already asked at the start, so a refusal there means the motion never runs.
    refused.moveObject(polyline({{0, 0}, {100, 0}}), 60, true, [](QPointF, double, double) { return false; });
    EXPECT_FALSE(refused.isRunning());
    refused.moveObject(polyline({{0, 0}, {100, 0}}), 0, true, [](QPointF, double, double) { return true; });
    EXPECT_FALSE(refused.isRunning());
}
