/*
 * Lays out the toolbar controller in a 1024 by 768 content widget, with plain fixed-height strips
 * in place of the secondary toolbars, and compares the frames of the main toolbar, the strip and
 * the canvas. The location comes from the shared settings: 1 is the top edge and 0 the bottom.
 * Showing or closing a strip may start animations, so the tests check what must hold at once, then
 * wait for the animations to end before checking the final canvas.
 */
#include "FakeToolbarDocument.h"
#include "support/AlertScript.h"
#include "support/WaitFor.h"
#include "platform/LocalizedString.h"
#include "platform/gui/Screen.h"
#include "toolbars/QLGeneralSettingsManager.h"
#include "toolbars/QLSecondaryToolbar.h"
#include "toolbars/QLToolTags.h"
#include "toolbars/QLToolbarController.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

constexpr int kWidth = 1024;
constexpr int kContentHeight = 768;
constexpr int kMainHeight = QLMainToolbarController::kHeight;
constexpr int kStripHeight = 50;

// The view is a member, not a heap object, so the controller may parent and unparent it but must
// not delete it.
class FakeToolbar : public QLSecondaryToolbar {
public:
    explicit FakeToolbar(int identifier) : mIdentifier(identifier) { mView.resize(kWidth, kStripHeight); }
    QWidget* view() override { return &mView; }
    int toolbarIdentifier() const override { return mIdentifier; }

private:
    int mIdentifier;
    QWidget mView;
};

class ToolbarController : public ::testing::Test {
protected:
    void SetUp() override
    {
        content.resize(kWidth, kContentHeight);
        content.show();
    }
    // The location lives in process-wide settings, so it is put back to 0 for the tests that
    // follow.
    void TearDown() override { QLGeneralSettingsManager::sharedManager().setToolbarLocation(0); }

    std::unique_ptr<QLToolbarController> makeController(int location)
    {
        // The location must be stored before construction, because the controller lays out its
        // views from it straight away.
        QLGeneralSettingsManager::sharedManager().setToolbarLocation(location);
        return std::make_unique<QLToolbarController>(&document, &content, canvas);
    }
    // A frame in the content view's bottom-left coordinates.
    QRectF frameOf(const QWidget* view) const
    {
        const QRectF bounds(0, 0, kWidth, kContentHeight);
        // Qt measures y downwards from the top, while the expected frames measure it upwards from
        // the bottom. A strip 50 high at the very top has y 0 in Qt and 768 - 50 = 718 here.
        return platform::Screen(bounds, bounds).toBottomLeft(view->geometry());
    }
    bool settled(QLToolbarController& controller) const
    {
        // Both pointers being null means that nothing is moving, so frames read after waiting for
        // this are final.
        return controller.canvasAnimation() == nullptr && controller.toolbarAnimation() == nullptr;
    }

    FakeToolbarDocument document;
    QWidget content;
    // The canvas is a heap child that the content widget deletes. The strips below are declared
    // after the content widget, so they are destroyed first and their member views detach before
    // it deletes its remaining children.
    QWidget* canvas = new QWidget(&content);
    FakeToolbar drawing{1};
    FakeToolbar text{2};
    FakeToolbar widgets{4};
};

TEST_F(ToolbarController, TheMainToolbarSitsAtTheTopOrTheBottomBesideTheCanvas)
{
    auto top = makeController(1);
    EXPECT_EQ(frameOf(top->mainToolbarController().view()), QRectF(0, kContentHeight - kMainHeight, kWidth, kMainHeight));
    EXPECT_EQ(frameOf(canvas), QRectF(0, 0, kWidth, kContentHeight - kMainHeight));
    // The first controller goes before the second is built, so that two of them never lay out the
    // same content and canvas.
    top.reset();
    auto bottom = makeController(0);
    EXPECT_EQ(frameOf(bottom->mainToolbarController().view()), QRectF(0, 0, kWidth, kMainHeight));
    EXPECT_EQ(frameOf(canvas), QRectF(0, kMainHeight, kWidth, kContentHeight - kMainHeight));
}

