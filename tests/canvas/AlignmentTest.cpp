/*
 * Checks the align and distribute commands on a layer's selection, both through the layer's
 * perform() and by direct calls to QLSelectionAlignment. The fixture adds three shapes of
 * different sizes, and selectAll() turns them into a temporary group that is the selection. A test
 * records bounds or locations, performs a command, closes its undo group with endEvent() and
 * compares the results. Setup steps must be closed or cleared first, or they would mix with the
 * command's undo step.
 */
#include "SelectionFixture.h"

#include "canvas/QLSelectionAlignment.h"

#include <gtest/gtest.h>

namespace {

class Alignment : public testing::Test {
protected:
    // By their frames the shapes span x 100 to 520 and y 120 to 320. No two share an edge or a
    // centre, so an alignment has to move at least two of them.
    void SetUp() override
    {
        shapes = {f.addShape(QRectF(100, 300, 40, 20)), f.addShape(QRectF(250, 120, 80, 60)),
                  f.addShape(QRectF(500, 200, 20, 100))};
        f.endEvent();
        f.undo->removeAllActions();
    }
    void selectAll()
    {
        f.layer->replaceSelection(f.layer->createAndAddTempGroupWithObjects(shapes));
        f.endEvent();
        // Drops the steps of building the group, so that after a command one undo() takes back
        // that command and leaves the selection standing.
        f.undo->removeAllActions();
    }
    QList<QRectF> bounds() const
    {
        QList<QRectF> result;
        for (const auto& shape : shapes)
            result.append(shape->visibleBoundsWithRespectToLayer());
        return result;
    }
    QRectF unionOf(const QList<QRectF>& rects) const
    {
        QRectF u = rects.first();
        for (const QRectF& r : rects)
            u = u.united(r);
        return u;
    }

