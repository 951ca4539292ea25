/*
 * Keeps the ordered pages of an open document, the active page, and two last-in, first-out stacks
 * that hold removed pages by shared pointer. Deleting pushes onto one stack and
 * insertDeletedPageAtIndex pops it; cutting pushes onto the other and undoPasteAtIndex pops that.
 * Removing a page leaves the active page as it is, so the active page may be absent from the list
 * until a caller activates another or puts it back. Pasting builds a new page from the
 * pasteboard's archive instead of reusing a held object.
 */
#include "factory/QLDocumentRenderer.h"

#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLElementOwnerLayer.h"
#include "drawables/QLDrawableElement.h"
#include "factory/QLPageFactory.h"
#include "model/QLUtility.h"
#include "platform/KeyedUnarchiver.h"
#include "platform/NotificationCenter.h"
#include "platform/UndoManager.h"
#include "platform/gui/Pasteboard.h"

#include <algorithm>

namespace {

QString newPageID()
{
    return QString::fromStdString(QLUtility::CreateNewUUID());
}

// takeLast must not be called on an empty list, so an empty stack answers null here.
QLCanvasPageRef popLast(QList<QLCanvasPageRef>& stack)
{
    return stack.isEmpty() ? nullptr : stack.takeLast();
}

}  // namespace

QLDocumentRenderer::~QLDocumentRenderer()
{
    // Pages are shared and may outlive the renderer, so pages on the two stacks are disconnected
    // as well as the listed ones.
    for (const auto* list : {&mCanvasList, &mDeletedPages, &mCopiedPages})
        for (const QLCanvasPageRef& page : *list)
            page->setUndoManager(nullptr);
}

QLCanvasPageRef QLDocumentRenderer::pageAtIndex(qsizetype index) const
{
    return isPageIndex(index) ? mCanvasList.at(index) : nullptr;
}

qsizetype QLDocumentRenderer::indexOfPage(const QLCanvasDrawing* page) const
{
    // Compares addresses, not page Ids, so a copy of a listed page is not found.
    const auto it = std::find_if(mCanvasList.cbegin(), mCanvasList.cend(),
                                 [page](const QLCanvasPageRef& held) { return held.get() == page; });
    return it == mCanvasList.cend() ? -1 : it - mCanvasList.cbegin();
}

qsizetype QLDocumentRenderer::indexOfActivePage() const
{
    return mActiveCanvasPage ? indexOfPage(mActiveCanvasPage.get()) : -1;
}

QString QLDocumentRenderer::pageIDAtIndex(qsizetype index) const
{
    return isPageIndex(index) ? mCanvasList.at(index)->pageID() : QString();
}

QImage QLDocumentRenderer::thumbnailImageForPageAtIndex(qsizetype index) const
{
    return isPageIndex(index) ? mCanvasList.at(index)->thumbNailImage() : QImage();
}

QLCanvasPageRef QLDocumentRenderer::pageWithID(const QString& pageID) const
{
    const auto it = std::find_if(mCanvasList.cbegin(), mCanvasList.cend(),
                                 [&pageID](const QLCanvasPageRef& page) { return page->pageID() == pageID; });
    return it == mCanvasList.cend() ? nullptr : *it;
}

bool QLDocumentRenderer::canShowNextPage() const
{
    const qsizetype active = indexOfActivePage();
    // The lower bound matters: with three pages and no listed active page, -1 < 2 alone would
    // promise a next page.
    return active >= 0 && active < mCanvasList.size() - 1;
}

bool QLDocumentRenderer::canShowPreviousPage() const
{
    return indexOfActivePage() > 0;
}

QLCanvasPageRef QLDocumentRenderer::nextPage() const
{
    const qsizetype active = indexOfActivePage();
    if (active < 0)
        return nullptr;
    // Callers can tell the end of the list (the active page comes back) from a missing active page
    // (null).
    return canShowNextPage() ? mCanvasList.at(active + 1) : mActiveCanvasPage;
}

QLCanvasPageRef QLDocumentRenderer::previousPage() const
{
    const qsizetype active = indexOfActivePage();
    if (active < 0)
        return nullptr;
    return active > 0 ? mCanvasList.at(active - 1) : mActiveCanvasPage;
}

bool QLDocumentRenderer::shouldEnablePastePage() const
{
    return platform::Pasteboard::general().availableTypeFromArray({kQLCanvasPagePasteboardType}) ==
           kQLCanvasPagePasteboardType;
}

// Null is accepted and leaves no page active; that change is posted too.
void QLDocumentRenderer::setActiveCanvasPage(const QLCanvasPageRef& page)
{
    if (page == mActiveCanvasPage)
        return;
    if (mActiveCanvasPage)
        mActiveCanvasPage->resignActiveDrawingLayer();
    mActiveCanvasPage = page;
    if (mActiveCanvasPage)
        mActiveCanvasPage->becomeActiveDrawingLayer();
    // Posted last, so an observer that asks for the active page already gets the new one.
    platform::NotificationCenter::defaultCenter().post(kQLActiveLayerChanged, this);
}

void QLDocumentRenderer::addCanvasPage(const QLCanvasPageRef& page)
{
    if (!page)
        return;
    mCanvasList.append(page);
    setActiveCanvasPage(page);
}

