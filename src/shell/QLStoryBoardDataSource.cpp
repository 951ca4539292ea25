/*
 * Turns the page actions of the thumbnail browsers into calls on the document's page list and
 * reports whether they took effect. The page list is fetched anew when needed, so a null document
 * gives zero items or a refusal. Changes run in the order guard, change, mark edited, and an
 * operation that returns false leaves the document unmarked. While the undo manager replays a
 * step, cut, paste and add use the undo variants and removal skips its question.
 */
#include "shell/QLStoryBoardDataSource.h"

#include "canvas/QLCanvasDrawing.h"
#include "factory/QLDocumentRenderer.h"
#include "platform/LocalizedString.h"
#include "platform/UndoManager.h"
#include "platform/gui/Document.h"
#include "shell/QLFullScreenState.h"
#include "shell/QLPageThumbnailMaker.h"
#include "shell/QLSplitScreenState.h"
#include "shell/QLStateMachine.h"
#include "shell/QLUDocument.h"
#include "toolbars/QLConfirmAlertViewController.h"
#include "toolbars/QLModalDialog.h"

namespace {

QLDocumentRenderer* pagesOf(const QLUDocument* document)
{
    return document != nullptr ? document->canvasRenderer() : nullptr;
}

}  // namespace

int QLStoryBoardDataSource::numberOfMediaItems() const
{
    const QLDocumentRenderer* pages = pagesOf(mDocument);
    return pages != nullptr ? int(pages->pageCount()) : 0;
}

std::optional<QLStoryBoardItemProperties> QLStoryBoardDataSource::propertiesOfItemAtIndex(int index) const
{
    const QLDocumentRenderer* pages = pagesOf(mDocument);
    const QLCanvasPageRef page = pages != nullptr ? pages->pageAtIndex(index) : nullptr;
    if (page == nullptr)
        return std::nullopt;
    QLStoryBoardItemProperties properties;
    // A thumbnail still in its file is read when its cell is shown.
    if (!page->thumbNailWaitsInFile())
        properties.image = pages->thumbnailImageForPageAtIndex(index);
    // Covers both a thumbnail still in the file and one that came back null; the flag marks either
    // case.
    if (properties.image.isNull()) {
        properties.image = QLPageThumbnailMaker::placeholderForPage(*page);
        properties.isPlaceholder = true;
    }
    properties.mediaIdentifier = pages->pageIDAtIndex(index);
    properties.index = index;
    return properties;
}

void QLStoryBoardDataSource::requestThumbnailForItemAtIndex(int index) const
{
    const QLDocumentRenderer* pages = pagesOf(mDocument);
    const QLCanvasPageRef page = pages != nullptr ? pages->pageAtIndex(index) : nullptr;
    if (page != nullptr && (page->thumbNailWaitsInFile() || page->thumbNailImage().isNull()))
        QLPageThumbnailMaker::shared().requestThumbnail(page);
}

bool QLStoryBoardDataSource::shouldEnableCut() const
{
    return numberOfMediaItems() > 1;
}

bool QLStoryBoardDataSource::shouldEnablePaste() const
{
    const QLDocumentRenderer* pages = pagesOf(mDocument);
    return pages != nullptr && pages->shouldEnablePastePage();
}

void QLStoryBoardDataSource::selectItemAtIndex(int index)
{
    QLDocumentRenderer* pages = pagesOf(mDocument);
    if (const QLCanvasPageRef page = pages != nullptr ? pages->pageAtIndex(index) : nullptr)
        pages->setActiveCanvasPage(page);
}

void QLStoryBoardDataSource::itemDoubleClickedAtIndex(int index)
{
    if (mDocument == nullptr)
        return;
    // The page is made active before the switch, so the entered mode finds it as the active page.
    selectItemAtIndex(index);
    const QLStateMachine& machine = *mDocument->stateMachine();
    const QLBaseState* previous = machine.nextStateToSelect();
    // Split screen needs a pair, and pages may have been removed in the meantime: with 1 page left
    // the edit mode opens instead.
    if (previous != nullptr && previous == machine.splitScreenState()) {
        if (numberOfMediaItems() >= 2)
            mDocument->viewModes().viewSplitMode();
        else
            mDocument->viewModes().viewEditMode();
    } else if (previous != nullptr && previous == machine.fullScreenState()) {
        mDocument->viewModes().viewFullScreenMode();
    } else {
        mDocument->viewModes().viewEditMode();
    }
}

