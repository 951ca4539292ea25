/*
 * Groups objects of a page layer temporarily and checks what the layer holds before, during and
 * after. The fixture puts four rectangles on a layer and empties the undo history; the tests then
 * group some of them and undo, redo, move or dissolve the group. They compare the layer's object
 * list from bottom to top, the members' parents and the place where each member stands. Tests that
 * undo close the step with endEvent first, so that grouping and ungrouping are taken back one at a
 * time.
 */
#include "CanvasFakes.h"
#include "drawables/QLShapeGroup.h"

#include <QLineF>

#include <gtest/gtest.h>

namespace {

using Objects = QList<QLDrawableRef>;

class TemporaryGroup : public testing::Test {
protected:
    void SetUp() override
    {
        // Shape i has its corner at (40i, 10i) and a size of 30 x 20. Shape 3 thus covers x 120 to
        // 150 and y 30 to 50, with its centre at (135, 40); later tests check against these
        // numbers.
        for (int i = 0; i < 4; ++i) {
            auto shape = std::make_shared<QLDrawableShape>();
            shape->initWithRect(QRectF(40.0 * i, 10.0 * i, 30, 20));
            fixture.layer->addObject(shape);
            shapes.append(shape);
        }
        // Adding the shapes is set-up only. With the history emptied here, a test's undo takes
        // back its own grouping and not an added shape.
        fixture.undo->removeAllActions();
    }

    PageFixture fixture;
    Objects shapes;
};

TEST_F(TemporaryGroup, FewerThanTwoObjectsMakeNoGroup)
{
    EXPECT_EQ(fixture.layer->createAndAddTempGroupWithObjects({shapes[1]}), nullptr);
    EXPECT_EQ(fixture.layer->objects(), shapes);
}

TEST_F(TemporaryGroup, TheGroupGoesOnTopAndTheOrderWithItDissolvedIsTheOldOne)
{
    // The members are passed top first on purpose: the group has to hold them in the layer's
    // order, shape 0 below shape 2.
    const auto made = fixture.layer->createAndAddTempGroupWithObjects({shapes[2], shapes[0]});
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->groupedTemporarly());
    const auto* group = dynamic_cast<QLShapeGroup*>(made.get());
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->groupObjects(), (Objects{shapes[0], shapes[2]}));
    // The group lies above shape 3 although both of its members lay below it.
    EXPECT_EQ(fixture.layer->objects(), (Objects{shapes[1], shapes[3], made}));
    // This list shows the members at their old places, as if the group were not there, so the
    // layer still knows the order to go back to.
    EXPECT_EQ(fixture.layer->objectBottomToTopArrayWithTempararyGroup(), shapes);
}

TEST_F(TemporaryGroup, AnOldTemporaryGroupIsDissolvedIntoTheNewOne)
{
    const auto first = fixture.layer->createAndAddTempGroupWithObjects({shapes[0], shapes[2]});
    // The first group is itself one of the objects passed. Its members must move over, so that the
    // new group holds shapes 0, 2 and 3 and no group inside a group.
    const auto second = fixture.layer->createAndAddTempGroupWithObjects({first, shapes[3]});
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(std::static_pointer_cast<QLShapeGroup>(second)->groupObjects(), (Objects{shapes[0], shapes[2], shapes[3]}));
    EXPECT_EQ(fixture.layer->objects(), (Objects{shapes[1], second}));
    // Members draw where they were.
    const auto* shape = static_cast<QLDrawableShape*>(shapes[2].get());
    // Shape 2 began at (40 * 2, 10 * 2) = (80, 20) with a width of 30, and passing through two
    // groups must not shift it.
    const QRectF box = shape->transformedPath().bounds();
    EXPECT_NEAR(box.x(), 80, 1e-4);
    EXPECT_NEAR(box.y(), 20, 1e-4);
    EXPECT_NEAR(box.width(), 30, 1e-4);
}

TEST_F(TemporaryGroup, UndoPutsTheObjectsBack)
{
    fixture.layer->createAndAddTempGroupWithObjects({shapes[1], shapes[3]});
    fixture.endEvent();
    fixture.undo->undo();
    EXPECT_EQ(fixture.layer->objects(), shapes);
    // The cast gives both sides the same pointer type, as the layer is compared through its parent
    // base.
    EXPECT_EQ(shapes[3]->parent(), static_cast<QLDrawableParent*>(fixture.layer.get()));
    const QRectF box = static_cast<QLDrawableShape*>(shapes[3].get())->transformedPath().bounds();
    EXPECT_NEAR(box.x(), 120, 1e-4);
}

TEST_F(TemporaryGroup, RedoTakesTheMembersIntoTheGroupAgain)
{
    const auto made = fixture.layer->createAndAddTempGroupWithObjects({shapes[1], shapes[3]});
    fixture.endEvent();
    // Read while the shape is a member, because redo has to bring back this value together with
    // the parent.
    const QPointF inside = shapes[3]->location();
    fixture.undo->undo();
    fixture.undo->redo();
    EXPECT_EQ(fixture.layer->objects(), (Objects{shapes[0], shapes[2], made}));
    EXPECT_EQ(shapes[3]->parent(), dynamic_cast<QLDrawableParent*>(made.get()));
    EXPECT_EQ(shapes[3]->location(), inside);
    const QRectF box = static_cast<QLDrawableShape*>(shapes[3].get())->transformedPath().bounds();
    EXPECT_NEAR(box.x(), 120, 1e-4);
}

