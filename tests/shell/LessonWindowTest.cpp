/*
 * Checks how a lesson window is tied to its lesson: its delegate, canvas views and toolbars right
 * after creation, the delayed call that closing must cancel, and the title and edited mark that
 * follow the lesson's path and change count.
 */
#include "LessonTestFixture.h"

#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLCanvasView.h"
#include "factory/QLDocumentRenderer.h"
#include "platform/Delayed.h"
#include "shell/QLUDocument.h"
#include "toolbars/QLToolbarController.h"
#include "uicontrols/QLMainWindow.h"

#include <gtest/gtest.h>

namespace {

class LessonWindow : public LessonTestFixture {};

TEST_F(LessonWindow, IsItsMainWindowsDelegateWithTheCanvasViewsAndToolbarsInIt)
{
    readSettings({});
    QLUDocument* lesson = QLUDocument::newDocument();
    QLLessonWindow& window = lesson->lessonWindow();
    EXPECT_EQ(window.mainWindowController()->delegate(), &window);
    EXPECT_EQ(lesson->documentWindow(), static_cast<QWidget*>(window.mainWindowController()->window()));
    ASSERT_NE(window.canvasView(), nullptr);
    ASSERT_NE(window.canvasViewRight(), nullptr);
    EXPECT_EQ(window.canvasView()->window(), lesson->documentWindow());
    EXPECT_EQ(window.activeCanvasView(), window.canvasView());
    EXPECT_EQ(window.inactiveCanvasView(), window.canvasViewRight());
    EXPECT_EQ(lesson->activeCanvasView(), window.activeCanvasView());
    ASSERT_NE(window.toolbarController(), nullptr);
    EXPECT_EQ(window.toolbarController()->document(), &lesson->toolbars());
    // Comparing pointers shows that the view draws the very page the renderer holds as active, not
    // a copy of it.
    EXPECT_EQ(window.canvasView()->drawing(), lesson->canvasRenderer()->activeCanvasPage().get());
}

TEST_F(LessonWindow, ClosingTheLessonCancelsTheProgressBarsHiding)
{
    readSettings({});
    QLUDocument* lesson = QLUDocument::openDocumentWithContentsOfFile(writeLesson(2));
    ASSERT_NE(lesson, nullptr);
    QLLessonWindow& window = lesson->lessonWindow();
    EXPECT_TRUE(window.isProgressBarShown());
    // A call must be pending before the close, or the empty list afterwards would prove nothing.
    EXPECT_FALSE(platform::pendingCalls(&window).empty());
    lesson->close();
    // After the close only the window's address is passed on, and no member is read through the
    // reference.
    EXPECT_TRUE(platform::pendingCalls(&window).empty());
}

TEST_F(LessonWindow, TheTitleNamesTheLessonWithTheEditedMark)
{
    readSettings({});
    QLUDocument* lesson = QLUDocument::newDocument();
    lesson->setFilePath(QStringLiteral("/lessons/Fractions.qlbk"));
    lesson->updateChangeCount(platform::Document::kChangeDone);
    QWidget* shown = lesson->documentWindow();
    EXPECT_EQ(shown->windowTitle(), QLLessonWindow::windowTitleFor(lesson->displayName()));
    // Qt shows [*] as the edited mark only while the window is modified, so the placeholder stays
    // in the title text and the flag is checked separately.
    EXPECT_TRUE(shown->windowTitle().startsWith(lesson->displayName() + QStringLiteral("[*]")));
    EXPECT_TRUE(shown->isWindowModified());
    EXPECT_EQ(shown->windowFilePath(), QStringLiteral("/lessons/Fractions.qlbk"));
}

}  // namespace
