// A teacher's first minutes with text boxes: a box made with the text tool, then whatever
// comes next ends its editing; an empty box goes, a typed one stays, nothing else changes.

#include "drawables/QLTextShape.h"
#include "factory/QLDocumentRenderer.h"
#include "shell/QLApplicationDelegate.h"
#include "shell/QLApplicationMenu.h"
#include "shell/QLUDocument.h"
#include "support/AlertScript.h"
#include "support/AppHarness.h"
#include "support/LessonDriving.h"
#include "support/WaitFor.h"
#include "toolbars/QLTextToolbarController.h"
#include "toolbars/QLToolTags.h"
#include "toolbars/QLToolbarController.h"
#include "uicontrols/QLMainViewController.h"
#include "uicontrols/QLToolbarButton.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>
#include <QTest>

#include <functional>

namespace {

using testsupport::activeObjectLayer;
using testsupport::AppHarness;
using testsupport::viewPoint;

QLElementOwnerLayer* layerOfPage(const QLUDocument& lesson, int index)
{
    return lesson.canvasRenderer()->pageAtIndex(index)->activeLayerOfClass<QLElementOwnerLayer>();
}

// A failed assert leaves only this helper, not the test that called it; the failure is recorded
// and the caller carries on.
void clickToolbarButton(QLUDocument& lesson, int tag)
{
    QLToolbarButton* button = lesson.lessonWindow().toolbarController()->mainToolbarController().toolbarButtonWithTag(tag);
    ASSERT_NE(button, nullptr) << tag;
    QTest::mouseClick(button, Qt::LeftButton);
}

// Takes a point in page coordinates and converts it for the view, so callers need not know the
// zoom or scroll position.
void clickPage(QLUDocument& lesson, QPointF pagePoint)
{
    QLCanvasView* view = lesson.lessonWindow().canvasView();
    const QPoint point = viewPoint(*view, pagePoint);
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, point);
}

// The text strip opened from the main toolbar, and its text box tool pressed.
void chooseTextTool(QLUDocument& lesson)
{
    clickToolbarButton(lesson, kTextModeTag);
    QLToolbarButton* tool = lesson.lessonWindow().toolbarController()->textToolbarController()->toolbarButtonWithTag(kTextBoxTag);
    // When the tool's button is missing or hidden, the tool is chosen through the toolbars
    // directly. The assert below holds both ways to the same outcome.
    if (tool != nullptr && tool->isVisible())
        QTest::mouseClick(tool, Qt::LeftButton);
    else
        lesson.toolbars().didSelectTextTool(nullptr, kTextBoxTag);
    ASSERT_EQ(lesson.activeTool(), quint32(kTextBoxTag));
}

// A box counts as edited while it has an active editor. Null means that no text box on the active
// layer is being edited.
QLTextShape* editedBox(const QLUDocument& lesson)
{
    const QLElementDrawingLayer* layer = activeObjectLayer(lesson);
    for (const QLDrawableRef& object : layer->objects()) {
        auto* box = dynamic_cast<QLTextShape*>(object.get());
        if (box != nullptr && box->activeEditor() != nullptr)
            return box;
    }
    return nullptr;
}

// One thing a teacher might do while a box is still being edited, with the number of pages the
// lesson needs for it.
struct NextStep {
    const char* name;
    // Pages the lesson has before the box is made.
    int pages;
    std::function<void(QLUDocument&)> step;
    // The lesson closes: nothing is left to look at.
    bool closes = false;
};

// Built once and shared by both parameter runs, which works because the steps capture nothing and
// get their lesson as an argument. "next page" and "new page" press the same button; they differ
// only in starting with two pages or with one, where there is no next page to go to.
const std::vector<NextStep>& nextSteps()
{
    static const std::vector<NextStep> steps = {
        {"Select", 1, [](QLUDocument& lesson) { clickToolbarButton(lesson, kSelectToolTag); }},
        {"Play", 1, [](QLUDocument& lesson) { clickToolbarButton(lesson, kPlayModeTag); }},
        {"Escape", 1,
         [](QLUDocument& lesson) {
             QLTextShape* box = editedBox(lesson);
             ASSERT_NE(box, nullptr);
             QTest::keyClick(box->activeEditor(), Qt::Key_Escape);
         }},
        {"next page", 2, [](QLUDocument& lesson) { clickToolbarButton(lesson, kNextPageTag); }},
        {"new page", 1, [](QLUDocument& lesson) { clickToolbarButton(lesson, kNextPageTag); }},
        {"close", 1,
         [](QLUDocument& lesson) {
             auto* bar = qobject_cast<QMenuBar*>(lesson.lessonWindow().mainWindowController()->mainViewController()->menuBar());
             ASSERT_NE(bar, nullptr);
             QAction* close = QLApplicationMenu::actionForCommand(*bar, QStringLiteral("closeDocument:"));
             ASSERT_NE(close, nullptr);
             close->trigger();
         },
         true},
    };
    return steps;
}

