/*
 * Shows two neighbouring pages side by side, one of them active. The renderer's active page and
 * the left view's active flag together tell which pair is shown. Paging and adding a page follow
 * one pattern: make a page active in the renderer, detach the pages from the views, then let
 * becomeActiveState choose the pair again and attach it. Changes also mark the page badge as
 * outdated, and createImage draws it from the page in the left view.
 */
#include "shell/QLSplitScreenState.h"

#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLCanvasView.h"
#include "canvas/QLContainerView.h"
#include "factory/QLDocumentRenderer.h"
#include "factory/QLPageFactory.h"
#include "platform/PreferredLanguage.h"
#include "platform/gui/Document.h"
#include "shell/QLUDocument.h"
#include "toolbars/QLToolTags.h"
#include "uicontrols/QLToolbarButton.h"

#include <QAbstractButton>
#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace {

// Shows the page in the view: a new page is attached, the page it had stays and is refitted.
void showPageInView(QLCanvasView* view, QLCanvasDrawing* page, QLUDocument& document)
{
    // The right view has no page in a one-page lesson.
    if (page == nullptr)
        return;
    if (view->drawing() != page) {
        view->setDrawing(page);
        page->setDocument(&document);
        page->attachView(view);
    } else {
        view->setScale(1.0);
        view->setFrameSize(page->drawingSize());
    }
}

}  // namespace

bool QLSplitScreenState::leftViewIsActive() const
{
    return document().lessonWindow().canvasView()->isPageActive();
}

int QLSplitScreenState::leftIndex() const
{
    const QLDocumentRenderer* renderer = document().canvasRenderer();
    const int active = renderer != nullptr ? int(renderer->indexOfActivePage()) : -1;
    // With index 3 active, the pair is 3 and 4 if the left view is active, and 2 and 3 if the
    // right one is. Without a renderer the result is negative.
    return leftViewIsActive() ? active : active - 1;
}

int QLSplitScreenState::rightIndex() const
{
    const QLDocumentRenderer* renderer = document().canvasRenderer();
    const int active = renderer != nullptr ? int(renderer->indexOfActivePage()) : -1;
    // Can point past the last page: in a one-page lesson with the left view active it is 1.
    return leftViewIsActive() ? active + 1 : active;
}

void QLSplitScreenState::becomeActiveState()
{
    QLUDocument& lesson = document();
    QLDocumentRenderer* renderer = lesson.canvasRenderer();
    const QLCanvasPageRef active = renderer != nullptr ? renderer->activeCanvasPage() : nullptr;
    if (active == nullptr)
        return;
    // The pages take the full width of the parent here; resignCurrentState makes room for the side
    // panel button again.
    if (QWidget* scroll = lesson.lessonWindow().canvasScrollView(); scroll != nullptr && scroll->parentWidget() != nullptr)
        scroll->setGeometry(scroll->parentWidget()->rect());
    takeActiveLayerOf(active.get());

    QLCanvasView* left = lesson.lessonWindow().canvasView();
    QLCanvasView* right = lesson.lessonWindow().canvasViewRight();
    left->setAutoUpdateFrame(true);
    left->setZoomToFitType(QLZoomView::kFitLeftHalf);
    right->setAutoUpdateFrame(true);
    right->setZoomToFitType(QLZoomView::kFitRightHalf);

    const qsizetype a = renderer->indexOfActivePage();
    const qsizetype n = renderer->pageCount();
    QLCanvasPageRef leftPage = active;
    QLCanvasPageRef rightPage;
    QLCanvasView* activeView = left;
    // Tested first, because a single page also satisfies a == n - 1 but has no previous page to
    // show. With five pages, active index 2 gives the pair 2 and 3 with the left view active,
    // while index 4 gives 3 and 4 with the right view active.
    if (n == 1) {
        // A one-page lesson shows its page on the left; the right view stays empty and hidden.
        right->setZoomToFitType(QLZoomView::kFitHidden);
    } else if (a == n - 1) {
        leftPage = renderer->previousPage();
        rightPage = active;
        activeView = right;
    } else {
        rightPage = renderer->nextPage();
    }
    QLCanvasView* inactiveView = activeView == left ? right : left;
    activeView->setIsPageActive(true);
    inactiveView->setIsPageActive(false);
    QLCanvasDrawing* activeViewPage = activeView == left ? leftPage.get() : rightPage.get();
    renderer->setActiveCanvasPage(renderer->pageAtIndex(renderer->indexOfPage(activeViewPage)));
    takeToolOfPage(*activeViewPage);

    // Both views release outdated pages before either takes a new one, since a page can change
    // sides: going from pair 2, 3 to pair 3, 4 moves page 3 from right to left.
    for (auto [view, page] : {std::pair{left, leftPage.get()}, std::pair{right, rightPage.get()}})
        if (view->drawing() != page)
            view->detachDrawing();
    showPageInView(left, leftPage.get(), lesson);
    showPageInView(right, rightPage.get(), lesson);
    announceToolOfPage(*activeViewPage);
    left->zoomFitInWindow(true);
    right->zoomFitInWindow(true);
    setNeedsImageUpdate(true);
}

void QLSplitScreenState::resignCurrentState()
{
    QLUDocument& lesson = document();
    // Only the inactive view is emptied; the active one keeps its page for whatever state comes
    // next.
    if (QLCanvasView* inactive = lesson.lessonWindow().inactiveCanvasView()) {
        inactive->detachDrawing();
        if (QLContainerView* container = inactive->containerViewWidget())
            container->deleteAllElements();
    }
    QWidget* scroll = lesson.lessonWindow().canvasScrollView();
    QWidget* button = lesson.lessonWindow().sidePanelButton();
    if (scroll != nullptr && button != nullptr && scroll->parentWidget() != nullptr)
        scroll->setGeometry(frameBesideButton(scroll->parentWidget()->rect(), button->geometry(),
                                              platform::isArabicPreferredLanguage()));
}

