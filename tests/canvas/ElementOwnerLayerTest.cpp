/*
 * Edits the ordered list of objects that a layer owns and follows each edit through undo and redo.
 * Three elements labelled a, b and c are the starting point, and order() turns the list back into
 * labels, so each expectation reads as a sequence from bottom to top. Edits made before endEvent()
 * fall into one undo step, which is why tests call it before undoing or before asking whether
 * anything can be undone. The last tests cover hit testing, snapping and copying.
 */
#include "CanvasFakes.h"
#include "canvas/QLCanvasNotifications.h"
#include "platform/gui/MouseEvent.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// The pen type serves as a label here, since it is a free string that every element carries.
QStringList order(const QLElementOwnerLayer& layer)
{
    QStringList names;
    for (const auto& object : layer.objects())
        names.append(object->penType());
    return names;
}

class OwnerLayerTest : public testing::Test {
protected:
    // Attaching the document and adding the elements leave undo steps and change counts behind;
    // clearing both lets each test count from zero.
    void SetUp() override
    {
        fixture.page->setDocument(&document);
        for (const char* name : {"a", "b", "c"}) {
            auto element = fixture.addElement(QRectF(0, 0, 10, 10));
            element->setPenType(name);
        }
        fixture.undo->removeAllActions();
        document.changes = 0;
    }

    // Gives the first object with the label, or null if there is none.
    std::shared_ptr<QLDrawableElement> named(const QString& name) const
    {
        for (const auto& object : fixture.layer->objects())
            if (object->penType() == name)
                return object;
        return nullptr;
    }

    // Makes a labelled element that no layer holds yet.
    std::shared_ptr<QLDrawableElement> loose(const QString& name) const
    {
        auto element = std::make_shared<QLDrawableElement>();
        element->setPenType(name);
        return element;
    }

    PageFixture fixture;
    FakeDocument document;
};

TEST_F(OwnerLayerTest, AddObjectAppendsOnceAndMarksTheDocument)
{
    const auto d = loose("d");
    fixture.layer->addObject(d);
    // The layer already holds this object, so the second call adds nothing and does not mark the
    // document again.
    fixture.layer->addObject(d);
    EXPECT_EQ(order(*fixture.layer), (QStringList{"a", "b", "c", "d"}));
    EXPECT_EQ(document.changes, 1);
    EXPECT_EQ(d->owner(), static_cast<QLDrawableOwner*>(fixture.layer.get()));
    EXPECT_EQ(d->parent(), static_cast<QLDrawableParent*>(fixture.layer.get()));
    fixture.endEvent();
    fixture.undo->undo();
    EXPECT_EQ(order(*fixture.layer), (QStringList{"a", "b", "c"}));
    fixture.undo->redo();
    EXPECT_EQ(order(*fixture.layer), (QStringList{"a", "b", "c", "d"}));
}

TEST_F(OwnerLayerTest, AddObjectAtIndexInsertsBelowTheCountAndAppendsFromIt)
{
    fixture.layer->addObjectAtIndex(loose("x"), 1);
    EXPECT_EQ(order(*fixture.layer), (QStringList{"a", "x", "b", "c"}));
    // An insert is an edit like any other: closing must ask to save it.
    EXPECT_EQ(document.changes, 1);
    // Four objects are present now, so index 4 equals the count and appends; 40 lies beyond it and
    // appends too.
    fixture.layer->addObjectAtIndex(loose("y"), 4);
    fixture.layer->addObjectAtIndex(loose("z"), 40);
    EXPECT_EQ(order(*fixture.layer), (QStringList{"a", "x", "b", "c", "y", "z"}));
    fixture.endEvent();
    // All three inserts came before one endEvent(), so a single undo takes them all back.
    fixture.undo->undo();
    EXPECT_EQ(order(*fixture.layer), (QStringList{"a", "b", "c"}));
}