bool QLStoryBoardDataSource::pasteItemAtIndex(int index)
{
    QLDocumentRenderer* pages = pagesOf(mDocument);
    if (pages == nullptr || refusesAtPageLimit())
        return false;
    const bool pasted = isUndoMode() ? pages->undoPasteAtIndex(index) : pages->pastePageAtIndex(index);
    if (pasted)
        markEdited();
    return pasted;
}

bool QLStoryBoardDataSource::copyItemAtIndex(int index)
{
    QLDocumentRenderer* pages = pagesOf(mDocument);
    return pages != nullptr && pages->copyPageAtIndex(index);
}

bool QLStoryBoardDataSource::cutItemAtIndex(int index)
{
    QLDocumentRenderer* pages = pagesOf(mDocument);
    if (pages == nullptr)
        return false;
    const bool cut = isUndoMode() ? pages->undoCutAtIndex(index) : pages->cutPageAtIndex(index);
    if (cut)
        markEdited();
    return cut;
}

bool QLStoryBoardDataSource::removeItemAtIndex(int index)
{
    QLDocumentRenderer* pages = pagesOf(mDocument);
    if (pages == nullptr)
        return false;
    // A replayed undo or redo step must not stop for a question. Otherwise any answer but kYes
    // keeps the page.
    if (!isUndoMode()) {
        QLDeleteAlertViewController confirmation;
        confirmation.setDescription(platform::localizedString(QString::fromLatin1(kDeleteQuestionKey)));
        runModalDialog(confirmation, platform::localizedString(QString::fromLatin1(kDeleteTitleKey)));
        if (confirmation.getConfirmAlertResponse() != QLConfirmAlertViewController::kYes)
            return false;
    }
    // Tested after the dialog, so the index is measured against the pages that exist when the
    // deletion runs.
    if (index < 0 || index >= pages->pageCount())
        return false;
    pages->deletePageAtIndex(index);
    markEdited();
    return true;
}

bool QLStoryBoardDataSource::addItemAtIndex(int index)
{
    QLDocumentRenderer* pages = pagesOf(mDocument);
    // An index equal to the page count is valid and appends: with 3 pages, 0 to 3 are accepted.
    if (pages == nullptr || refusesAtPageLimit() || index < 0 || index > pages->pageCount())
        return false;
    const qsizetype before = pages->pageCount();
    if (isUndoMode())
        pages->insertDeletedPageAtIndex(index);
    else
        pages->insertPageAtIndex(index);
    // The outcome of the insert is read from the count: if it is unchanged, nothing was inserted
    // and the document must not be marked as edited.
    if (pages->pageCount() == before)
        return false;
    markEdited();
    return true;
}

bool QLStoryBoardDataSource::moveItemAtIndex(int from, int to)
{
    QLDocumentRenderer* pages = pagesOf(mDocument);
    const int count = numberOfMediaItems();
    // Unlike in addItemAtIndex, the count itself is out of range: with 3 pages, `to` runs from 0
    // to 2. A move onto itself is refused, so it does not clear the undo steps for nothing.
    if (pages == nullptr || from < 0 || from >= count || to < 0 || to >= count || from == to)
        return false;
    pages->movePageAtIndex(from, to);
    markEdited();
    mDocument->docUndoManager()->removeAllActions();
    return true;
}

// Read at the moment of the call: the same methods serve a click and a replayed step, and this
// tells them apart.
bool QLStoryBoardDataSource::isUndoMode() const
{
    const platform::UndoManager* undo = mDocument != nullptr ? mDocument->docUndoManager() : nullptr;
    return undo != nullptr && (undo->isUndoing() || undo->isRedoing());
}

// Shows the alert as a side effect, so call it only for an operation that would add a page. At 199
// pages one more is accepted, at 200 none.
bool QLStoryBoardDataSource::refusesAtPageLimit() const
{
    if (numberOfMediaItems() < kMaxPageCount)
        return false;
    showGeneralAlert(QString::fromLatin1(kPageLimitMessageKey));
    return true;
}

// Uses mDocument unchecked: the callers already hold a page list, which pagesOf gives only for a
// non-null document.
void QLStoryBoardDataSource::markEdited() const
{
    mDocument->updateChangeCount(platform::Document::kChangeDone);
}