void QLDocumentRenderer::insertPages(const QList<QLCanvasPageRef>& pages, const QList<qsizetype>& indexes)
{
    if (pages.size() != indexes.size() || std::any_of(pages.cbegin(), pages.cend(), [](const auto& p) { return !p; }))
        return;
    // Every index is checked before the list is touched, so a bad one leaves the list unchanged.
    // With three pages, indexes 1 and 4 pass: the second may reach 3 + 1, since one page is in by
    // then. Strictly ascending order keeps a later insertion from shifting an earlier one.
    for (qsizetype i = 0; i < indexes.size(); ++i)
        if (indexes.at(i) < 0 || indexes.at(i) > mCanvasList.size() + i || (i > 0 && indexes.at(i) <= indexes.at(i - 1)))
            return;
    for (qsizetype i = 0; i < indexes.size(); ++i)
        mCanvasList.insert(indexes.at(i), pages.at(i));
}

void QLDocumentRenderer::movePageAtIndex(qsizetype from, qsizetype to)
{
    if (!isPageIndex(from) || to < 0 || to >= mCanvasList.size())
        return;
    // Moving 0 to 2 in A, B, C gives B, C, A.
    mCanvasList.move(from, to);
}

void QLDocumentRenderer::insertPageAtIndex(qsizetype index)
{
    if (!isInsertionIndex(index))
        return;
    const QLCanvasPageRef page = QLPageFactory::newPage();
    if (!page)
        return;
    mCanvasList.insert(index, page);
    setActiveCanvasPage(page);
}

void QLDocumentRenderer::deletePageAtIndex(qsizetype index)
{
    if (!isPageIndex(index))
        return;
    mDeletedPages.append(mCanvasList.takeAt(index));
}

void QLDocumentRenderer::insertDeletedPageAtIndex(qsizetype index)
{
    // Both checks come before the pop, since a page popped for a bad index would be lost from the
    // stack. Of pages deleted as A then B, B returns first.
    if (!isInsertionIndex(index) || mDeletedPages.isEmpty())
        return;
    const QLCanvasPageRef page = popLast(mDeletedPages);
    mCanvasList.insert(index, page);
    setActiveCanvasPage(page);
}

bool QLDocumentRenderer::copyPageAtIndex(qsizetype index)
{
    if (!isPageIndex(index))
        return false;
    platform::Pasteboard& pasteboard = platform::Pasteboard::general();
    pasteboard.declareTypes({kQLCanvasPagePasteboardType});
    return pasteboard.setData(mCanvasList.at(index)->drawingData(QLElementOwnerLayer::objectRegistry()),
                              kQLCanvasPagePasteboardType);
}

bool QLDocumentRenderer::cutPageAtIndex(qsizetype index)
{
    if (!isPageIndex(index))
        return false;
    mCopiedPages.append(mCanvasList.at(index));
    // Must run before the removal, because it finds the page by its index. Its answer is not
    // passed on: true here means that the page left the list.
    copyPageAtIndex(index);
    mCanvasList.removeAt(index);
    return true;
}

// Takes out the page at the index and pushes it where undoPasteAtIndex looks for it; the two calls
// reverse each other except for the page Id.
bool QLDocumentRenderer::undoCutAtIndex(qsizetype index)
{
    if (!isPageIndex(index))
        return false;
    mCopiedPages.append(mCanvasList.takeAt(index));
    return true;
}

bool QLDocumentRenderer::pastePageAtIndex(qsizetype index)
{
    if (!isInsertionIndex(index))
        return false;
    const platform::Pasteboard& pasteboard = platform::Pasteboard::general();
    if (pasteboard.availableTypeFromArray({kQLCanvasPagePasteboardType}) != kQLCanvasPagePasteboardType)
        return false;
    const QLCanvasPageRef page = QLCanvasDrawing::drawingWithData(
        pasteboard.dataForType(kQLCanvasPagePasteboardType), QLElementOwnerLayer::objectRegistry());
    // A page without an object layer is not one this program wrote.
    if (!page || page->activeLayer() == nullptr)
        return false;
    page->setUndoManager(newPageUndoManager());
    page->activeLayer()->setDrawing(page.get());
    page->setDrawingSize(page->drawingSize());
    // The page that was copied may still be in the list, and pageWithID stops at the first match,
    // so the pasted page needs an Id of its own.
    page->setPageID(newPageID());
    mCanvasList.insert(index, page);
    return true;
}

bool QLDocumentRenderer::undoPasteAtIndex(qsizetype index)
{
    if (!isInsertionIndex(index) || mCopiedPages.isEmpty())
        return false;
    const QLCanvasPageRef page = popLast(mCopiedPages);
    // The same page object returns, but a lookup by the Id it had before no longer finds it.
    page->setPageID(newPageID());
    mCanvasList.insert(index, page);
    return true;
}

// Drops just the list's reference, with no way back through the stacks. If the page is active,
// mActiveCanvasPage still keeps it alive.
void QLDocumentRenderer::deleteCanvasPage(const QLCanvasDrawing* page)
{
    const qsizetype index = indexOfPage(page);
    if (index >= 0)
        mCanvasList.removeAt(index);
}

QLCanvasPageRef QLDocumentRenderer::archivedCopyOfPage(const QLCanvasDrawing& page)
{
    // The copy's objects are known to no observer while it is built.
    const QLDrawableElement::SilentBuild silent;
    // The unarchiving runs inside this return expression, while the guard above is still in scope;
    // the guard ends after the result is made.
    return platform::KeyedUnarchiver::archivedCopy<QLCanvasDrawing>(QLElementOwnerLayer::objectRegistry(), page);
}

std::shared_ptr<platform::UndoManager> QLDocumentRenderer::newPageUndoManager()
{
    auto undoManager = std::make_shared<platform::UndoManager>();
    undoManager->setLevelsOfUndo(32);
    return undoManager;
}
