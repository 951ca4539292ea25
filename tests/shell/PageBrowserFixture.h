/*
 * Builds lessons of a chosen page count and gives short ways to their story board grid, their side
 * panel and their pages. A test takes a lesson from lessonOf, switches its view mode, acts through
 * the grid or the side panel, and compares pagesOf or idsOf from before and after. Both lists
 * follow the renderer's canvas list, so a comparison checks order as well as content.
 */
#pragma once

#include "ViewModeFixture.h"

#include "factory/QLPageFactory.h"
#include "platform/UndoManager.h"
#include "shell/QLSidePanelController.h"
#include "shell/QLSidePanelState.h"
#include "shell/QLStoryBoardDataSource.h"
#include "shell/QLStoryBoardState.h"
#include "shell/QLStoryBoardViewController.h"
#include "support/AlertScript.h"

#include <QApplication>
#include <QClipboard>

namespace pagebrowsers {

inline const QString kYes = QStringLiteral("confirmYesButtonClicked:");
inline const QString kNo = QStringLiteral("confirmNoButtonClicked:");

// Lessons whose pages are small and quick, with the browsers of their two states.
class PageBrowserTest : public viewmodes::ViewModeTest {
protected:
    void SetUp() override
    {
        ViewModeTest::SetUp();
        // The clipboard belongs to the whole application, so a page copied by an earlier test
        // would otherwise still be there to paste.
        QApplication::clipboard()->clear();
    }

    QLUDocument* lessonOf(int pages)
    {
        QLUDocument* lesson = lessonWithPages(1);
        QLDocumentRenderer* renderer = lesson->canvasRenderer();
        // Appends at the end until the count is reached; a lesson that already has enough pages is
        // left alone.
        while (renderer->pageCount() < pages)
            renderer->insertPages({QLPageFactory::pageWithToolLayer(QSizeF(100, 75))}, {renderer->pageCount()});
        // Inserting pages may count as an edit. Clearing it here lets a test read isDocumentEdited
        // as the result of its own action.
        lesson->updateChangeCount(platform::Document::kChangeCleared);
        return lesson;
    }
    static QLStoryBoardState& storyBoardOf(const QLUDocument& lesson)
    {
        // A cast to a reference throws std::bad_cast for a state of another type, so the test
        // fails here and not on a null pointer later.
        return dynamic_cast<QLStoryBoardState&>(*lesson.stateMachine()->storyBoardState());
    }
    static QLStoryBoardViewController& gridOf(const QLUDocument& lesson)
    {
        return *storyBoardOf(lesson).storyBoardViewController();
    }
    static QLSidePanelState& sidePanelOf(const QLUDocument& lesson)
    {
        return dynamic_cast<QLSidePanelState&>(*lesson.stateMachine()->sidePanelState());
    }
    static QList<QLCanvasDrawing*> pagesOf(const QLUDocument& lesson)
    {
        QList<QLCanvasDrawing*> pages;
        // The bare pointers compare by identity, so a copy of a page is not equal to the page.
        // They own nothing.
        for (const QLCanvasPageRef& page : lesson.canvasRenderer()->canvasList())
            pages << page.get();
        return pages;
    }
    static QStringList idsOf(const QLUDocument& lesson)
    {
        QStringList ids;
        for (const QLCanvasPageRef& page : lesson.canvasRenderer()->canvasList())
            ids << page->pageID();
        return ids;
    }
};

}  // namespace pagebrowsers
