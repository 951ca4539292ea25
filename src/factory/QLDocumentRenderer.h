#pragma once

#include <QImage>
#include <QList>
#include <QString>

#include <memory>

class QLCanvasDrawing;

namespace platform {
class UndoManager;
}

using QLCanvasPageRef = std::shared_ptr<QLCanvasDrawing>;

// The pasteboard type of a whole page: a keyed archive of the page.
inline const QString kQLCanvasPagePasteboardType = QStringLiteral("QLCanvasPagePasteboardType");
// The active page changed; the sender is the renderer.
inline const QString kQLActiveLayerChanged = QStringLiteral("ActiveLayerChanged");

// The open lesson as the editor sees it: its pages in order, the active page, and two
// stacks that keep removed pages alive so that page operations undo to the very same page
// objects. An index outside the list makes an operation do nothing or answer false.
class QLDocumentRenderer {
public:
    QLDocumentRenderer() = default;
    // Disconnects every page it holds from its undo manager.
    ~QLDocumentRenderer();
    QLDocumentRenderer(const QLDocumentRenderer&) = delete;
    QLDocumentRenderer& operator=(const QLDocumentRenderer&) = delete;

    const QList<QLCanvasPageRef>& canvasList() const { return mCanvasList; }
    // Null until a page is activated.
    QLCanvasPageRef activeCanvasPage() const { return mActiveCanvasPage; }
    qsizetype pageCount() const { return mCanvasList.size(); }
    // Null outside the list.
    QLCanvasPageRef pageAtIndex(qsizetype index) const;
    // -1 when the page is not in the list.
    qsizetype indexOfPage(const QLCanvasDrawing* page) const;
    // -1 with no active page, or while the active page is not in the list.
    qsizetype indexOfActivePage() const;
    // Null outside the list.
    QString pageIDAtIndex(qsizetype index) const;
    // Null outside the list.
    QImage thumbnailImageForPageAtIndex(qsizetype index) const;
    // The first page with the Id; null when none.
    QLCanvasPageRef pageWithID(const QString& pageID) const;

    // Navigation from the active page; none of it changes the active page. While the
    // active page is not in the list there is no next or previous page and both give null.
    bool canShowNextPage() const;
    bool canShowPreviousPage() const;
    // The active page itself when it is the last.
    QLCanvasPageRef nextPage() const;
    // The active page itself when it is the first.
    QLCanvasPageRef previousPage() const;

    // Whether the general pasteboard offers a page.
    bool shouldEnablePastePage() const;

    // Re-activating the active page posts nothing; otherwise the old page resigns, the new
    // one becomes active and kQLActiveLayerChanged is posted.
    void setActiveCanvasPage(const QLCanvasPageRef& page);
    // Appends the page and activates it.
    void addCanvasPage(const QLCanvasPageRef& page);
    // Inserts pages[i] at indexes[i] in turn (ascending indexes, as in the final list);
    // nothing unless there is one index per page, each at most the count at its turn.
    void insertPages(const QList<QLCanvasPageRef>& pages, const QList<qsizetype>& indexes);
    // `to` counts after the removal.
    void movePageAtIndex(qsizetype from, qsizetype to);
    // A new page from the page factory in the current document's settings, activated;
    // nothing without a current document.
    void insertPageAtIndex(qsizetype index);
    // Onto the deleted stack; the active page stays as it was.
    void deletePageAtIndex(qsizetype index);
    // The top of the deleted stack back at the index, activated; nothing when it is empty.
    void insertDeletedPageAtIndex(qsizetype index);
    // Puts the page on the general pasteboard, as the only type there.
    bool copyPageAtIndex(qsizetype index);
    // Onto the copied stack and the pasteboard; the active page stays as it was.
    bool cutPageAtIndex(qsizetype index);
    // Onto the copied stack, the pasteboard untouched.
    bool undoCutAtIndex(qsizetype index);
    // The pasteboard's page, with a new Id and undo manager, not activated. False when the
    // pasteboard holds no page that reads whole.
    bool pastePageAtIndex(qsizetype index);
    // The top of the copied stack back at the index with a new Id; false when it is empty.
    bool undoPasteAtIndex(qsizetype index);
    // Out of the list, onto no stack.
    void deleteCanvasPage(const QLCanvasDrawing* page);

    // A deep copy of the page through its keyed archive: no undo manager, no document.
    static QLCanvasPageRef archivedCopyOfPage(const QLCanvasDrawing& page);
    // What every page is given: an undo manager of 32 levels.
    static std::shared_ptr<platform::UndoManager> newPageUndoManager();

private:
    bool isPageIndex(qsizetype index) const { return index >= 0 && index < mCanvasList.size(); }
    bool isInsertionIndex(qsizetype index) const { return index >= 0 && index <= mCanvasList.size(); }

    QList<QLCanvasPageRef> mCanvasList;
    QLCanvasPageRef mActiveCanvasPage;
    QList<QLCanvasPageRef> mDeletedPages;
    QList<QLCanvasPageRef> mCopiedPages;
};