TEST_F(OwnerLayerTest, RemovalUndoesToTheSamePlaces)
{
    // The loose element is not in the layer and is passed over without stopping the removal of the
    // other two.
    fixture.layer->removeObjects({named("a"), named("c"), loose("elsewhere")});
    EXPECT_EQ(order(*fixture.layer), (QStringList{"b"}));
    fixture.endEvent();
    fixture.undo->undo();
    EXPECT_EQ(order(*fixture.layer), (QStringList{"a", "b", "c"}));
    fixture.undo->redo();
    EXPECT_EQ(order(*fixture.layer), (QStringList{"b"}));
}

TEST_F(OwnerLayerTest, InsertingPastTheEndUndoesWhereTheObjectsLanded)
{
    // x goes in at 1, giving a x b c. Index 7 is past the end, so y lands at 4, and undo has to
    // remove it from 4 and not from 7.
    fixture.layer->addObjectsAtIndexesInSet({loose("x"), loose("y")}, {1, 7});
    EXPECT_EQ(order(*fixture.layer), (QStringList{"a", "x", "b", "c", "y"}));
    fixture.endEvent();
    fixture.undo->undo();
    EXPECT_EQ(order(*fixture.layer), (QStringList{"a", "b", "c"}));
    // One object for two indexes does not match up, so the whole insert is refused and the count
    // stays at 3.
    fixture.layer->addObjectsAtIndexesInSet({loose("x")}, {1, 2});
    EXPECT_EQ(fixture.layer->countObjects(), 3);
}

TEST_F(OwnerLayerTest, InsertingAtIndexesPlacesEachObjectAsInsertingThemOneByOneAndUndoesToTheStart)
{
    struct Case {
        // A set keeps its indexes in rising order, so x goes with the lowest, y with the next and
        // z with the highest.
        std::set<qsizetype> indexes;
        QStringList expected;
    };
    // Each index counts in the list as it stands after the earlier inserts. For {0, 2, 4}: x at 0
    // gives x a b c, y at 2 gives x a y b c, and z at 4 gives x a y b z c.
    const Case cases[] = {
        {{0, 1, 2}, {"x", "y", "z", "a", "b", "c"}},
        {{0, 2, 4}, {"x", "a", "y", "b", "z", "c"}},
        {{1, 3, 5}, {"a", "x", "b", "y", "c", "z"}},
        {{3, 4, 5}, {"a", "b", "c", "x", "y", "z"}},
        {{2, 9, 30}, {"a", "b", "x", "c", "y", "z"}},
        // Negative indexes go to the front, each before the one before it.
        {{-2, -1, 1}, {"y", "z", "x", "a", "b", "c"}},
    };
    const QList<QLDrawableRef> start = fixture.layer->objects();
    for (const Case& c : cases) {
        fixture.layer->setObjects(start);
        // Closes the reset as a step of its own, so that the undo below reverses only the insert.
        fixture.endEvent();
        fixture.layer->addObjectsAtIndexesInSet({loose("x"), loose("y"), loose("z")}, c.indexes);
        EXPECT_EQ(order(*fixture.layer), c.expected) << *c.indexes.begin() << " " << *c.indexes.rbegin();
        fixture.endEvent();
        fixture.undo->undo();
        EXPECT_EQ(order(*fixture.layer), (QStringList{"a", "b", "c"})) << *c.indexes.begin();
    }
}

TEST_F(OwnerLayerTest, OutOfRangeRemovalsDoNothing)
{
    // Index 1 exists but 3 does not, as the valid range is 0 to 2; one bad index refuses the whole
    // set.
    fixture.layer->removeObjectsAtIndexesInSet({1, 3});
    fixture.layer->removeObjectAtIndex(-1);
    EXPECT_EQ(fixture.layer->countObjects(), 3);
    fixture.endEvent();
    EXPECT_FALSE(fixture.undo->canUndo());
}

