/*
 * Checks that every new lesson window gets a toolbar controller of its own, with the main toolbar
 * along the bottom and the canvas filling the rest, and that a lesson's mode can be set and read
 * back.
 */
#include "canvas/QLCanvasHolderView.h"
#include "platform/gui/DocumentController.h"
#include "shell/QLUDocument.h"
#include "toolbars/QLGeneralSettingsManager.h"
#include "toolbars/QLMainToolbarController.h"
#include "toolbars/QLToolbarController.h"
#include "uicontrols/QLMainWindow.h"

#include <gtest/gtest.h>

namespace {

class LessonToolbars : public testing::Test {
protected:
    void SetUp() override { QLGeneralSettingsManager::sharedManager().reset(); }
    // The document controller is shared by the tests, so lessons left in it would carry over into
    // the next one.
    void TearDown() override { platform::DocumentController::sharedDocumentController().removeAllDocuments(); }
};

TEST_F(LessonToolbars, EachLessonWindowHasItsMainToolbarBesideTheCanvas)
{
    QLUDocument* first = QLUDocument::newDocument();
    QLUDocument* second = QLUDocument::newDocument();
    ASSERT_NE(first->lessonWindow().toolbarController(), nullptr);
    ASSERT_NE(second->lessonWindow().toolbarController(), nullptr);
    EXPECT_NE(first->lessonWindow().toolbarController(), second->lessonWindow().toolbarController());
    EXPECT_EQ(first->lessonWindow().toolbarController()->document(), &first->toolbars());

    QWidget* bar = first->lessonWindow().toolbarController()->mainToolbarController().view();
    QWidget* content = first->lessonWindow().toolbarController()->contentView();
    EXPECT_TRUE(first->documentWindow()->isAncestorOf(bar));
    // Qt counts y downwards, so this places the bar at the bottom edge. With content of 800 by 600
    // and a bar 50 high, the bar starts at y 550 and the canvas holder gets the 550 above it.
    EXPECT_EQ(bar->geometry(), QRect(0, content->height() - bar->height(), content->width(), bar->height()));
    EXPECT_EQ(first->lessonWindow().toolbarController()->canvasHolderView()->geometry(),
              QRect(0, 0, content->width(), content->height() - bar->height()));
    EXPECT_TRUE(first->lessonWindow().toolbarController()->mainToolbarController().statusTimer()->isActive());
}

TEST_F(LessonToolbars, TheModeAndTheToolbarIdentifierComeFromTheToolbars)
{
    QLUDocument* lesson = QLUDocument::newDocument();
    EXPECT_EQ(lesson->currentToolbarIdentifier(), 0);
    lesson->setCurrentDocumentMode(1);
    EXPECT_TRUE(lesson->currentDocumentMode() == 1);
    lesson->setCurrentDocumentMode(0);
    EXPECT_EQ(lesson->currentDocumentMode(), 0);
}

}  // namespace
