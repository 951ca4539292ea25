// Thumbnails dragged out of the widget and multimedia toolbars' strips.

#include "canvas/QLElementDrawingLayer.h"
#include "support/LessonWindowFixture.h"
#include "support/WaitFor.h"
#include "toolbars/QLMultimediaToolbarController.h"
#include "toolbars/QLToolbarController.h"
#include "toolbars/QLWidgetToolbarController.h"
#include "uicontrols/QLTexturedImageView.h"

#include <gtest/gtest.h>

#include <QDrag>
#include <QDropEvent>
#include <QMouseEvent>

namespace {

// Works the strips' thumbnails with made-up mouse events and swaps out the function that runs a
// drag, because QDrag::exec would wait in its own event loop for a real drop. A test shows a
// strip, waits for a thumbnail that has an item, then presses, moves and releases over it. The
// substitute either notes that a drag began or plays the drop itself on the canvas view. That
// function is static and shared by the thumbnails, so the destructor puts a real one back.
class MediaStripDrag : public testsupport::LessonWindowFixture {
protected:
    ~MediaStripDrag() override { QLTexturedImageView::setDragRunner([](QDrag& drag) { drag.exec(Qt::CopyAction); }); }

    // The strip shown with its bank's items; a thumbnail that stands for one.
    QLTexturedImageView* showWithItems(QLMediaStripToolbarController* strip)
    {
        mLesson->lessonWindow().toolbarController()->showToolbar(strip);
        QLTexturedImageView* found = nullptr;
        // Items may arrive after the strip is shown, so the search is repeated until one is found.
        // On a timeout the result stays null, which the callers assert on. Among several matches
        // the last one wins.
        waitFor([&] {
            for (auto* thumbnail : strip->view()->findChildren<QLTexturedImageView*>())
                if (thumbnail->isVisible() && thumbnail->associatedItem() != nullptr)
                    found = thumbnail;
            return found != nullptr;
        });
        return found;
    }

    // Presses, moves and releases the mouse over the thumbnail; whether a drag ran.
    static bool dragged(QLTexturedImageView* thumbnail)
    {
        bool ran = false;
        // The runner returns at once and only leaves a mark. It refers to this call's local, so a
        // later gesture needs a runner of its own.
        QLTexturedImageView::setDragRunner([&](QDrag&) { ran = true; });
        pressMoveAndRelease(thumbnail);
        return ran;
    }

    static void pressMoveAndRelease(QLTexturedImageView* thumbnail)
    {
        const QPoint from(10, 10);
        // The move covers 40 + 20 = 60 pixels, well over Qt's default drag start distance of 10.
        const QPoint to(50, 30);
        QMouseEvent press(QEvent::MouseButtonPress, from, thumbnail->mapToGlobal(from), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(thumbnail, &press);
        // A move has no button of its own; the held left button appears only in the set of pressed
        // buttons, as Qt reports it.
        QMouseEvent move(QEvent::MouseMove, to, thumbnail->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(thumbnail, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, to, thumbnail->mapToGlobal(to), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(thumbnail, &release);
    }

    // The widget of the window that a drop at the global point goes to, as the window finds it.
    static QWidget* dropTargetAt(QWidget* window, QPoint global)
    {
        // childAt gives the deepest visible child, which may not take drops itself, so the search
        // climbs to the first ancestor that does. It ends in null when there is none.
        QWidget* target = window->childAt(window->mapFromGlobal(global));
        while (target != nullptr && !target->acceptDrops())
            target = target->parentWidget();
        return target;
    }
};

TEST_F(MediaStripDrag, TheWidgetStripStartsNoDragTheMultimediaStripDoes)
{
    QLToolbarController& toolbars = *mLesson->lessonWindow().toolbarController();
    toolbars.loadWidgetToolbarController();
    QLTexturedImageView* widget = showWithItems(toolbars.widgetToolbarController());
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(mLesson->toolbars().isWidgetToolBarActive());
    EXPECT_FALSE(dragged(widget));

    toolbars.loadMultimediaToolbarController();
    QLTexturedImageView* media = showWithItems(toolbars.multimediaToolbar());
    ASSERT_NE(media, nullptr);
    // Both strips get the same gesture, so the toolbar that is active is what differs between the
    // two results.
    EXPECT_FALSE(mLesson->toolbars().isWidgetToolBarActive());
    EXPECT_TRUE(dragged(media));
}

TEST_F(MediaStripDrag, AThumbnailDroppedOnThePageWhileTheStripIsHiddenPlacesItsItem)
{
    QLToolbarController& toolbars = *mLesson->lessonWindow().toolbarController();
    toolbars.loadMultimediaToolbarController();
    QLTexturedImageView* media = showWithItems(toolbars.multimediaToolbar());
    ASSERT_NE(media, nullptr);
    // Starts as true, so the check below also fails if the runner was never called.
    bool stripShown = true;
    QWidget* target = nullptr;
    QLTexturedImageView::setDragRunner([&](QDrag& drag) {
        stripShown = media->isVisible();
        const QPoint centre = mView->rect().center();
        target = dropTargetAt(mView->window(), mView->mapToGlobal(centre));
        // Without the page under the pointer nothing is dropped, and the checks after the gesture
        // then fail on the target and the count.
        if (target != mView)
            return;
        // Enter comes before drop, as in a real drag, and both carry the mime data that the
        // thumbnail put into the drag.
        QDragEnterEvent enter(centre, Qt::CopyAction, drag.mimeData(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(mView, &enter);
        QDropEvent drop(QPointF(centre), Qt::CopyAction, drag.mimeData(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(mView, &drop);
    });
    pressMoveAndRelease(media);
    EXPECT_FALSE(stripShown);
    EXPECT_EQ(target, mView);
    // The placing may end on a later turn of the event loop.
    EXPECT_TRUE(waitFor([&] { return mLesson->lessonWindow().activeElementLayer()->countObjects() == 1; }));
    EXPECT_EQ(mLesson->lessonWindow().activeElementLayer()->countObjects(), 1);
    // The strip is hidden only for the length of the drag and has to be back afterwards.
    EXPECT_TRUE(media->isVisible());
}

}  // namespace