    SelectionFixture f;
    Objects shapes;
};

struct AlignCase {
    const char* command;
    const char* undoName;
    // The side of each object's bounds that must equal the union's, and the axis that stays.
    double (*side)(const QRectF&);
    bool keepsX;
};

// The centre commands are named after the coordinate they change: alignVerticalCentres: moves
// shapes along y and therefore keeps x.
const AlignCase kAlignCases[] = {
    {"alignLeftEdges:", "Align Left Edges", [](const QRectF& r) { return r.left(); }, false},
    {"alignTopEdges:", "Align Top Edges", [](const QRectF& r) { return r.top(); }, true},
    {"alignRightEdges:", "Align Right Edges", [](const QRectF& r) { return r.right(); }, false},
    {"alignBottomEdges:", "Align Bottom Edges", [](const QRectF& r) { return r.bottom(); }, true},
    {"alignVerticalCentres:", "Align Vertical Centres", [](const QRectF& r) { return r.center().y(); }, true},
    {"alignHorizontalCentres:", "Align Horizontal Centres", [](const QRectF& r) { return r.center().x(); }, false},
};

TEST_F(Alignment, EachAlignCommandMeetsTheCommonBoundsAndUndoesWithTheSelection)
{
    for (const AlignCase& c : kAlignCases) {
        SCOPED_TRACE(c.command);
        selectAll();
        const QList<QRectF> before = bounds();
        // Taken before the command, because aligning changes the union itself. By the frames,
        // horizontal centres must meet at the middle of the union, (100 + 520) / 2 = 310, and not
        // at the mean of the three centres, about 306.7.
        const double target = c.side(unionOf(before));
        EXPECT_TRUE(f.layer->perform(QString::fromLatin1(c.command)));
        f.endEvent();
        const QList<QRectF> after = bounds();
        for (int i = 0; i < 3; ++i) {
            EXPECT_DOUBLE_EQ(c.side(after[i]), target);
            if (c.keepsX)
                EXPECT_DOUBLE_EQ(after[i].x(), before[i].x());
            else
                EXPECT_DOUBLE_EQ(after[i].y(), before[i].y());
        }
        ASSERT_NE(f.temporaryGroup(), nullptr);
        EXPECT_EQ(f.temporaryGroup()->groupObjects().size(), 3);
        EXPECT_EQ(f.undo->undoActionName(), QString::fromLatin1(c.undoName));
        // Besides checking undo, this gives the next case the same starting layout, since the
        // cases share one set of shapes.
        f.undo->undo();
        EXPECT_EQ(bounds(), before);
        ASSERT_NE(f.temporaryGroup(), nullptr);
        EXPECT_EQ(f.temporaryGroup()->groupObjects().size(), 3);
        f.layer->deselectAll();
        f.undo->removeAllActions();
    }
}

// The union of a single shape is its own bounds, so nothing can move. The selection must remain
// the shape itself and not become a group around it.
TEST_F(Alignment, OneObjectStaysInPlaceAndSelected)
{
    f.layer->replaceSelection(shapes[1]);
    const QRectF before = shapes[1]->visibleBoundsWithRespectToLayer();
    f.layer->perform(QStringLiteral("alignRightEdges:"));
    EXPECT_EQ(shapes[1]->visibleBoundsWithRespectToLayer(), before);
    EXPECT_EQ(f.layer->singleSelection(), shapes[1]);
}

TEST_F(Alignment, NothingSelectedOrALockedLayerDoesNothingAndLeavesNoUndoStep)
{
    f.layer->perform(QStringLiteral("alignLeftEdges:"));
    f.layer->perform(QStringLiteral("distributeHorizontalCentres:"));
    f.endEvent();
    EXPECT_FALSE(f.undo->canUndo());
    selectAll();
    const QList<QRectF> before = bounds();
    f.layer->setLocked(true);
    f.endEvent();
    // Clears whatever selecting and locking have recorded, so that the last canUndo() answers for
    // the two commands alone.
    f.undo->removeAllActions();
    f.layer->perform(QStringLiteral("alignLeftEdges:"));
    f.layer->perform(QStringLiteral("distributeHorizontalCentres:"));
    f.endEvent();
    EXPECT_EQ(bounds(), before);
    EXPECT_FALSE(f.undo->canUndo());
}

// The frames are 10 high, so their centres lie at y 0, 10 and 100, and the middle one belongs at
// (0 + 100) / 2 = 50. Its x centre, 45 for a frame from 40 to 50, must not change.
TEST_F(Alignment, VerticalCentresAt0And10And100PutTheMiddleOneAt50)
{
    Objects objects = {f.addShape(QRectF(0, -5, 10, 10)), f.addShape(QRectF(40, 5, 10, 10)),
                       f.addShape(QRectF(80, 95, 10, 10))};
    const double y0 = objects[0]->location().y();
    ASSERT_TRUE(QLSelectionAlignment::distributeObjects(objects, QLSelectionAlignment::kDistributeVerticalCentres));
    EXPECT_DOUBLE_EQ(objects[1]->location().y(), y0 + 50);
    EXPECT_DOUBLE_EQ(objects[1]->location().x(), 45);
}

struct DistributeCase {
    int flag;
    const char* command;
    const char* undoName;
};

const DistributeCase kDistributeCases[] = {
    {QLSelectionAlignment::kDistributeVerticalCentres, "distributeVerticalCentres:", "Distribute Vertically"},
    {QLSelectionAlignment::kDistributeHorizontalCentres, "distributeHorizontalCentres:", "Distribute Horizontally"},
    {QLSelectionAlignment::kDistributeVerticalSpace, "distributeVerticalSpace:", "Distribute Vertical Space"},
    {QLSelectionAlignment::kDistributeHorizontalSpace, "distributeHorizontalSpace:", "Distribute Horizontal Space"},
};

TEST_F(Alignment, EachDistributionEvensItsAxisAndKeepsTheEnds)
{
    for (const DistributeCase& c : kDistributeCases) {
        SCOPED_TRACE(c.command);
        const bool vertical = c.flag == QLSelectionAlignment::kDistributeVerticalCentres
                              || c.flag == QLSelectionAlignment::kDistributeVerticalSpace;
        // Relies on the numeric order of the flags: both space flags must be at or above
        // kDistributeVerticalSpace and both centre flags below it.
        const bool space = c.flag >= QLSelectionAlignment::kDistributeVerticalSpace;
        Objects row;
        // The sizes along the axis are 20, 27, 50 and 51, so even centres and even gaps differ.
        // Centres run from 10 to 335.5 in steps of 108.5, which starts the second object at 105.
        // The free length is 361 - 148 = 213, so the gaps are 71 and the second object starts at
        // 91.
        for (double at : {0.0, 70.0, 300.0, 310.0}) {
            const QRectF frame = vertical ? QRectF(at, at, 30, 20 + at / 10) : QRectF(at, at, 20 + at / 10, 30);
            row.append(f.addShape(frame));
        }
        f.layer->replaceSelection(f.layer->createAndAddTempGroupWithObjects(row));
        const QPointF first = row.first()->location();
        const QPointF last = row.last()->location();
        // Closes the event that added and selected the row. Otherwise the command would join that
        // undo group and the undo() below would take back the setup too.
        f.endEvent();
        QList<QPointF> before;
        for (const auto& object : row)
            before.append(object->location());
        f.layer->perform(QString::fromLatin1(c.command));
        f.endEvent();
        EXPECT_EQ(f.undo->undoActionName(), QString::fromLatin1(c.undoName));
        ASSERT_NE(f.temporaryGroup(), nullptr);
        EXPECT_EQ(f.temporaryGroup()->groupObjects().size(), 4);
        EXPECT_EQ(row.first()->location(), first);
        EXPECT_EQ(row.last()->location(), last);
        const auto along = [vertical](const QRectF& r) { return vertical ? r.y() : r.x(); };
        const auto extent = [vertical](const QRectF& r) { return vertical ? r.height() : r.width(); };
        const auto centre = [vertical](QPointF p) { return vertical ? p.y() : p.x(); };
        for (int i = 1; i + 1 < row.size(); ++i) {
            const QRectF a = row[i - 1]->logicalBounds();
            const QRectF b = row[i]->logicalBounds();
            const QRectF c2 = row[i + 1]->logicalBounds();
            if (space)
                EXPECT_NEAR(along(b) - (along(a) + extent(a)), along(c2) - (along(b) + extent(b)), 1e-9);
            else
                EXPECT_NEAR(centre(row[i]->location()) - centre(row[i - 1]->location()),
                            centre(row[i + 1]->location()) - centre(row[i]->location()), 1e-9);
        }
        f.undo->undo();
        for (int i = 0; i < row.size(); ++i)
            EXPECT_EQ(row[i]->location(), before[i]);
        f.layer->deselectAll();
        f.layer->removeObjects(row);
    }
}

// On both axes the frames run 0 to 100, 10 to 110 and 50 to 150. The gaps are -90 and -60, so
// there is no space to share out and the middle object stays. Centres at 50, 60 and 100 can still
// be evened, which moves the middle one to 75.
TEST_F(Alignment, OverlappingObjectsSpreadTheirCentresButNotTheirSpace)
{
    Objects overlapping = {f.addShape(QRectF(0, 0, 100, 100)), f.addShape(QRectF(10, 10, 100, 100)),
                           f.addShape(QRectF(50, 50, 100, 100))};
    EXPECT_LT(QLSelectionAlignment::totalHorizontalSpace(QLSelectionAlignment::objectsSortedByHorizontalPosition(overlapping)), 0);
    const QPointF middle = overlapping[1]->location();
    QLSelectionAlignment::distributeObjects(overlapping, QLSelectionAlignment::kDistributeHorizontalSpace
                                                              | QLSelectionAlignment::kDistributeVerticalSpace);
    EXPECT_EQ(overlapping[1]->location(), middle);
    QLSelectionAlignment::distributeObjects(overlapping, QLSelectionAlignment::kDistributeHorizontalCentres);
    EXPECT_DOUBLE_EQ(overlapping[1]->location().x(), (overlapping[0]->location().x() + overlapping[2]->location().x()) / 2);
}

// Both objects are ends here, with none between them to move, so the call returns false even with
// several flags set.
TEST_F(Alignment, TwoObjectsAreNotDistributed)
{
    const QPointF at = shapes[1]->location();
    EXPECT_FALSE(QLSelectionAlignment::distributeObjects({shapes[0], shapes[1]}, 64 | 128 | 256 | 512));
    EXPECT_EQ(shapes[1]->location(), at);
}

// Aligning needs a second object to meet, and distributing needs one between two ends, hence 2 and
// 3. A command of neither kind gives 0.
TEST(AlignmentMenu, RequiredObjects)
{
    const std::pair<const char*, int> cases[] = {
        {"alignLeftEdges:", 2}, {"alignHorizontalCentres:", 2}, {"distributeVerticalSpace:", 3},
        {"distributeHorizontalCentres:", 3}, {"copy:", 0},
    };
    for (const auto& [command, count] : cases) {
        platform::MenuItem item;
        item.command = QString::fromLatin1(command);
        EXPECT_EQ(QLSelectionAlignment::alignmentMenuItemRequiredObjects(item), count) << command;
    }
}

}  // namespace