// The button's vertical position plays no part. With bounds 1000 wide and a button 30 wide at x =
// 0, the frame starts at 30 and is 970 wide; right to left, with the button at x = 970, it runs
// from 0 to 970. The bounds are expected to start at x = 0.
QRect QLSplitScreenState::frameBesideButton(const QRect& bounds, const QRect& buttonFrame, bool rightToLeft)
{
    if (rightToLeft)
        return QRect(0, bounds.y(), buttonFrame.x(), bounds.height());
    const int x = buttonFrame.x() + buttonFrame.width();
    return QRect(x, bounds.y(), bounds.width() - x, bounds.height());
}

// Changes only which side is active. The pair stays the same, so nothing is detached or fitted
// again, but both views are repainted.
void QLSplitScreenState::switchToActiveCanvasPage(QLCanvasView* view)
{
    QLUDocument& lesson = document();
    QLDocumentRenderer* renderer = lesson.canvasRenderer();
    QLCanvasDrawing* page = view != nullptr ? view->drawing() : nullptr;
    if (renderer == nullptr || page == nullptr)
        return;
    renderer->setActiveCanvasPage(renderer->pageAtIndex(renderer->indexOfPage(page)));
    takeToolOfPage(*page);
    const QLLessonWindow& window = lesson.lessonWindow();
    QLCanvasView* other = view == window.canvasView() ? window.canvasViewRight() : window.canvasView();
    other->setIsPageActive(false);
    view->setNeedsDisplay(true);
    other->setNeedsDisplay(true);
    announceToolOfPage(*page);
}

bool QLSplitScreenState::nextAddsPage() const
{
    const QLDocumentRenderer* renderer = document().canvasRenderer();
    // With five pages, the pair 3, 4 gives 5 >= 5 and is true; the pair 2, 3 gives 4 >= 5 and is
    // false.
    return renderer != nullptr && rightIndex() + 1 >= renderer->pageCount();
}

void QLSplitScreenState::showPreviousPage(QAbstractButton*)
{
    resignFromTextShape();
    deselectElements();
    setNeedsImageUpdate(true);
    const int left = leftIndex();
    QLDocumentRenderer* renderer = document().canvasRenderer();
    // At the first pair there is nothing to go back to, though the selection has already been
    // dropped.
    if (left <= 0 || renderer == nullptr)
        return;
    // From the pair 2, 3 page 1 becomes active, and the rebuild shows 1 and 2 with the left view
    // active.
    const QLCanvasPageRef page = renderer->pageAtIndex(left - 1);
    renderer->setActiveCanvasPage(page);
    takeToolOfPage(*page);
    document().lessonWindow().detachPages();
    becomeActiveState();
}

void QLSplitScreenState::showNextPage(QAbstractButton*)
{
    deselectElements();
    resignFromTextShape();
    setNeedsImageUpdate(true);
    QLDocumentRenderer* renderer = document().canvasRenderer();
    if (renderer == nullptr)
        return;
    // Moves on by one page whichever side is active. From the pair 2, 3 of five, page 3 is made
    // active, or already is, and the rebuild shows 3 and 4. At the last pair the pages stay and
    // the right view becomes active.
    if (leftViewIsActive()) {
        if (const QLCanvasPageRef right = renderer->pageAtIndex(rightIndex())) {
            renderer->setActiveCanvasPage(right);
            takeToolOfPage(*right);
        }
    }
    document().lessonWindow().detachPages();
    becomeActiveState();
}

void QLSplitScreenState::createAndShowNewPage(QAbstractButton*)
{
    if (refusesNewPage())
        return;
    resignFromTextShape();
    deselectElements();
    setNeedsImageUpdate(true);
    QLDocumentRenderer* renderer = document().canvasRenderer();
    // Looked up before the new page is added, while the indices still describe the pair on screen.
    const QLCanvasPageRef right = renderer->pageAtIndex(rightIndex());
    const QLCanvasPageRef page = QLPageFactory::newPage();
    if (page == nullptr || right == nullptr)
        return;
    renderer->addCanvasPage(page);
    // Making the old right page active lets the rebuild put it on the left, with the page that now
    // follows it on the right.
    renderer->setActiveCanvasPage(right);
    document().setActiveTool(right->activeTool());
    document().toolState().isDrawingState = false;
    document().updateChangeCount(platform::Document::kChangeDone);
    document().lessonWindow().detachPages();
    becomeActiveState();
}

// Longer texts get smaller type so that they fit the badge: "1/2" gets 14, "9/10" gets 13, "10/11"
// gets 10 and "99/100" gets 7.
int QLSplitScreenState::badgePointSize(int length)
{
    switch (length) {
    case 3:
        return 14;
    case 4:
        return 13;
    case 5:
        return 10;
    default:
        return 7;
    }
}

QImage QLSplitScreenState::createImage()
{
    // Cleared before the checks, so the request counts as handled even when an empty image is
    // returned.
    setNeedsImageUpdate(false);
    const QLDocumentRenderer* renderer = document().canvasRenderer();
    const QLCanvasDrawing* page = document().lessonWindow().canvasView()->drawing();
    if (page == nullptr || renderer == nullptr)
        return QImage();
    // Taken from the page in the left view, not the active one, so the badge is the same whichever
    // side is active. Index 3 gives "4/5".
    const int left = int(renderer->indexOfPage(page));
    const QString text = QStringLiteral("%1/%2").arg(left + 1).arg(left + 2);
    return badgeImage(text, badgePointSize(int(text.size())));
}