// The parameter says whether text is typed into the box: false leaves it empty, true types a word
// and then starts a second box.
class TextBoxRoads : public testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        // Set before the launch, so that a modal window during startup is answered too.
        mApp.answerModalWindowsWith([this](QWidget* window) { mAlerts.answer(window); });
        ASSERT_TRUE(mApp.launchToFirstLesson());
    }

    // A fresh lesson with a square on its first page.
    QLUDocument* lessonWithSquare(int pages)
    {
        QLUDocument* lesson = QLUDocument::newDocument();
        // The square is drawn before pages are added, so the inserts cannot change which page it
        // lands on.
        testsupport::drawWith(*lesson, kSquareTag, {{100, 100}, {150, 140}, {220, 190}});
        while (lesson->pagesInDocument() < pages)
            lesson->canvasRenderer()->insertPageAtIndex(lesson->pagesInDocument());
        return lesson;
    }

    AppHarness mApp;
    // A closing lesson's save question is answered Don't Save.
    testsupport::AlertScript mAlerts{{}, false};
};

TEST_P(TextBoxRoads, WhatComesAfterTheBoxEndsItsEditingWithoutHarm)
{
    const bool typed = GetParam();
    for (const NextStep& next : nextSteps()) {
        SCOPED_TRACE(next.name);
        mAlerts.answerWith({"saveNoButtonClicked:"});
        QLUDocument* lesson = lessonWithSquare(next.pages);
        ASSERT_EQ(layerOfPage(*lesson, 0)->countObjects(), 1);
        // Keeps hold of the object itself, so the later check can tell the same square from a
        // lookalike.
        const auto square = layerOfPage(*lesson, 0)->objectAtIndex(0);
        chooseTextTool(*lesson);
        clickPage(*lesson, {400, 300});
        QLTextShape* box = editedBox(*lesson);
        ASSERT_NE(box, nullptr);
        if (typed) {
            // The typed run leaves the "Hello" box by clicking elsewhere on the page, so the next
            // step meets a new, empty box under edit, and one typed box that must survive.
            QTest::keyClicks(box->activeEditor(), QStringLiteral("Hello"));
            // Away from the box: a second, empty box starts there.
            clickPage(*lesson, {150, 500});
        }
        // Lessons from earlier rounds stay open unless their step closes them, so the close is
        // judged by the count falling by one, not by a fixed number.
        const int lessonsBefore = int(mApp.lessons().size());
        next.step(*lesson);
        QApplication::processEvents();
        if (next.closes) {
            ASSERT_TRUE(waitFor([&] { return int(mApp.lessons().size()) == lessonsBefore - 1; }));
            // The lesson has closed, so its pointer must not be used by the checks below.
            continue;
        }
        const QLElementOwnerLayer* first = layerOfPage(*lesson, 0);
        // The empty run leaves only the square, 1 object. The typed run leaves the square and
        // "Hello", 2 objects, the second box having gone.
        ASSERT_EQ(first->countObjects(), typed ? 2 : 1);
        EXPECT_EQ(first->objectAtIndex(0), square);
        if (typed) {
            const auto* kept = dynamic_cast<const QLTextShape*>(first->objectAtIndex(1).get());
            ASSERT_NE(kept, nullptr);
            EXPECT_EQ(kept->string(), QStringLiteral("Hello"));
        }
        // Starts at the second page, so it checks nothing in a one-page lesson. After the page
        // steps it shows that no stray box ended up on another page.
        for (int page = 1; page < lesson->pagesInDocument(); ++page)
            EXPECT_EQ(layerOfPage(*lesson, page)->countObjects(), 0);
    }
}

// Names the two runs Empty and Typed in the test list, in place of the default numbering.
INSTANTIATE_TEST_SUITE_P(EmptyAndTyped, TextBoxRoads, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Typed" : "Empty"; });

}  // namespace
