/*
 * Tests the eraser of a path object: dragged over freehand strokes, it cuts the ones it meets into
 * pieces or removes them. The fixture first queues a whole drag in the event script and then
 * presses the mouse, so the press works through the queued events before it returns. The layer
 * keeps the objects and the page keeps the undo stack, and the tests read them afterwards. Two
 * randomised tests compare the eraser's preselection of strokes with a plain check of each stroke.
 */
#include "FakeStrokeLayer.h"
#include "drawables/QLDrawablePath.h"
#include "drawables/QLDrawableShape.h"
#include "geometry/PathCutting.h"
#include "platform/gui/EventTracker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

using platform::BezierPath;
using platform::Color;
using platform::EventTracker;
using Kind = platform::TrackedEvent::Kind;

// Builds a stroke that runs through the midpoint, so the path has two line segments. The default
// pen and element type make a stroke the eraser may cut; a test passes others to get an object
// that it must leave alone.
std::shared_ptr<QLDrawableShape> stroke(QPointF from, QPointF to, const QString& pen = QStringLiteral("Highlighter"),
                                        int elementType = kQLElementTypeFreehand)
{
    BezierPath path;
    path.moveTo(from);
    path.lineTo((from + to) / 2);
    path.lineTo(to);
    auto shape = QLDrawableShape::drawableShapeWithPath(path, Color(0, 0.5f, 0), 4);
    shape->setElementType(elementType);
    shape->setPenType(pen);
    return shape;
}

class Eraser : public testing::Test {
protected:
    void SetUp() override
    {
        layer->page = &page;
        // The base layer shifts snapped points 1000 to the right; without this reset a snapped
        // eraser point would miss the strokes.
        layer->snapShift = QPointF(0, 0);
    }
    // An eraser stroke of the width through the points.
    void erase(const QList<QPointF>& points, int width = 10)
    {
        // The first point is left out because it is the press itself, passed to mouseDownAtPoint
        // below. Points A, B, C give drags to B and C and a mouse-up at C.
        for (qsizetype i = 1; i < points.size(); ++i)
            script.append(Kind::LeftMouseDragged, points[i]);
        script.append(Kind::LeftMouseUp, points.last());
        eraser = std::make_shared<QLDrawablePath>();
        eraser->setPenType(QStringLiteral("Eraser"));
        eraser->setStrokeWidth(width);
        eraser->setPathEditingMode(QLDrawablePath::kCreateFreehand);
        // This group stays open through the drag; the layer closes it when the mouse-up arrives.
        // The eraser is added inside it, so a single undo takes back its addition together with
        // the cuts.
        page.undo.beginUndoGrouping();
        layer->add(eraser);
        eraser->mouseDownAtPoint(points.first(), 0, platform::MouseEvent{});
    }
    QList<const QLDrawableElement*> objects() const
    {
        QList<const QLDrawableElement*> list;
        for (const auto& object : layer->objects)
            list.append(object.get());
        return list;
    }

    FakePage page;
    std::shared_ptr<FakeStrokeLayer> layer = std::make_shared<FakeStrokeLayer>();
    EventTracker::Script script;
    std::shared_ptr<QLDrawablePath> eraser;
};

TEST_F(Eraser, CrossingAStrokeInItsMiddleLeavesTwoPiecesInItsPlace)
{
    const auto below = layer->add(stroke(QPointF(0, 10), QPointF(200, 10)));
    const auto cut = layer->add(stroke(QPointF(0, 50), QPointF(200, 50)));
    const auto above = layer->add(stroke(QPointF(0, 90), QPointF(200, 90)));
    erase({QPointF(100, 30), QPointF(100, 70)});
    ASSERT_EQ(layer->objects.size(), 4);
    EXPECT_EQ(layer->objects.first(), below);
    EXPECT_EQ(layer->objects.last(), above);
    EXPECT_FALSE(layer->objects.contains(cut));
    for (int i : {1, 2}) {
        const QLDrawableElement& piece = *layer->objects[i];
        EXPECT_NE(dynamic_cast<const QLDrawableShape*>(&piece), nullptr);
        EXPECT_EQ(piece.elementType(), kQLElementTypeFreehand);
        EXPECT_EQ(piece.penType(), QStringLiteral("Highlighter"));
        EXPECT_EQ(piece.strokeColor(), Color(0, 0.5f, 0));
        EXPECT_EQ(piece.strokeWidth(), 4);
    }
    const QRectF left = layer->objects[1]->renderingPath().bounds();
    const QRectF right = layer->objects[2]->renderingPath().bounds();
    // The eraser is 10 wide around x = 100, so it clears about 95 to 105. Taking the smaller right
    // edge and the larger left edge makes the check independent of which piece comes first.
    EXPECT_LT(std::min(left.right(), right.right()), 100);
    EXPECT_GT(std::max(left.left(), right.left()), 100);
}

