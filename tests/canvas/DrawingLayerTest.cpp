/*
 * Drives a drawing layer through its setters and through messages named by strings, the way menus
 * reach it. perform runs a message and tells whether it was known, and validate tells whether it
 * applies in the layer's present state. The effects are read back from the layer, from the page's
 * undo manager and from counted notifications.
 */
#include "CanvasFakes.h"
#include "canvas/QLCanvasNotifications.h"

#include <gtest/gtest.h>

namespace {

TEST(DrawingLayer, NewLayerDefaults)
{
    const auto page = QLCanvasDrawing::create();
    const auto layer = QLDrawingLayer::create<QLDrawingLayer>(page.get());
    EXPECT_EQ(layer->name(), "untitled");
    EXPECT_TRUE(layer->visible());
    EXPECT_FALSE(layer->locked());
    EXPECT_EQ(layer->selectionColour(), platform::Color::blueColor());
    EXPECT_TRUE(layer->stopCacheUpdate());
    EXPECT_TRUE(layer->canClearCache());
    EXPECT_EQ(layer->drawing(), page.get());
}

TEST(DrawingLayer, HidingIsUndoneAndNamed)
{
    PageFixture fixture;
    // Counts only what is posted with this layer as the sender.
    NotificationCount changed(kQLDrawingLayerVisibleStateDidChange, fixture.layer.get());
    EXPECT_TRUE(fixture.layer->perform("hideLayer:"));
    EXPECT_FALSE(fixture.layer->visible());
    EXPECT_EQ(fixture.undo->undoActionName(), "Hide Layer");
    fixture.endEvent();
    fixture.undo->undo();
    EXPECT_TRUE(fixture.layer->visible());
    // One post comes from hiding and the second from the undo, which also changes the visible
    // state.
    EXPECT_EQ(changed.count, 2);
    fixture.layer->perform("toggleLayerLock:");
    EXPECT_TRUE(fixture.layer->locked());
    EXPECT_EQ(fixture.undo->undoActionName(), "Lock Layer");
}

TEST(DrawingLayer, ValidationFollowsTheState)
{
    PageFixture fixture;
    platform::MenuItem item;
    EXPECT_TRUE(fixture.layer->validate("hideLayer:", item));
    EXPECT_FALSE(fixture.layer->validate("showLayer:", item));
    EXPECT_TRUE(fixture.layer->validate("lockLayer:", item));
    EXPECT_FALSE(fixture.layer->validate("unlockLayer:", item));
    // The toggle is refused in the same state in which hideLayer: is accepted.
    EXPECT_FALSE(fixture.layer->validate("toggleLayerVisible:", item));
    fixture.layer->setVisible(false);
    fixture.layer->setLocked(true);
    // The layer is now both hidden and locked, so of these messages only unlocking is left.
    EXPECT_FALSE(fixture.layer->validate("hideLayer:", item));
    EXPECT_FALSE(fixture.layer->validate("lockLayer:", item));
    EXPECT_TRUE(fixture.layer->validate("unlockLayer:", item));
}

TEST(DrawingLayer, FontPanelMessagesArePostedAndUnknownOnesIgnored)
{
    PageFixture fixture;
    // Only the address matters: it is handed over as the message's sender and must come back as
    // the sender of the notification.
    int fontPanel = 0;
    NotificationCount font(kQLChangeFontNotification, &fontPanel);
    NotificationCount size(kQLChangeFontSizeNotification, &fontPanel);
    EXPECT_TRUE(fixture.layer->perform("changeFont:", &fontPanel));
    EXPECT_TRUE(fixture.layer->perform("changeFontSize:", &fontPanel));
    EXPECT_FALSE(fixture.layer->perform("noSuchMessage:", &fontPanel));
    EXPECT_EQ(font.count, 1);
    EXPECT_EQ(size.count, 1);
}

TEST(DrawingLayer, CopyKeepsThePageAndState)
{
    PageFixture fixture;
    fixture.layer->setName("drawings");
    fixture.layer->setLocked(true);
    fixture.layer->setSelectionColour(platform::Color(1, 0, 0));
    const auto copy = fixture.layer->copy();
    EXPECT_EQ(copy->name(), "drawings");
    EXPECT_TRUE(copy->locked());
    EXPECT_TRUE(copy->visible());
    EXPECT_EQ(copy->selectionColour(), platform::Color(1, 0, 0));
    EXPECT_EQ(copy->drawing(), fixture.page.get());
    // copy() is reached through the base layer, so the cast shows that the copy kept the derived
    // type.
    EXPECT_NE(std::dynamic_pointer_cast<QLElementOwnerLayer>(copy), nullptr);
    // The copy points at the page, but the page does not list it: -1 means not found.
    EXPECT_EQ(fixture.page->indexOfLayer(copy.get()), -1);
}

}  // namespace