TEST_F(ToolbarController, AStripAtTheTopShrinksTheCanvasAndTheSameButtonGivesItBack)
{
    auto controller = makeController(1);
    const QRectF main = frameOf(controller->mainToolbarController().view());
    controller->showToolbar(&drawing);
    EXPECT_EQ(frameOf(drawing.view()), QRectF(main.x(), main.y() - kStripHeight, main.width(), kStripHeight));
    // This has to be read before the wait, since the pointer is null once the animation has ended.
    EXPECT_EQ(controller->canvasAnimation()->duration(), 250);
    ASSERT_TRUE(waitFor([&] { return settled(*controller); }));
    EXPECT_EQ(frameOf(canvas), QRectF(0, 0, kWidth, kContentHeight - kMainHeight - kStripHeight));
    EXPECT_EQ(controller->currentToolbarIdentifier(), 1);

    controller->showToolbar(&drawing);
    EXPECT_EQ(controller->currentToolbarController(), nullptr);
    // Closing clears the current toolbar at once, but its view may stay in the content until the
    // animation is over, so the wait covers the parent as well.
    ASSERT_TRUE(waitFor([&] { return settled(*controller) && drawing.view()->parentWidget() == nullptr; }));
    EXPECT_EQ(frameOf(canvas), QRectF(0, 0, kWidth, kContentHeight - kMainHeight));
}

TEST_F(ToolbarController, AtTheBottomTheCanvasLowerEdgeMovesUpAtOnce)
{
    auto controller = makeController(0);
    controller->showToolbar(&drawing);
    EXPECT_EQ(frameOf(drawing.view()), QRectF(0, kMainHeight, kWidth, kStripHeight));
    // The lower edge is already final here, but the height may still be animating, so the full
    // frame is compared after the wait.
    EXPECT_EQ(frameOf(canvas).y(), kMainHeight + kStripHeight);
    ASSERT_TRUE(waitFor([&] { return settled(*controller); }));
    EXPECT_EQ(frameOf(canvas), QRectF(0, kMainHeight + kStripHeight, kWidth, kContentHeight - kMainHeight - kStripHeight));
    controller->closeCurrentToolbar();
    ASSERT_TRUE(waitFor([&] { return settled(*controller); }));
    EXPECT_EQ(frameOf(canvas), QRectF(0, kMainHeight, kWidth, kContentHeight - kMainHeight));
}

TEST_F(ToolbarController, DrawingToTextLeavesTheCanvasStill)
{
    auto controller = makeController(1);
    controller->showToolbar(&drawing);
    ASSERT_TRUE(waitFor([&] { return settled(*controller); }));
    const QRectF before = frameOf(canvas);
    // Both strips are equally high, so the canvas has no reason to move: no animation starts, and
    // the swap is complete when the call returns.
    controller->showToolbar(&text);
    EXPECT_EQ(controller->canvasAnimation(), nullptr);
    EXPECT_EQ(frameOf(canvas), before);
    EXPECT_EQ(drawing.view()->parentWidget(), nullptr);
    EXPECT_EQ(text.view()->parentWidget(), &content);
    EXPECT_EQ(controller->currentToolbarIdentifier(), 2);
}

TEST_F(ToolbarController, WidgetsAfterDrawingKeepTheStripReservedUntilTheyClose)
{
    auto controller = makeController(1);
    controller->showToolbar(&drawing);
    ASSERT_TRUE(waitFor([&] { return settled(*controller); }));
    const QRectF reduced = frameOf(canvas);
    controller->showToolbar(&widgets);
    ASSERT_TRUE(waitFor([&] { return settled(*controller); }));
    const QRectF main = frameOf(controller->mainToolbarController().view());
    EXPECT_EQ(frameOf(widgets.view()), QRectF(0, main.y() - kStripHeight, kWidth, kStripHeight));
    EXPECT_EQ(frameOf(canvas), reduced);
    controller->closeCurrentToolbar();
    // There is no wait here: closing the widgets strip must give the canvas its full height back
    // immediately.
    EXPECT_EQ(frameOf(canvas), QRectF(0, 0, kWidth, kContentHeight - kMainHeight));
}

TEST_F(ToolbarController, PlayModeClosesTheStrip)
{
    auto controller = makeController(1);
    controller->showToolbar(&drawing);
    // The controller is not called directly; the document's mode change reaches it and clears the
    // current strip before this call returns.
    document.setCurrentDocumentMode(1);
    EXPECT_EQ(controller->currentToolbarController(), nullptr);
    ASSERT_TRUE(waitFor([&] { return settled(*controller) && drawing.view()->parentWidget() == nullptr; }));
    EXPECT_EQ(frameOf(canvas), QRectF(0, 0, kWidth, kContentHeight - kMainHeight));
}