TEST_F(Eraser, AStrokeItCoversIsGone)
{
    // The stroke spans x from 96 to 104 and the eraser covers 85 to 115, so no piece is left over.
    layer->add(stroke(QPointF(96, 50), QPointF(104, 50)));
    erase({QPointF(100, 0), QPointF(100, 100)}, 30);
    EXPECT_TRUE(layer->objects.isEmpty());
}

TEST_F(Eraser, EraserStrokesAndOtherKindsAreNeverCut)
{
    const auto erasing = layer->add(stroke(QPointF(0, 50), QPointF(200, 50), QStringLiteral("Eraser")));
    const auto line = layer->add(stroke(QPointF(0, 60), QPointF(200, 60), QStringLiteral("Normal"), kQLElementTypeLine));
    erase({QPointF(100, 0), QPointF(100, 100)});
    EXPECT_EQ(objects(), (QList<const QLDrawableElement*>{erasing.get(), line.get()}));
}

TEST_F(Eraser, OneDragOverTwoStrokesCutsThemOnTwoEvents)
{
    layer->add(stroke(QPointF(0, 50), QPointF(200, 50)));
    layer->add(stroke(QPointF(0, 150), QPointF(200, 150)));
    QList<qsizetype> countsBeforeEachEvent;
    script.setHook([this, &countsBeforeEachEvent](const platform::TrackedEvent&) {
        // Runs before the event is handled, so each count shows the result of the events before
        // it.
        countsBeforeEachEvent.append(layer->objects.size());
    });
    erase({QPointF(100, 0), QPointF(100, 100), QPointF(100, 200)});
    // Two strokes and the eraser; then one cut; then the second.
    EXPECT_EQ(countsBeforeEachEvent, (QList<qsizetype>{3, 4, 5}));
    EXPECT_EQ(layer->objects.size(), 4);
}

TEST_F(Eraser, ItLeavesNothingAtMouseUpAndUndoRestoresTheStroke)
{
    const auto cut = layer->add(stroke(QPointF(0, 50), QPointF(200, 50)));
    // Closes the group that holds the stroke's own addition and discards it, so the undo below can
    // only take back the erasing.
    page.undo.closeEventGroup();
    page.undo.removeAllActions();
    erase({QPointF(100, 30), QPointF(100, 70)});
    EXPECT_FALSE(layer->objects.contains(eraser));
    EXPECT_EQ(layer->objects.size(), 2);
    EXPECT_EQ(layer->mouseUps.size(), 1);
    page.undo.undo();
    // The very same object comes back, not a copy, since the removal's undo keeps hold of it.
    EXPECT_EQ(objects(), (QList<const QLDrawableElement*>{cut.get()}));
}

TEST_F(Eraser, TheStrokesItSkipsAreNeverOnesItWouldCut)
{
    std::mt19937 random(27);
    std::uniform_real_distribution<double> coordinate(0, 400);
    for (int i = 0; i < 200; ++i)
        layer->add(stroke(QPointF(coordinate(random), coordinate(random)), QPointF(coordinate(random), coordinate(random))));
    auto probe = std::make_shared<QLDrawablePath>();
    probe->setStrokeWidth(12);
    layer->add(probe);
    for (int trial = 0; trial < 20; ++trial) {
        BezierPath path;
        path.moveTo(QPointF(coordinate(random), coordinate(random)));
        // The division by 4 applies to the random offset only: an offset drawn as (200, 80)
        // becomes a segment of (50, 20) from the start point.
        path.lineTo(QPointF(coordinate(random), coordinate(random)) / 4 + path.elementAt(0).endPoint());
        probe->setPath(path);
        const auto kept = probe->strokesTheEraserMayMeet();
        BezierPath eraserPath = path;
        eraserPath.setLineWidth(12);
        for (const auto& object : layer->objects) {
            if (object->elementType() != kQLElementTypeFreehand)
                continue;
            BezierPath target = object->renderingPath();
            target.setLineWidth(object->strokeWidth());
            // The check goes one way: the preselection may keep strokes the eraser misses, but
            // dropping one it meets would leave that stroke uncut.
            if (isIntersectsWithPath(eraserPath, target))
                EXPECT_NE(std::find(kept.begin(), kept.end(), object), kept.end()) << trial;
        }
    }
}

