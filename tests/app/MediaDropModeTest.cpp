// A media-bank item dropped on the page while the lesson plays.

#include "canvas/QLCanvasView.h"
#include "canvas/QLCanvasNotifications.h"
#include "platform/NotificationCenter.h"
#include "shell/QLUDocument.h"
#include "support/DropEvents.h"
#include "support/LessonWindowFixture.h"
#include "toolbars/QLMainToolbarController.h"
#include "toolbars/QLMultimediaToolbarController.h"
#include "toolbars/QLToolTags.h"
#include "toolbars/QLToolbarController.h"
#include "toolbars/QLWidgetToolbarController.h"
#include "uicontrols/QLToolbarButton.h"

#include <gtest/gtest.h>

#include <QCborValue>
#include <QMimeData>

namespace {

// Drops a media item on the page and checks which tool and document mode the lesson ends in. The
// tests show a toolbar strip, enter play mode where it matters, and send the drop through the
// canvas view. The fixture counts posts of the select-tool notification, so a real switch to that
// tool can be told from a state that was merely left alone. The strip on show decides the outcome
// in play mode: the multimedia strip leads to mode 0 and tool 50, the widget strip to mode 1 and
// tool 51.
class MediaDropMode : public testsupport::LessonWindowFixture {
protected:
    void SetUp() override
    {
        LessonWindowFixture::SetUp();
        // Registered after the base set-up, so posts made while the lesson opens are not counted
        // and mPosts starts at 0.
        mSelectPosts = platform::NotificationCenter::defaultCenter().addObserver(
            kActiveToolDidChangedToSelectToolNotification, nullptr, [this](const platform::Notification&) { ++mPosts; });
    }

    QLToolbarController& toolbars() const { return *mLesson->lessonWindow().toolbarController(); }
    QLToolbarButton* button(int tag) const { return toolbars().mainToolbarController().toolbarButtonWithTag(tag); }

    void play() { mLesson->toolbars().sendMainToolbarAction(kPlayModeTag); }
    void showMultimediaToolbar()
    {
        // The strip has to be loaded first, because the next call asks the toolbar controller for
        // it.
        toolbars().loadMultimediaToolbarController();
        toolbars().showToolbar(toolbars().multimediaToolbar());
    }
    void showWidgetToolbar()
    {
        toolbars().loadWidgetToolbarController();
        toolbars().showToolbar(toolbars().widgetToolbarController());
    }

    // Drags the data over the middle of the view and drops it there.
    void drop(const QString& type, const QByteArray& data)
    {
        QMimeData mime;
        mime.setData(type, data);
        testsupport::dropOnWidget(mView, mime, mView->rect().center());
    }
    // The payload is one CBOR text string. No item answers to "abc", which is why the first test
    // also expects an alert.
    void dropMediaItem() { drop(QStringLiteral("MediaDragType"), QCborValue(QStringLiteral("abc")).toCbor()); }

    platform::ObserverToken mSelectPosts;
    int mPosts = 0;
};

TEST_F(MediaDropMode, FromTheMultimediaStripInPlayModeTheLessonReturnsToTheSelectTool)
{
    play();
    showMultimediaToolbar();
    ASSERT_EQ(mLesson->currentToolbarIdentifier(), 5);
    ASSERT_EQ(mLesson->currentDocumentMode(), 1);
    ASSERT_TRUE(button(kPlayModeTag)->cell().hasActiveState());
    dropMediaItem();
    EXPECT_EQ(mLesson->currentDocumentMode(), 0);
    EXPECT_EQ(mLesson->activeTool(), 50u);
    // Exactly one post: a second would mean that the select tool was activated twice by one drop.
    EXPECT_EQ(mPosts, 1);
    EXPECT_TRUE(button(kSelectToolTag)->isChecked());
    EXPECT_TRUE(button(kSelectToolTag)->cell().hasActiveState());
    EXPECT_FALSE(button(kPlayModeTag)->cell().hasActiveState());
    EXPECT_FALSE(button(kPlayModeTag)->isChecked());
    // The toolbar's next poll keeps the select button pressed.
    toolbars().mainToolbarController().validateMainToolbarItems();
    EXPECT_TRUE(button(kSelectToolTag)->isChecked());
    // The unknown item still reports its missing file.
    EXPECT_EQ(mAlerts.shown().size(), 1);
}

TEST_F(MediaDropMode, FromTheWidgetStripInPlayModeThePlayToolTakesOver)
{
    play();
    showWidgetToolbar();
    ASSERT_EQ(mLesson->currentToolbarIdentifier(), 4);
    // Tool 54 is made active first, so finding 51 afterwards shows that the drop changed the tool.
    mLesson->setActiveTool(54);
    dropMediaItem();
    EXPECT_EQ(mLesson->activeTool(), 51u);
    EXPECT_EQ(mLesson->currentDocumentMode(), 1);
    EXPECT_EQ(mPosts, 0);
}

TEST_F(MediaDropMode, InAuthoringModeOrForOtherDataNothingChanges)
{
    showMultimediaToolbar();
    // Read from the lesson instead of written as a number, since only the lack of change matters
    // here.
    const quint32 tool = mLesson->activeTool();
    dropMediaItem();
    EXPECT_EQ(mLesson->currentDocumentMode(), 0);
    EXPECT_EQ(mLesson->activeTool(), tool);
    EXPECT_EQ(mPosts, 0);

    play();
    drop(QStringLiteral("text/plain"), "some words");
    EXPECT_EQ(mLesson->currentDocumentMode(), 1);
    // The count runs over the whole test, so 0 here covers both drops.
    EXPECT_EQ(mPosts, 0);
    EXPECT_TRUE(button(kPlayModeTag)->cell().hasActiveState());
}

}  // namespace
