/*
 * Shows one page at a time and moves between the pages of a lesson. Each move ends the selection
 * and the typing on the old page, makes another page active in the renderer and then calls
 * becomeActiveState, which puts that page into one canvas view and hides the other. The renderer
 * decides which page is active; the index and count kept here are copies, refreshed from it in
 * becomeActiveState. The tool belongs to the page and is copied to the lesson when the page is
 * shown.
 */
#include "shell/QLEditState.h"

#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLCanvasView.h"
#include "factory/QLDocumentRenderer.h"
#include "factory/QLPageFactory.h"
#include "platform/gui/Document.h"
#include "shell/QLUDocument.h"
#include "toolbars/QLToolTags.h"
#include "uicontrols/QLToolbarButton.h"

#include <QAbstractButton>
#include <QIcon>
#include <QImage>
#include <QPixmap>

void QLEditState::becomeActiveState()
{
    setNeedsImageUpdate(true);
    QLUDocument& lesson = document();
    QLDocumentRenderer* renderer = lesson.canvasRenderer();
    QLCanvasDrawing* page = activePage();
    if (renderer == nullptr || page == nullptr)
        return;
    mCurrentIndex = int(renderer->indexOfPage(page));
    mPageCount = int(renderer->pageCount());
    takeActiveLayerOf(page);

    const QLLessonWindow& window = lesson.lessonWindow();
    // The left view is used if it holds the active page, otherwise the right one; the remaining
    // view is emptied and hidden below.
    QLCanvasView* main = window.canvasView()->isPageActive() ? window.canvasView() : window.canvasViewRight();
    QLCanvasView* other = main == window.canvasView() ? window.canvasViewRight() : window.canvasView();
    // A view that shows another page has to let go of it before the new one is loaded. One that
    // already shows this page only goes back to scale 1 and the page's own size.
    if (main->drawing() != page) {
        main->detachDrawing();
        loadActivePageForView(main);
    } else {
        takeToolOfPage(*page);
        main->setScale(1.0);
        main->setFrameSize(page->drawingSize());
    }
    // Both branches have copied the page's tool to the lesson by now, so listeners that read the
    // lesson find the new tool.
    announceToolOfPage(*page);
    other->detachDrawing();
    main->setZoomToFitType(QLZoomView::kFitWhole);
    other->setZoomToFitType(QLZoomView::kFitHidden);
    for (QLCanvasView* view : {main, other}) {
        view->setAutoUpdateFrame(true);
        view->zoomFitInWindow(true);
    }
}

void QLEditState::loadActivePageForView(QLCanvasView* view)
{
    QLCanvasDrawing* page = activePage();
    if (page == nullptr)
        return;
    view->setDrawing(page);
    page->setDocument(&document());
    page->attachView(view);
    takeToolOfPage(*page);
}

bool QLEditState::hasPreviousPage() const
{
    const QLDocumentRenderer* renderer = document().canvasRenderer();
    return renderer != nullptr && renderer->canShowPreviousPage();
}

bool QLEditState::nextShowsAddPage() const
{
    const QLDocumentRenderer* renderer = document().canvasRenderer();
    return renderer != nullptr && !renderer->canShowNextPage();
}

void QLEditState::showNextPage(QAbstractButton*)
{
    moveToPage(true);
}

void QLEditState::showPreviousPage(QAbstractButton*)
{
    moveToPage(false);
}

void QLEditState::moveToPage(bool next)
{
    // Selection and typing belong to the page being left, so they end while it is still the active
    // one.
    deselectElements();
    resignFromTextShape();
    setNeedsImageUpdate(true);
    mCurrentIndex += next ? 1 : -1;
    QLDocumentRenderer* renderer = document().canvasRenderer();
    if (renderer == nullptr)
        return;
    const QLCanvasPageRef page = next ? renderer->nextPage() : renderer->previousPage();
    if (page == nullptr)
        return;
    renderer->setActiveCanvasPage(page);
    takeToolOfPage(*page);
    becomeActiveState();
}

void QLEditState::createAndShowNewPage(QAbstractButton*)
{
    if (refusesNewPage())
        return;
    resignFromTextShape();
    deselectElements();
    setNeedsImageUpdate(true);
    ++mCurrentIndex;
    ++mPageCount;
    const QLCanvasPageRef page = QLPageFactory::newPage();
    if (page == nullptr)
        return;
    QLDocumentRenderer* renderer = document().canvasRenderer();
    renderer->addCanvasPage(page);
    // The select tool is set on the page as well as on the lesson, because becomeActiveState
    // copies the page's tool over the lesson's.
    page->setActiveTool(quint32(kSelectToolTag));
    page->setIsDrawingState(false);
    document().setActiveTool(quint32(kSelectToolTag));
    document().toolState().isDrawingState = false;
    document().updateChangeCount(platform::Document::kChangeDone);
    becomeActiveState();
}

void QLEditState::switchToPage(const QString& pageID)
{
    const QLDocumentRenderer* renderer = document().canvasRenderer();
    showPage(renderer != nullptr ? renderer->pageWithID(pageID) : nullptr);
}

bool QLEditState::showPageForKey(int key)
{
    const QLDocumentRenderer* renderer = document().canvasRenderer();
    if (renderer == nullptr || renderer->pageCount() == 0)
        return false;
    switch (key) {
    case Qt::Key_PageDown:
        if (renderer->canShowNextPage())
            showNextPage(nullptr);
        // The key counts as handled even on the last page, where nothing moves.
        return true;
    case Qt::Key_PageUp:
        if (renderer->canShowPreviousPage())
            showPreviousPage(nullptr);
        return true;
    case Qt::Key_Home:
    case Qt::Key_End: {
        // With 5 pages End gives index 4. Nothing happens if that page is already active, so its
        // selection is kept.
        const qsizetype index = key == Qt::Key_Home ? 0 : renderer->pageCount() - 1;
        if (index != renderer->indexOfActivePage())
            showPage(renderer->pageAtIndex(index));
        return true;
    }
    default:
        return false;
    }
}

void QLEditState::showPage(const QLCanvasPageRef& page)
{
    deselectElements();
    resignFromTextShape();
    setNeedsImageUpdate(true);
    QLDocumentRenderer* renderer = document().canvasRenderer();
    // Without a page to show, the selection and typing have ended but the active page stays.
    if (renderer == nullptr || page == nullptr)
        return;
    renderer->setActiveCanvasPage(page);
    mCurrentIndex = int(renderer->indexOfPage(page.get()));
    takeToolOfPage(*page);
    becomeActiveState();
}

QImage QLEditState::createImage()
{
    // Clearing the flag keeps validatePageControl from drawing the badge again until a page change
    // sets it. The index counts from 0, so index 4 is drawn as "5" in 16 points and index 120 as
    // "121" in 12.
    setNeedsImageUpdate(false);
    return badgeImage(QString::number(mCurrentIndex + 1), mCurrentIndex < 100 ? 16 : 12);
}