// A stroke comes under the eraser's first segment once that segment is drawn, moved there
// or added, while the eraser's later segments run elsewhere.
TEST_F(Eraser, AStrokeMovedOrAddedAfterItsFirstEventIsStillCut)
{
    for (const bool added : {false, true}) {
        SCOPED_TRACE(added ? "added" : "moved");
        layer->objects.clear();
        // At y = 50 the stroke crosses the first segment, which runs down x = 100 from 0 to 100.
        // The later segment lies at y = 100 and does not reach it.
        const auto target = stroke(QPointF(50, added ? 50 : 300), QPointF(150, added ? 50 : 300));
        if (!added)
            layer->add(target);
        int handed = 0;
        script.setHook([&](const platform::TrackedEvent&) {
            // The second event arrives once the first drag has been handled, so the eraser has
            // already looked along its first segment without finding this stroke.
            if (++handed != 2)
                return;
            if (added)
                layer->add(target);
            else
                target->moveByX(0, -250);
        });
        erase({QPointF(100, 0), QPointF(100, 100), QPointF(300, 100)});
        EXPECT_FALSE(layer->objects.contains(target));
        EXPECT_EQ(layer->objects.size(), 2);
    }
}

// The same strokes on a second layer, erased by the rule itself: at each event every stroke
// in order against the eraser's whole path, the first that meets it cut.
TEST_F(Eraser, PruningChangesNoResult)
{
    std::mt19937 random(11);
    std::uniform_real_distribution<double> coordinate(0, 300);
    std::uniform_real_distribution<double> length(3, 25);
    std::bernoulli_distribution forward;
    const auto step = [&] { return forward(random) ? length(random) : -length(random); };
    FakePage rulePage;
    rulePage.undo.disableUndoRegistration();
    const auto ruleLayer = std::make_shared<FakeStrokeLayer>();
    ruleLayer->page = &rulePage;
    QList<std::shared_ptr<QLDrawableElement>> strokes;
    for (int i = 0; i < 150; ++i) {
        const QPointF from(coordinate(random), coordinate(random));
        const QPointF to = from + 2 * QPointF(step(), step());
        strokes.append(layer->add(stroke(from, to)));
        // A second object with the same ends: sharing one between the layers would let a cut on
        // one side affect the other.
        ruleLayer->add(stroke(from, to));
    }
    QList<QPointF> drag{QPointF(150, 150)};
    for (int i = 0; i < 80; ++i)
        drag.append(drag.last() + QPointF(step(), step()));

    auto rule = std::make_shared<QLDrawablePath>();
    rule->setPenType(QStringLiteral("Eraser"));
    rule->setStrokeWidth(10);
    ruleLayer->add(rule);
    BezierPath path;
    path.moveTo(drag.first());
    for (qsizetype i = 1; i < drag.size(); ++i) {
        path.lineTo(drag[i]);
        rule->setPath(path);
        BezierPath eraserPath = path;
        eraserPath.setLineWidth(10);
        // Iterates over a copy, because eraseObject changes the layer's list while the loop still
        // refers to one of its entries.
        for (const auto& object : QList(ruleLayer->objects)) {
            if (object->elementType() != kQLElementTypeFreehand || object->penType() == QStringLiteral("Eraser"))
                continue;
            BezierPath target = object->renderingPath();
            target.setLineWidth(object->strokeWidth());
            if (isIntersectsWithPath(eraserPath, target)) {
                rule->eraseObject(object, drag[i]);
                // After a cut the path starts afresh at the current point, so the part already
                // drawn is not tested again.
                path = BezierPath();
                path.moveTo(drag[i]);
                break;
            }
        }
    }
    // The real eraser leaves its layer at mouse-up; this one must go too for the two lists to
    // match.
    ruleLayer->removeHostedObject(rule.get());

    erase(drag);
    // Many strokes were cut.
    const auto gone = [this](const auto& original) { return !layer->objects.contains(original); };
    EXPECT_GT(std::count_if(strokes.begin(), strokes.end(), gone), 20);
    ASSERT_EQ(layer->objects.size(), ruleLayer->objects.size());
    for (qsizetype i = 0; i < layer->objects.size(); ++i)
        EXPECT_EQ(layer->objects[i]->renderingPath(), ruleLayer->objects[i]->renderingPath()) << i;
}

}  // namespace