TEST_F(ToolbarController, ALocationChangeLaysTheOpenTextStripOutAtTheOtherEdge)
{
    auto controller = makeController(1);
    controller->showToolbar(&text);
    ASSERT_TRUE(waitFor([&] { return settled(*controller); }));
    // The notification carries no location, so the setting must be stored first for the controller
    // to read. The toolbar and the strip move at once, and the canvas is compared after the wait.
    QLGeneralSettingsManager::sharedManager().setToolbarLocation(0);
    platform::NotificationCenter::defaultCenter().post(QStringLiteral("UpdateToolbarUI"));
    EXPECT_EQ(controller->currentToolbarController(), &text);
    EXPECT_EQ(frameOf(controller->mainToolbarController().view()), QRectF(0, 0, kWidth, kMainHeight));
    EXPECT_EQ(frameOf(text.view()), QRectF(0, kMainHeight, kWidth, kStripHeight));
    ASSERT_TRUE(waitFor([&] { return settled(*controller); }));
    EXPECT_EQ(frameOf(canvas), QRectF(0, kMainHeight + kStripHeight, kWidth, kContentHeight - kMainHeight - kStripHeight));
}

TEST_F(ToolbarController, TheWindowGrowingStretchesTheToolbarAndTheCanvas)
{
    auto controller = makeController(0);
    controller->showToolbar(&drawing);
    // The resize comes without waiting for the strip's animation, and the frames are checked right
    // after it, so the resize itself must bring the canvas to its final frame.
    content.resize(1200, 900);
    const QRectF bounds(0, 0, 1200, 900);
    // The fixture's own conversion assumes a height of 768, so the new size needs a screen of its
    // own.
    const platform::Screen screen(bounds, bounds);
    EXPECT_EQ(screen.toBottomLeft(controller->mainToolbarController().view()->geometry()), QRectF(0, 0, 1200, kMainHeight));
    EXPECT_EQ(screen.toBottomLeft(drawing.view()->geometry()), QRectF(0, kMainHeight, 1200, kStripHeight));
    EXPECT_EQ(screen.toBottomLeft(canvas->geometry()),
              QRectF(0, kMainHeight + kStripHeight, 1200, 900 - kMainHeight - kStripHeight));
}

TEST_F(ToolbarController, TheClipboardButtonSelectsTheSelectToolAndShowsTheClipboardAlert)
{
    auto controller = makeController(0);
    controller->showMainToolbar();
    // Drawing is switched on with the pen tag 2002 first, so that the change to off and to tag 50
    // can be seen.
    document.drawingState = true;
    document.tool = 2002;
    // The script has to exist before the button is handled, because the alert is shown during that
    // call.
    testsupport::AlertScript script;
    controller->showToolbarFor(controller->mainToolbarController().toolbarButtonWithTag(kClipboardModeTag));
    EXPECT_FALSE(document.drawingState);
    EXPECT_EQ(document.tool, 50u);
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.shown()[0].title, "Quillora");
    EXPECT_EQ(script.shown()[0].texts, QStringList{platform::localizedString("QUILLORA_CLIPBOARD_ALERT")});
    // If the lookup merely gave the key back, the comparison above would still hold; this line
    // rules that out.
    EXPECT_NE(platform::localizedString("QUILLORA_CLIPBOARD_ALERT"), "QUILLORA_CLIPBOARD_ALERT");
    EXPECT_EQ(controller->currentToolbarController(), nullptr);
}

TEST_F(ToolbarController, ThreeLayoutsLeaveOnePollingTimer)
{
    auto controller = makeController(1);
    controller->showMainToolbar();
    controller->showMainToolbar();
    // A layout that added a timer while keeping the old one would raise this count and make the
    // toolbar poll more than once per interval.
    EXPECT_EQ(controller->mainToolbarController().findChildren<QTimer*>().size(), 1);
    EXPECT_TRUE(controller->mainToolbarController().statusTimer()->isActive());
}

}  // namespace