// What members work out on the layer comes back with them only when they come back unchanged.
TEST_F(TemporaryGroup, MembersLeavingTheGroupStandWhereTheGroupPutsThem)
{
    struct Case {
        QPointF groupMove;
        double memberMove;
    };
    // One case leaves everything alone, one moves the group and one moves a member inside it. At
    // most one of the two moves is non-zero in a case.
    for (const Case& c : {Case{{0, 0}, 0}, Case{{30, -10}, 0}, Case{{0, 0}, 7}}) {
        PageFixture page;
        Objects members;
        for (int i = 0; i < 2; ++i) {
            auto shape = std::make_shared<QLDrawableShape>();
            shape->initWithRect(QRectF(40.0 + 50 * i, 10, 30, 20));
            page.layer->addObject(shape);
            members.append(shape);
        }
        // The second member covers x 90 to 120 and y 10 to 30, so its centre starts at (105, 20).
        // It should end at (135, 10) when the group moves and at (112, 20) when the member does.
        auto* second = static_cast<QLDrawableShape*>(members[1].get());
        const QPointF stood = second->location();
        const QRectF bounds = second->bounds();
        const QRectF visible = second->visibleBoundsWithRespectToLayer();
        const QRectF apparent = second->apparentBounds();
        const auto made = page.layer->createAndAddTempGroupWithObjects(members);
        auto* group = static_cast<QLShapeGroup*>(made.get());
        group->moveByX(c.groupMove.x(), c.groupMove.y());
        second->moveByX(c.memberMove, 0);
        // The members are handed to the layer first, and only then is the group taken off it.
        group->ungroupToLayer(*page.layer);
        page.layer->removeObject(made);
        const QPointF shift = c.groupMove + QPointF(c.memberMove, 0);
        // A member that comes back unchanged must have the location it had before; a moved one is
        // computed, so a tiny rounding error is allowed.
        if (shift.isNull())
            EXPECT_EQ(second->location(), stood);
        else
            EXPECT_NEAR(QLineF(second->location(), stood + shift).length(), 0, 1e-9);
        const std::pair<QRectF, QRectF> kept[] = {{second->bounds(), bounds},
                                                  {second->visibleBoundsWithRespectToLayer(), visible},
                                                  {second->apparentBounds(), apparent}};
        for (const auto& [now, before] : kept) {
            EXPECT_NEAR(now.x(), before.x() + shift.x(), 1e-9);
            EXPECT_NEAR(now.y(), before.y() + shift.y(), 1e-9);
            EXPECT_NEAR(now.width(), before.width(), 1e-9);
        }
    }
}

TEST_F(TemporaryGroup, UndoingTheUngroupTakesUnchangedMembersBackIntoTheGroup)
{
    const auto made = fixture.layer->createAndAddTempGroupWithObjects({shapes[1], shapes[3]});
    const QPointF inside = shapes[3]->location();
    fixture.endEvent();
    static_cast<QLShapeGroup*>(made.get())->ungroupObjects();
    fixture.endEvent();
    EXPECT_EQ(fixture.layer->objects(), shapes);
    // Takes back the ungrouping alone, since the grouping was closed as a step of its own.
    fixture.undo->undo();
    EXPECT_EQ(fixture.layer->objects(), (Objects{shapes[0], shapes[2], made}));
    EXPECT_EQ(shapes[3]->parent(), dynamic_cast<QLDrawableParent*>(made.get()));
    EXPECT_EQ(shapes[3]->location(), inside);
    fixture.undo->redo();
    EXPECT_EQ(fixture.layer->objects(), shapes);
    EXPECT_EQ(shapes[3]->parent(), static_cast<QLDrawableParent*>(fixture.layer.get()));
    const QRectF box = static_cast<QLDrawableShape*>(shapes[3].get())->transformedPath().bounds();
    EXPECT_NEAR(box.x(), 120, 1e-4);
    EXPECT_NEAR(box.y(), 30, 1e-4);
}

// Hit tests may keep what they read of a member that comes back as it left.
TEST_F(TemporaryGroup, OnlyMembersUnchangedInTheGroupComeBackWithTheirReachStamps)
{
    // The stamps are read before the grouping, to be compared with those after the members are
    // back on the layer.
    const quint64 kept = shapes[1]->reachStamp();
    const quint64 changed = shapes[3]->reachStamp();
    const auto made = fixture.layer->createAndAddTempGroupWithObjects({shapes[1], shapes[3]});
    // Hiding and showing leaves the shape as it was, yet its stamp must differ afterwards: what
    // counts is that it changed, not how it ended up.
    shapes[3]->setVisible(false);
    shapes[3]->setVisible(true);
    static_cast<QLShapeGroup*>(made.get())->ungroupToLayer(*fixture.layer);
    fixture.layer->removeObject(made);
    EXPECT_EQ(shapes[1]->reachStamp(), kept);
    EXPECT_NE(shapes[3]->reachStamp(), changed);
    EXPECT_EQ(shapes[3]->location(), QPointF(135, 40));
}

}  // namespace
