/*
 * Covers two duties of the layer that owns the objects: telling the document about each effective
 * edit, and keeping live-view controllers for the objects that need them. OwnerFixture joins a
 * page to a counting document, a fake controller factory and a view with a container, so adding,
 * removing or undoing in the layer shows up in their counters. The query test needs none of that
 * and uses the plain page fixture.
 */
#include "CanvasFakes.h"
#include "LiveViewFakes.h"
#include "canvas/QLCanvasNotifications.h"
#include "canvas/QLContainerView.h"
#include "drawables/QLInteractiveShape.h"
#include "drawables/QLShapeGroup.h"

#include <gtest/gtest.h>

namespace {

// A view that hosts live views.
class HostingView : public FakeView {
public:
    QLContainerView container;
    // The override is const but has to hand out a pointer that can be modified, hence the cast on
    // a member that is not itself const.
    QLElementViewContainer* containerView() const override { return const_cast<QLContainerView*>(&container); }
};

struct OwnerFixture : PageFixture {
    FakeDocument document;
    FakeLiveViews liveViews;
    HostingView view;

    OwnerFixture()
    {
        page->setDocument(&document);
        page->attachView(&view);
    }
    // The page belongs to the base and outlives the members declared here, so the view is detached
    // while it still exists.
    ~OwnerFixture() { page->detachView(&view); }

    std::shared_ptr<QLInteractiveShape> video()
    {
        auto shape = std::make_shared<QLInteractiveShape>();
        // The tests in this file expect a controller for an interactive shape with this element
        // type.
        shape->setElementType(50);
        return shape;
    }
};

TEST(OwnerLayerOrder, AnIndexPastTheEndMovesToTheTopWithOneNotification)
{
    OwnerFixture f;
    const auto first = f.addElement(QRectF(0, 0, 10, 10));
    f.addElement(QRectF(0, 0, 10, 10));
    f.addElement(QRectF(0, 0, 10, 10));
    NotificationCount reorders(kQLLayerDidReorderObjects, f.layer.get());
    const int changes = f.document.changes;
    // There are three objects, so 100 is cut down to the last index, 2, and the move is announced
    // once.
    f.layer->moveObjectToIndex(first, 100);
    EXPECT_EQ(f.layer->indexOfObject(first.get()), 2);
    EXPECT_EQ(reorders.count, 1);
    EXPECT_EQ(f.document.changes, changes + 1);
    // The object is already on top, so nothing moves, and neither the notification nor the change
    // count goes up.
    f.layer->moveUpObject(first);
    EXPECT_EQ(reorders.count, 1);
    EXPECT_EQ(f.document.changes, changes + 1);
}

TEST(OwnerLayerLiveViews, AVideoGetsOneControllerWhileItIsOnThePage)
{
    OwnerFixture f;
    const auto movie = f.video();
    f.layer->addObject(movie);
    f.endEvent();
    EXPECT_EQ(f.liveViews.made, 1);
    EXPECT_EQ(f.liveViews.alive, 1);
    f.layer->removeObject(movie);
    // Ends the removal as an event of its own, so the undo brings the video back and does not also
    // reach its first adding.
    f.endEvent();
    EXPECT_EQ(f.liveViews.alive, 0);
    f.undo->undo();
    EXPECT_EQ(f.layer->countObjects(), 1);
    // Undo has to restore the live view as well as the object. Controllers alive is the count to
    // watch, since the total made only grows.
    EXPECT_EQ(f.liveViews.alive, 1);
    f.layer->removeAllObjects();
    EXPECT_EQ(f.liveViews.alive, 0);
}

TEST(OwnerLayerLiveViews, AGroupedVideoGetsItsViewThroughItsGroup)
{
    OwnerFixture f;
    auto shape = std::make_shared<QLDrawableShape>();
    shape->initWithRect(QRectF(0, 0, 10, 10));
    // The video is never added to the layer by itself; its controller has to be found by looking
    // inside the group.
    const auto group = QLShapeGroup::groupWithObjects({f.video(), shape});
    f.layer->addObject(group);
    EXPECT_EQ(f.liveViews.alive, 1);
    f.layer->removeObject(group);
    EXPECT_EQ(f.liveViews.alive, 0);
}

TEST(OwnerLayerEdits, EveryEffectiveChangeMarksTheDocument)
{
    OwnerFixture f;
    const auto a = f.addElement(QRectF(0, 0, 10, 10));
    int changes = f.document.changes;
    auto b = std::make_shared<QLDrawableElement>();
    f.layer->addObjectAtIndex(b, 0);
    // The pre-increment raises the expected count by one, so this form demands exactly one change,
    // while a plain changes demands none.
    EXPECT_EQ(f.document.changes, ++changes);
    f.layer->removeObject(b);
    EXPECT_EQ(f.document.changes, ++changes);
    // The element has already gone, so removing it again is no edit. The same holds for setting an
    // equal list and for emptying an empty layer below.
    f.layer->removeObject(b);
    EXPECT_EQ(f.document.changes, changes);
    f.layer->addObjects({b});
    EXPECT_EQ(f.document.changes, ++changes);
    f.layer->setObjects({a});
    EXPECT_EQ(f.document.changes, ++changes);
    f.layer->setObjects({a});
    EXPECT_EQ(f.document.changes, changes);
    f.layer->removeAllObjects();
    EXPECT_EQ(f.document.changes, ++changes);
    f.layer->removeAllObjects();
    EXPECT_EQ(f.document.changes, changes);
}

TEST(OwnerLayerQueries, ObjectsByAnswerBoundsAndCopies)
{
    PageFixture f;
    EXPECT_EQ(f.layer->unionOfAllObjectBounds(), QRectF());
    const auto a = f.addElement(QRectF(0, 0, 10, 10), 15);
    const auto b = f.addElement(QRectF(50, 20, 10, 10), 16);
    const auto c = f.addElement(QRectF(5, 5, 10, 10), 15);
    // An object is picked when the function's answer equals the first argument. Here 15 picks a
    // and c and passes over b, which is 16.
    const auto byType = f.layer->objectsReturning(15, [](const QLDrawableElement& object) -> std::optional<int> {
        return object.elementType();
    });
    EXPECT_EQ(byType, (QList<QLDrawableRef>{a, c}));
    // An empty optional matches no value, not even 0, so nothing is returned.
    const auto none = f.layer->objectsReturning(0, [](const QLDrawableElement&) { return std::optional<int>(); });
    EXPECT_TRUE(none.isEmpty());
    EXPECT_EQ(f.layer->unionOfAllObjectBounds(), a->bounds() | b->bounds() | c->bounds());

    // The enumerator runs from the last added object to the first, the reverse of the index order.
    QList<QLDrawableRef> topDown;
    for (const QLDrawableRef& object : f.layer->objectTopToBottomEnumerator())
        topDown.append(object);
    EXPECT_EQ(topDown, (QList<QLDrawableRef>{c, b, a}));

    const auto copies = f.layer->copiesOfAllObjects();
    ASSERT_EQ(copies.size(), 3);
    // The copy stands at the same index and has the same type but is a separate object.
    EXPECT_NE(copies[1].get(), b.get());
    EXPECT_EQ(copies[1]->elementType(), 16);
    EXPECT_TRUE(f.layer->allStyles().isEmpty());
}

}  // namespace
