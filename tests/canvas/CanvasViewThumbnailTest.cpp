/*
 * Checks when a canvas view makes a new thumbnail of its page, and how it carries out page
 * commands such as copying, ordering layers and snapping. A change to an object schedules a
 * delayed call on the view, and the arrival of the thumbnail is seen as a side panel reload
 * counted by the document. Tests therefore start from a settled state, with no call pending and
 * the counter at zero.
 */
#include "ImportFixture.h"
#include "canvas/QLCanvasView.h"
#include "platform/Delayed.h"
#include "platform/gui/Pasteboard.h"
#include "support/WaitFor.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace {

class CanvasViewThumbnails : public testing::Test {
protected:
    void SetUp() override
    {
        holder.resize(800, 600);
        view = new QLCanvasView(f.page.get(), &holder);
        object = std::make_shared<QLDrawableShape>();
        object->initWithRect(QRectF(10, 10, 50, 50));
        f.layer->addObject(object);
        settle();
    }
    bool thumbnailToCome() const
    {
        // Looks for the delayed call by its key, so other pending work of the view doesn't matter.
        const std::vector<platform::PendingCall> calls = platform::pendingCalls(view);
        return std::any_of(calls.begin(), calls.end(), [](const platform::PendingCall& call) {
            return call.key == u"createThumbNailImageForActivePage";
        });
    }
    // Lets every pending thumbnail come.
    void settle()
    {
        ASSERT_TRUE(waitFor([this] { return !thumbnailToCome(); }));
        deliverQueued();
        // Reset last, so that reloads caused by the setup or by earlier changes aren't counted.
        f.document.sidePanelReloads = 0;
    }

    // Declared before the holder, so the page is still there when the holder and its view are
    // destroyed.
    ImportFixture f;
    QWidget holder;
    QLCanvasView* view = nullptr;
    std::shared_ptr<QLDrawableShape> object;
};

TEST_F(CanvasViewThumbnails, ABurstOfChangesGivesOneThumbnailAfterTheLast)
{
    for (int i = 0; i < 10; ++i)
        object->refresh();
    // The ten refreshes have been made, but the reload waits for the delay and can't have come
    // yet.
    EXPECT_EQ(f.document.sidePanelReloads, 0);
    ASSERT_TRUE(waitFor([this] { return f.document.sidePanelReloads > 0; }, 2000));
    settle();
    EXPECT_EQ(f.document.sidePanelReloads, 0);
    EXPECT_FALSE(f.page->thumbNailImage().isNull());
}

TEST_F(CanvasViewThumbnails, NoneWhileAPenDrawsOrForAnotherPagesObject)
{
    f.document.freehandDrawing = true;
    object->refresh();
    auto other = QLCanvasDrawing::create(QSizeF(100, 100));
    auto layer = other->addNewLayer<QLElementOwnerLayer>();
    auto stranger = std::make_shared<QLDrawableShape>();
    stranger->initWithRect(QRectF(0, 0, 5, 5));
    layer->addObject(stranger);
    // The drawing state is off again before the stranger is refreshed, so what keeps this one from
    // giving a thumbnail is its page alone.
    f.document.freehandDrawing = false;
    stranger->refresh();
    // settle() would reset the counter that is checked below, so the wait is written out here.
    ASSERT_TRUE(waitFor([this] { return !thumbnailToCome(); }));
    deliverQueued();
    EXPECT_EQ(f.document.sidePanelReloads, 0);
}

TEST_F(CanvasViewThumbnails, AFinishedPenStrokeGivesAThumbnail)
{
    f.layer->setIsFreehandDrawing(true);
    object->refresh();
    EXPECT_EQ(f.document.sidePanelReloads, 0);
    f.layer->setIsFreehandDrawing(false);
    // The thumbnail comes directly with the end of the stroke, without a delay to wait for.
    EXPECT_EQ(f.document.sidePanelReloads, 1);
}

TEST_F(CanvasViewThumbnails, CopyDrawingPutsThePageClippedToItsInteriorOnTheClipboardAsPdf)
{
    // Clipping is switched off first, so the check below can tell that the copy gave the page its
    // own setting back.
    f.page->setClipsDrawingToInterior(false);
    view->perform(QStringLiteral("copyDrawing:"));
    platform::Pasteboard& clipboard = platform::Pasteboard::general();
    EXPECT_EQ(clipboard.types(), QStringList{platform::kPasteboardTypePDF});
    EXPECT_TRUE(clipboard.dataForType(platform::kPasteboardTypePDF).startsWith("%PDF"));
    EXPECT_FALSE(f.page->clipsDrawingToInterior());
    // The general pasteboard is shared, so it is emptied for the tests that follow.
    clipboard.declareTypes({});
}

TEST_F(CanvasViewThumbnails, TheViewOrdersLayersAndTogglesSnapping)
{
    platform::MenuItem item;
    item.command = QStringLiteral("layerBringToFront:");
    // With a single layer there is nothing to bring it in front of.
    EXPECT_FALSE(view->validate(item.command, item));
    item.command = QStringLiteral("toggleSnapToGrid:");
    EXPECT_TRUE(view->validate(item.command, item));
    EXPECT_EQ(item.state, f.page->snapsToGrid() ? 1 : 0);
    const bool before = f.page->snapsToGrid();
    view->perform(item.command);
    EXPECT_NE(f.page->snapsToGrid(), before);
    auto second = f.page->addNewLayer<QLElementDrawingToolLayer>();
    // Makes the first layer active again; whether the command is allowed then depends on whether
    // that layer is already on top.
    f.page->setActiveLayer(f.layer.get());
    item.command = QStringLiteral("layerBringToFront:");
    EXPECT_EQ(view->validate(item.command, item), f.page->topLayer() != f.layer);
}

}  // namespace
