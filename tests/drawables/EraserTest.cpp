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
        layer->snapShift = QPointF(0, 0);
    }
    // An eraser stroke of the width through the points.
    void erase(const QList<QPointF>& points, int width = 10)
    {
        for (qsizetype i = 1; i < points.size(); ++i)
            script.append(Kind::LeftMouseDragged, points[i]);
        script.append(Kind::LeftMouseUp, points.last());
        eraser = std::make_shared<QLDrawablePath>();
        eraser->setPenType(QStringLiteral("Eraser"));
        eraser->setStrokeWidth(width);
        eraser->setPathEditingMode(QLDrawablePath::kCreateFreehand);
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
    EXPECT_LT(std::min(left.right(), right.right()), 100);
    EXPECT_GT(std::max(left.left(), right.left()), 100);
}

TEST_F(Eraser, AStrokeItCoversIsGone)
{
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
    page.undo.closeEventGroup();
    page.undo.removeAllActions();
    erase({QPointF(100, 30), QPointF(100, 70)});
    EXPECT_FALSE(layer->objects.contains(eraser));
    EXPECT_EQ(layer->objects.size(), 2);
    EXPECT_EQ(layer->mouseUps.size(), 1);
    page.undo.undo();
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
            if (isIntersectsWithPath(eraserPath, target))
                EXPECT_NE(std::find(kept.begin(), kept.end(), object), kept.end()) << trial;
        }
    }
}

}  // namespace