TEST_F(OwnerLayerTest, RemoveAllUndoesInTheOldOrder)
{
    fixture.layer->removeAllObjects();
    EXPECT_EQ(fixture.layer->countObjects(), 0);
    fixture.endEvent();
    fixture.undo->undo();
    EXPECT_EQ(order(*fixture.layer), (QStringList{"a", "b", "c"}));
}

TEST_F(OwnerLayerTest, MovesClampAndAnnounce)
{
    NotificationCount reordered(kQLLayerDidReorderObjects, fixture.layer.get());
    // c is already on top and a already at the bottom, and the loose object is not in the layer.
    // None of the three calls may leave an undo step or a notification.
    fixture.layer->moveUpObject(named("c"));
    fixture.layer->moveDownObject(named("a"));
    fixture.layer->moveObjectToIndex(loose("elsewhere"), 0);
    fixture.endEvent();
    EXPECT_FALSE(fixture.undo->canUndo());
    EXPECT_EQ(reordered.count, 0);
    // 100 is clamped to the last place, 2.
    fixture.layer->moveObjectToIndex(named("a"), 100);
    EXPECT_EQ(order(*fixture.layer), (QStringList{"b", "c", "a"}));
    EXPECT_EQ(reordered.count, 1);
    // The bottom is index 0, so the order read from below becomes c b a.
    fixture.layer->moveObjectToBottom(named("c"));
    EXPECT_EQ(order(*fixture.layer), (QStringList{"c", "b", "a"}));
    fixture.endEvent();
    fixture.undo->undo();
    EXPECT_EQ(order(*fixture.layer), (QStringList{"a", "b", "c"}));
}

TEST_F(OwnerLayerTest, ALockedOrHiddenLayerRefusesChanges)
{
    fixture.layer->setLocked(true);
    // Locking can be undone itself, so its step is cleared before checking that the refused edits
    // add none.
    fixture.undo->removeAllActions();
    fixture.layer->addObject(loose("d"));
    fixture.layer->removeObject(named("a"));
    fixture.layer->moveObjectToTop(named("a"));
    fixture.layer->removeAllObjects();
    EXPECT_EQ(order(*fixture.layer), (QStringList{"a", "b", "c"}));
    EXPECT_TRUE(fixture.layer->availableObjects().isEmpty());
    EXPECT_FALSE(fixture.layer->allowsEditing());
    fixture.endEvent();
    EXPECT_FALSE(fixture.undo->canUndo());
    // Unlocked first, so that hiding alone is what refuses the next add.
    fixture.layer->setLocked(false);
    fixture.layer->setVisible(false);
    fixture.layer->addObject(loose("d"));
    EXPECT_EQ(fixture.layer->countObjects(), 3);
}

TEST_F(OwnerLayerTest, AvailableObjectsAreVisibleAndUnlocked)
{
    // Any lock state other than none is enough to make an object unavailable, not just the plain
    // locked one.
    named("a")->setLockState(kQLLockStateClone);
    named("b")->setVisible(false);
    const auto available = fixture.layer->availableObjects();
    ASSERT_EQ(available.size(), 1);
    EXPECT_EQ(available.first(), named("c"));
}

TEST_F(OwnerLayerTest, ObjectsInRectAndHitTests)
{
    // a now covers 0 to 10 both ways, b covers 20 to 30 across and 0 to 10 down, and c covers 5 to
    // 15 both ways.
    named("b")->moveToPoint(QPointF(20, 0));
    named("c")->moveToPoint(QPointF(5, 5));
    // The rectangle meets a only at the corner (10, 10) and b only at (20, 10), so touching counts
    // as being inside.
    EXPECT_EQ(fixture.layer->objectsInRect(QRectF(10, 10, 10, 10)).size(), 3);
    EXPECT_EQ(fixture.layer->objectsInRect(QRectF(21, 1, 2, 2)).size(), 1);
    // A value that no hit test gives, so the checks below show that the part was really written.
    int part = 99;
    // The point lies in both a and c; the later object is on top and wins. Part -1 stands for the
    // body and 0 for no hit.
    EXPECT_EQ(fixture.layer->hitTest(QPointF(6, 6), &part), named("c"));
    EXPECT_EQ(part, -1);
    EXPECT_EQ(fixture.layer->hitTest(QPointF(500, 500), &part), nullptr);
    EXPECT_EQ(part, 0);
    EXPECT_TRUE(fixture.layer->hitLayer(QPointF(2, 2)));
}

