/*
 * Checks that a page's thumbnail follows changes to its strokes and groups, and that a recording
 * of the page paints the same picture. The edit cases draw a page, change it and draw it again,
 * then compare the result with a new page that got the same change before its first drawing. The
 * last test paints a recording on a second thread while the page itself is drawn and hit-tested on
 * the first. StrokesPage builds the same content whenever it is made, so images can be compared
 * for exact equality.
 */
#include "CanvasFakes.h"
#include "canvas/QLPageThumbnail.h"
#include "drawables/QLDrawableShape.h"
#include "drawables/QLShapeGroup.h"

#include <QImage>

#include <functional>
#include <ostream>
#include <thread>

#include <gtest/gtest.h>

namespace {

using platform::BezierPath;
using platform::Color;

std::shared_ptr<QLDrawableShape> stroke(QPointF from, QPointF to)
{
    BezierPath path;
    path.moveTo(from);
    // Adds 20 to the y of the midpoint so the stroke has a bend: from (30, 30) to (150, 90) it
    // passes through (90, 80).
    path.lineTo((from + to) / 2 + QPointF(0, 20));
    path.lineTo(to);
    auto shape = QLDrawableShape::drawableShapeWithPath(path, Color(0.8f, 0.1f, 0.1f), 4);
    shape->setElementType(kQLElementTypeFreehand);
    return shape;
}

// A stroke on its own and two in a group inside another group.
struct StrokesPage {
    PageFixture fixture;
    std::shared_ptr<QLDrawableShape> loose = stroke({30, 30}, {150, 90});
    std::shared_ptr<QLDrawableShape> member = stroke({200, 40}, {300, 120});
    std::shared_ptr<QLShapeGroup> inner;
    std::shared_ptr<QLShapeGroup> outer;

    StrokesPage()
    {
        fixture.page->setDrawingSize(QSizeF(400, 300));
        // The member sits two groups deep, so a change to it has to show through both inner and
        // outer.
        inner = QLShapeGroup::groupWithObjects({member, stroke({220, 200}, {320, 260})});
        outer = QLShapeGroup::groupWithObjects({inner, stroke({60, 180}, {140, 270})});
        fixture.layer->addObject(loose);
        fixture.layer->addObject(outer);
    }

    QImage thumbnail()
    {
        fixture.page->createThumbNailImage();
        return fixture.page->thumbNailImage();
    }
};

struct Edit {
    const char* name;
    std::function<void(StrokesPage&)> apply;
};

// GoogleTest finds this overload through the argument's namespace and prints the name when a case
// fails.
void PrintTo(const Edit& edit, std::ostream* out)
{
    *out << edit.name;
}

class ThumbnailEdits : public testing::TestWithParam<Edit> {};

TEST_P(ThumbnailEdits, AnEditedPageDrawsAsAPageBuiltEdited)
{
    StrokesPage drawn;
    // Drawing before the edit matters: it lets the page keep whatever it keeps from a drawing,
    // which the edit must then make out of date. Without it both pages would go through the same
    // steps.
    const QImage before = drawn.thumbnail();
    GetParam().apply(drawn);
    StrokesPage fresh;
    GetParam().apply(fresh);
    const QImage after = drawn.thumbnail();
    // Rules out an edit that leaves the picture alone, for which the comparison with the fresh
    // page would prove nothing.
    EXPECT_NE(after, before);
    EXPECT_EQ(after, fresh.thumbnail());
    EXPECT_EQ(paintPageThumbnail(recordPageThumbnail(*drawn.fixture.page)), after);
}

INSTANTIATE_TEST_SUITE_P(
    PathsAndTransforms, ThumbnailEdits,
    testing::Values(Edit{"NewPath", [](StrokesPage& p) { p.loose->setPath(BezierPath::line({40, 40}, {60, 250})); }},
                    Edit{"Moved", [](StrokesPage& p) { p.loose->moveByX(50, 30); }},
                    Edit{"Turned", [](StrokesPage& p) { p.loose->rotateToAngle(0.6); }},
                    Edit{"Resized", [](StrokesPage& p) { p.loose->setSize(QSizeF(60, 160)); }},
                    Edit{"Flipped", [](StrokesPage& p) { p.loose->setFlippedVertically(true); }},
                    Edit{"MemberMoved", [](StrokesPage& p) { p.member->moveByX(-40, 20); }},
                    Edit{"GroupMoved", [](StrokesPage& p) { p.inner->moveByX(-30, 25); }},
                    Edit{"OuterGroupTurned", [](StrokesPage& p) { p.outer->rotateToAngle(0.4); }},
                    Edit{"OuterGroupResized", [](StrokesPage& p) { p.outer->setSize(QSizeF(150, 120)); }}),
    [](const testing::TestParamInfo<Edit>& info) { return std::string(info.param.name); });

TEST(ThumbnailRecording, PaintsOnAWorkerWhileThePageIsDrawnHereAsThePageDrawsItself)
{
    StrokesPage page;
    BezierPath triangle;
    triangle.moveTo({250, 150});
    triangle.lineTo({380, 170});
    triangle.lineTo({300, 280});
    triangle.close();
    auto filled = QLDrawableShape::drawableShapeWithPath(triangle, Color(0.1f, 0.2f, 0.9f), 3);
    filled->setCanFillPath(true);
    filled->setFillColor(Color(0.2f, 0.7f, 0.3f));
    page.fixture.layer->addObject(filled);
    auto arrow = QLDrawableShape::drawableShapeWithPath(BezierPath::line({20, 280}, {200, 160}), Color(0, 0, 0), 5);
    arrow->setElementType(kQLElementTypeLineWithEndArrow);
    page.fixture.layer->addObject(arrow);
    // The recording is finished before the worker starts, so the worker's lambda touches just the
    // recording and replayed, not the page.
    const QLPaintRecording recording = recordPageThumbnail(*page.fixture.page);
    QImage replayed;
    std::thread worker([&] { replayed = paintPageThumbnail(recording); });
    QImage direct;
    // Repeats the work to give it a chance to overlap with the worker. The hit test's result is
    // not needed, just its use of the layer in the meantime.
    for (int i = 0; i < 4; ++i) {
        direct = page.thumbnail();
        page.fixture.layer->hitTest(QPointF(300, 200));
    }
    // The join has to come before replayed is read, and a thread still joinable at its destruction
    // would end the program.
    worker.join();
    EXPECT_EQ(replayed, direct);
}

}  // namespace
