/*
 * Drives a lesson window through split screen, edit mode and full screen, and checks which page
 * views show and how they are laid out. Two pages first get rectangles of different colours, so
 * the saved pictures can be told apart. The modes are entered one after the other on the same
 * lesson, so each step starts from the state the last one left. Changes that arrive later, such as
 * redrawn badges and the new window size, are waited for, not read at once.
 */
#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLCanvasView.h"
#include "canvas/QLElementDrawingLayer.h"
#include "drawables/QLDrawableShape.h"
#include "factory/QLDocumentRenderer.h"
#include "platform/LocalizedString.h"
#include "shell/QLEditState.h"
#include "shell/QLSplitScreenState.h"
#include "shell/QLStateMachine.h"
#include "shell/QLUDocument.h"
#include "support/AppHarness.h"
#include "support/WaitFor.h"
#include "toolbars/QLToolbarController.h"
#include "uicontrols/QLToolbarButton.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QScreen>

namespace {

using testsupport::AppHarness;

// A filled rectangle on the page, so that each page can be told apart on screen.
void addRectangle(QLCanvasDrawing& page, const QRectF& frame, const platform::Color& fill)
{
    // The cast is used without a check, so the page's active layer has to be an element drawing
    // layer.
    auto* layer = dynamic_cast<QLElementDrawingLayer*>(page.activeLayer());
    auto shape = std::make_shared<QLDrawableShape>();
    shape->setElementType(15);
    shape->setCanFillPath(true);
    shape->setFillColor(fill);
    shape->initWithRect(frame);
    layer->addObject(shape);
}

// Saves the window's picture into QUILLORA_SCREENSHOT_DIR when it is set.
void saveScreenshot(QWidget* window, const QString& name)
{
    const QString folder = qEnvironmentVariable("QUILLORA_SCREENSHOT_DIR");
    // With the variable unset nothing is written and nothing is checked; with it set, a picture
    // that cannot be saved fails the test.
    if (!folder.isEmpty())
        EXPECT_TRUE(window->grab().save(QDir(folder).filePath(name)));
}

TEST(ViewModeScreens, SplitScreenShowsTwoPagesSideBySideThenFullScreenFillsTheScreen)
{
    AppHarness app;
    ASSERT_TRUE(app.launchToFirstLesson());
    QLUDocument* lesson = app.lessons().first();
    QLDocumentRenderer* renderer = lesson->canvasRenderer();
    renderer->insertPageAtIndex(1);
    renderer->insertPageAtIndex(2);
    // The first page is made active again after the insertions, so split screen starts from the
    // page with the first rectangle.
    renderer->setActiveCanvasPage(renderer->pageAtIndex(0));
    addRectangle(*renderer->pageAtIndex(0), QRectF(100, 100, 300, 200), platform::Color(0.9f, 0.3f, 0.2f));
    addRectangle(*renderer->pageAtIndex(1), QRectF(500, 300, 300, 300), platform::Color(0.2f, 0.5f, 0.9f));

    lesson->viewModes().viewSplitMode();
    QLCanvasView* left = lesson->lessonWindow().canvasView();
    QLCanvasView* right = lesson->lessonWindow().canvasViewRight();
    ASSERT_TRUE(waitFor([&] { return left->isVisible() && right->isVisible(); }));
    // The cast brings both sides to the same pointer type, so this compares the identity of the
    // state objects.
    EXPECT_EQ(lesson->stateMachine()->currentState(), static_cast<QLBaseState*>(lesson->stateMachine()->splitScreenState()));
    // QRect::right() is the last column inside the rectangle, so a strict comparison means that
    // the views do not share even one column.
    EXPECT_LT(left->geometry().right(), right->geometry().left());
    EXPECT_EQ(lesson->lessonWindow().canvasScrollView()->geometry(), lesson->lessonWindow().canvasScrollView()->parentWidget()->rect());
    // The main toolbar's polling draws the pair's badge.
    QLSplitScreenState& split = *lesson->stateMachine()->splitScreenState();
    EXPECT_TRUE(waitFor([&] { return !split.needsImageUpdate(); }));
    QLToolbarButton* next = lesson->lessonWindow().toolbarController()->mainToolbarController().nextPageButton();
    EXPECT_EQ(next->toolTip(), platform::localizedString(QStringLiteral("MAINTOOL_BAR_NEXT_PAGE")));
    saveScreenshot(lesson->documentWindow(), QStringLiteral("split-screen.png"));

    lesson->viewModes().viewEditMode();
    QLEditState& edit = *lesson->stateMachine()->editState();
    // Edit mode has its own badge flag, which must clear before the window goes on to full screen.
    EXPECT_TRUE(waitFor([&] { return !edit.needsImageUpdate(); }));
    lesson->viewModes().viewFullScreenMode();
    EXPECT_TRUE(lesson->viewModes().isInFullScreenMode());
    QWidget* window = lesson->documentWindow();
    const QRect screen = window->screen()->geometry();
    // The window system applies the new size in its own time, so the size is polled.
    EXPECT_TRUE(waitFor([&] { return window->geometry().size() == screen.size(); }));
    EXPECT_TRUE(left->isVisible());
    // isHidden() asks about the view itself, while isVisible() would also be false if merely a
    // parent were hidden.
    EXPECT_TRUE(right->isHidden());
    saveScreenshot(window, QStringLiteral("full-screen.png"));

    // The same call leaves full screen when the mode is already on.
    lesson->viewModes().viewFullScreenMode();
    EXPECT_FALSE(lesson->viewModes().isInFullScreenMode());
}

}  // namespace