// An object with one knob at its top-left corner.
class KnobbedElement : public QLDrawableElement {
public:
    // Within 3 units of the corner the knob answers with part 3; everywhere else it answers as the
    // body, -1.
    int hitSelectedPart(QPointF point, bool) const override
    {
        return QLineF(point, location()).length() <= 3 ? 3 : -1;
    }
    QPointF pointForPartcode(int partcode) const override
    {
        return partcode == 3 ? location() : QLDrawableElement::pointForPartcode(partcode);
    }
};

TEST_F(OwnerLayerTest, PointsSnapToOtherObjectsUnlessControlIsHeld)
{
    auto knobbed = std::make_shared<KnobbedElement>();
    knobbed->setSize(QSizeF(10, 10));
    knobbed->moveToPoint(QPointF(50, 50));
    fixture.layer->addObject(knobbed);
    const auto moving = named("a");
    // The knob is about 2.24 units away (1 across, 2 down), within its reach of 3, so the point
    // jumps to it.
    EXPECT_EQ(fixture.layer->snappedMousePoint(QPointF(51, 52), moving.get()), QPointF(50, 50));
    // The object being moved is left out, otherwise it would snap to its own knob.
    EXPECT_EQ(fixture.layer->snappedMousePoint(QPointF(51, 52), knobbed.get()), QPointF(51, 52));
    EXPECT_EQ(moving->snappedMousePoint(QPointF(49, 51)), QPointF(50, 50));
    platform::MouseEvent control;
    control.modifiers = platform::Modifier::Control;
    // Snapping takes the modifiers from the current event, so the key is set there and not passed
    // in.
    platform::setCurrentEvent(control);
    EXPECT_EQ(fixture.layer->snappedMousePoint(QPointF(51, 52), moving.get()), QPointF(51, 52));
    // The current event outlives the call, so it is reset before the checks that expect no key to
    // be held.
    platform::setCurrentEvent({});
    platform::MenuItem item;
    EXPECT_TRUE(fixture.layer->validate("toggleSnapToObjects:", item));
    // The menu item's state shows whether snapping is on: 1 before the toggle and 0 after it.
    EXPECT_EQ(item.state, 1);
    fixture.layer->perform("toggleSnapToObjects:");
    EXPECT_EQ(fixture.layer->snappedMousePoint(QPointF(51, 52), moving.get()), QPointF(51, 52));
    EXPECT_TRUE(fixture.layer->validate("toggleSnapToObjects:", item));
    EXPECT_EQ(item.state, 0);
}

TEST_F(OwnerLayerTest, CopyCopiesTheObjectsWithoutAnUndoStep)
{
    const auto copy = std::static_pointer_cast<QLElementOwnerLayer>(fixture.layer->copy());
    ASSERT_EQ(copy->countObjects(), 3);
    EXPECT_NE(copy->objectAtIndex(0), fixture.layer->objectAtIndex(0));
    // The copies are new objects with identifiers of their own, owned by the new layer, yet in the
    // same order.
    EXPECT_NE(copy->objectAtIndex(0)->elementID(), fixture.layer->objectAtIndex(0)->elementID());
    EXPECT_EQ(order(*copy), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(copy->objectAtIndex(1)->owner(), static_cast<QLDrawableOwner*>(copy.get()));
    fixture.endEvent();
    EXPECT_FALSE(fixture.undo->canUndo());
}

}  // namespace
