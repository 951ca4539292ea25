/*
 * Checks how a QLDocumentRenderer keeps its list of pages through activation, navigation, copy and
 * paste, cut, delete, insert and move, and what it refuses. The fixture fills one renderer with
 * three known pages, makes the first active and counts the active-layer notifications the renderer
 * posts. Tests then drive the renderer by index and compare shared pointers, which tells a page
 * that came back from a page that was copied. Copy and paste go through the general pasteboard,
 * which outlives a single test, so tests that depend on its content set it first. Cut and delete
 * are undone by different calls, with different effects on the page's ID.
 */
#include "factory/QLDocumentRenderer.h"

#include "FakeFactoryDocument.h"
#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLElementDrawingToolLayer.h"
#include "drawables/QLDrawableShape.h"
#include "platform/KeyedArchiver.h"
#include "platform/NotificationCenter.h"
#include "platform/UndoManager.h"
#include "platform/gui/Pasteboard.h"

#include <gtest/gtest.h>

namespace {

// Builds a page complete enough to be archived, pasted and undone. The layer is made active by
// hand because tests reach it through activeLayer() and activeLayerOfClass(). The undo manager has
// to be there from the start, or the lifetime test's check for null would prove nothing.
QLCanvasPageRef makePage(const QString& id)
{
    QLCanvasPageRef page = QLCanvasDrawing::create(QSizeF(1024, 768));
    page->setMargins(5, 5, 5, 5);
    auto layer = page->addNewLayer<QLElementDrawingToolLayer>();
    page->setActiveLayer(layer.get());
    page->setPageID(id);
    page->setUndoManager(QLDocumentRenderer::newPageUndoManager());
    return page;
}

struct Renderer : ::testing::Test {
    QLDocumentRenderer renderer;
    QLCanvasPageRef first = makePage("first");
    QLCanvasPageRef second = makePage("second");
    QLCanvasPageRef third = makePage("third");
    int activations = 0;
    // Listens only to notifications sent by this renderer. Members are destroyed in reverse order,
    // so the token goes before the counter and the renderer that its callback and sender filter
    // refer to.
    platform::ObserverToken observer = platform::NotificationCenter::defaultCenter().addObserver(
        kQLActiveLayerChanged, &renderer, [this](const platform::Notification&) { ++activations; });

    void SetUp() override
    {
        for (const auto& page : {first, second, third})
            renderer.addCanvasPage(page);
        renderer.setActiveCanvasPage(first);
        // Setup itself activates a page, so the count restarts here and each test sees only its
        // own activations.
        activations = 0;
    }
};

TEST_F(Renderer, ReactivatingTheActivePagePostsNothing)
{
    renderer.setActiveCanvasPage(first);
    EXPECT_EQ(activations, 0);
    renderer.setActiveCanvasPage(second);
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(renderer.activeCanvasPage(), second);
    EXPECT_EQ(renderer.indexOfActivePage(), 1);
}

TEST_F(Renderer, QueriesOutsideTheListGiveNothing)
{
    // With three pages the valid indexes are 0 to 2, so -1 and 3 are the nearest misses on either
    // side. They give a null value instead of failing.
    EXPECT_TRUE(renderer.pageIDAtIndex(-1).isNull());
    EXPECT_TRUE(renderer.pageIDAtIndex(3).isNull());
    EXPECT_EQ(renderer.pageIDAtIndex(2), "third");
    EXPECT_EQ(renderer.pageAtIndex(3), nullptr);
    EXPECT_TRUE(renderer.thumbnailImageForPageAtIndex(-1).isNull());
    EXPECT_EQ(renderer.pageWithID("second"), second);
    EXPECT_EQ(renderer.pageWithID("none"), nullptr);
    // A renderer without pages has no active page, which shows as index -1 and a null neighbour.
    EXPECT_EQ(QLDocumentRenderer().indexOfActivePage(), -1);
    EXPECT_EQ(QLDocumentRenderer().nextPage(), nullptr);
}

TEST_F(Renderer, NavigationStopsAtTheEnds)
{
    // At an end of the list the neighbour is the active page itself, not null. Callers that need
    // to know whether there is somewhere to go must ask canShowPreviousPage() or
    // canShowNextPage().
    EXPECT_EQ(renderer.previousPage(), first);
    EXPECT_FALSE(renderer.canShowPreviousPage());
    EXPECT_EQ(renderer.nextPage(), second);
    renderer.setActiveCanvasPage(third);
    EXPECT_EQ(renderer.nextPage(), third);
    EXPECT_FALSE(renderer.canShowNextPage());
    EXPECT_TRUE(renderer.canShowPreviousPage());
    EXPECT_EQ(renderer.previousPage(), second);
}

TEST_F(Renderer, WithTheActivePageRemovedThereIsNoNeighbour)
{
    renderer.setActiveCanvasPage(second);
    // Deleting the active page takes it out of the list but leaves it active. Its index is then
    // -1, and the neighbours are null instead of the page itself, unlike at the ends of the list.
    renderer.deletePageAtIndex(1);
    EXPECT_EQ(renderer.activeCanvasPage(), second);
    EXPECT_EQ(renderer.indexOfActivePage(), -1);
    EXPECT_FALSE(renderer.canShowNextPage());
    EXPECT_FALSE(renderer.canShowPreviousPage());
    EXPECT_EQ(renderer.nextPage(), nullptr);
    EXPECT_EQ(renderer.previousPage(), nullptr);
}

TEST_F(Renderer, CopyingAPageReplacesThePasteboard)
{
    platform::Pasteboard& board = platform::Pasteboard::general();
    // Puts a string on the board first, so that the check below shows the copy dropping the
    // earlier type instead of adding to it.
    board.declareTypes({platform::kPasteboardTypeString});
    board.setData("words", platform::kPasteboardTypeString);
    ASSERT_TRUE(renderer.copyPageAtIndex(1));
    EXPECT_EQ(board.types(), QStringList{kQLCanvasPagePasteboardType});
    EXPECT_TRUE(renderer.shouldEnablePastePage());
}

TEST_F(Renderer, PastingAtTheCountWorksAndOneBeyondIsRefused)
{
    ASSERT_TRUE(renderer.copyPageAtIndex(1));
    // An index equal to the page count appends, so with three pages 3 is accepted and 4 is not.
    EXPECT_FALSE(renderer.pastePageAtIndex(4));
    EXPECT_FALSE(renderer.pastePageAtIndex(-1));
    ASSERT_TRUE(renderer.pastePageAtIndex(3));
    ASSERT_EQ(renderer.pageCount(), 4);
    const QLCanvasPageRef pasted = renderer.pageAtIndex(3);
    // The paste is a new object with a new ID, so two pages never answer to "second". 36
    // characters is the length of a UUID written with hyphens and without braces.
    EXPECT_NE(pasted, second);
    EXPECT_NE(pasted->pageID(), "second");
    EXPECT_EQ(pasted->pageID().size(), 36);
    EXPECT_EQ(pasted->drawingSize(), QSizeF(1024, 768));
    // What an archive can't carry over from the source has to be set up again: the page gets an
    // undo manager limited to 32 levels, and its layer must point to the new page, not to the
    // copied one.
    ASSERT_NE(pasted->undoManager(), nullptr);
    EXPECT_EQ(pasted->undoManager()->levelsOfUndo(), 32);
    ASSERT_NE(pasted->activeLayer(), nullptr);
    EXPECT_EQ(pasted->activeLayer()->drawing(), pasted.get());
    EXPECT_EQ(renderer.activeCanvasPage(), first);
}

TEST_F(Renderer, APastedPageKeepsItsObjects)
{
    auto shape = std::make_shared<QLDrawableShape>();
    shape->setElementType(15);
    shape->setSize(QSizeF(40, 30));
    second->activeLayerOfClass<QLElementOwnerLayer>()->addObject(shape);
    ASSERT_TRUE(renderer.copyPageAtIndex(1));
    // Pasting at 0 moves the source page to index 2, so index 0 below is the copy.
    ASSERT_TRUE(renderer.pastePageAtIndex(0));
    const auto* layer = renderer.pageAtIndex(0)->activeLayerOfClass<QLElementOwnerLayer>();
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(layer->countObjects(), 1);
    EXPECT_EQ(layer->objectAtIndex(0)->elementType(), 15);
}

TEST_F(Renderer, ABadPageArchivePastesNothing)
{
    // The three payloads fail at different stages: bytes that are no archive, no bytes at all, and
    // a well-formed archive whose root is a layer instead of a page.
    platform::Pasteboard& board = platform::Pasteboard::general();
    for (const QByteArray& data : {QByteArray("not an archive"), QByteArray(),
                                   platform::KeyedArchiver::archivedData(QLElementOwnerLayer::objectRegistry(),
                                                                         *first->activeLayer())}) {
        // The page type is declared each time, so the paste is refused for its data and not for a
        // missing type.
        board.declareTypes({kQLCanvasPagePasteboardType});
        board.setData(data, kQLCanvasPagePasteboardType);
        EXPECT_FALSE(renderer.pastePageAtIndex(0));
        EXPECT_EQ(renderer.pageCount(), 3);
    }
    board.declareTypes({platform::kPasteboardTypeString});
    EXPECT_FALSE(renderer.shouldEnablePastePage());
    EXPECT_FALSE(renderer.pastePageAtIndex(0));
}

TEST_F(Renderer, CutUndoRedoKeepsThePageWithANewIdAfterTheUndo)
{
    // The count runs 3, 2, 3, 2, 3. undoPasteAtIndex() puts the last cut page back and
    // undoCutAtIndex() takes it out again. The object stays the same throughout, but coming back
    // gives it a new ID.
    ASSERT_TRUE(renderer.cutPageAtIndex(1));
    EXPECT_EQ(renderer.pageCount(), 2);
    EXPECT_EQ(renderer.activeCanvasPage(), first);
    ASSERT_TRUE(renderer.undoPasteAtIndex(1));
    EXPECT_EQ(renderer.pageAtIndex(1), second);
    const QString idAfterUndo = second->pageID();
    EXPECT_NE(idAfterUndo, "second");
    ASSERT_TRUE(renderer.undoCutAtIndex(1));
    EXPECT_EQ(renderer.pageCount(), 2);
    EXPECT_EQ(renderer.pageWithID(idAfterUndo), nullptr);
    ASSERT_TRUE(renderer.undoPasteAtIndex(1));
    EXPECT_EQ(renderer.pageAtIndex(1), second);
}

TEST_F(Renderer, UndoingACutLeavesThePasteboard)
{
    // Replaces any page type left by an earlier copy. undoCutAtIndex() removes the page without
    // writing to the board, so pasting must still be disabled afterwards.
    platform::Pasteboard::general().declareTypes({platform::kPasteboardTypeString});
    ASSERT_TRUE(renderer.undoCutAtIndex(0));
    EXPECT_FALSE(renderer.shouldEnablePastePage());
}

TEST_F(Renderer, DeleteAndUndoGiveBackTheSamePageWithItsId)
{
    renderer.deletePageAtIndex(0);
    // Deleting does not change the active page, but restoring does: the returned page becomes
    // active although second was active just before. Unlike a cut page, it keeps its ID.
    EXPECT_EQ(renderer.activeCanvasPage(), first);
    renderer.setActiveCanvasPage(second);
    renderer.insertDeletedPageAtIndex(0);
    EXPECT_EQ(renderer.pageAtIndex(0), first);
    EXPECT_EQ(first->pageID(), "first");
    EXPECT_EQ(renderer.activeCanvasPage(), first);
}

TEST_F(Renderer, AnInsertedPageTakesTheDocumentsSettingsAndUndoesToItself)
{
    FakeFactoryDocument document;
    document.settings.setDocumentPageSize(QSizeF(768, 1024));
    document.settings.setDocumentPageOrientation(1);
    document.settings.setDocumentBackgroundColor(platform::Color(1, 1, 0, 1));
    CurrentFakeDocument current(document);
    // Index 4 is past the append position of a three-page list, so nothing is inserted even with a
    // current document.
    renderer.insertPageAtIndex(4);
    EXPECT_EQ(renderer.pageCount(), 3);
    // Without a current document there are no settings to build a page from, so even the valid
    // index 0 inserts nothing.
    QLFactoryDocument::setCurrentDocumentProvider({});
    renderer.insertPageAtIndex(0);
    EXPECT_EQ(renderer.pageCount(), 3);
    CurrentFakeDocument again(document);
    renderer.insertPageAtIndex(1);
    ASSERT_EQ(renderer.pageCount(), 4);
    const QLCanvasPageRef inserted = renderer.pageAtIndex(1);
    EXPECT_EQ(renderer.activeCanvasPage(), inserted);
    EXPECT_EQ(inserted->drawingSize(), QSizeF(768, 1024));
    EXPECT_EQ(inserted->pageOrientation(), 1);
    EXPECT_EQ(inserted->paperColour(), platform::Color(1, 1, 0, 1));
    EXPECT_EQ(inserted->document(), &document);
    const QString id = inserted->pageID();
    renderer.deletePageAtIndex(1);
    renderer.insertDeletedPageAtIndex(1);
    EXPECT_EQ(renderer.pageAtIndex(1), inserted);
    EXPECT_EQ(inserted->pageID(), id);
}

TEST_F(Renderer, EmptyStacksAndBadIndexesChangeNothing)
{
    renderer.insertDeletedPageAtIndex(0);
    EXPECT_FALSE(renderer.undoPasteAtIndex(0));
    renderer.deletePageAtIndex(3);
    renderer.deletePageAtIndex(-1);
    EXPECT_FALSE(renderer.cutPageAtIndex(3));
    EXPECT_FALSE(renderer.copyPageAtIndex(-1));
    EXPECT_FALSE(renderer.undoCutAtIndex(3));
    // The target counts in the list after the page is taken out, so 2 is the last valid one for
    // three pages.
    renderer.movePageAtIndex(0, 3);
    renderer.movePageAtIndex(-1, 0);
    renderer.insertPages({makePage("x")}, {5});
    // Two pages with one index don't match up, so neither is inserted, not even the first.
    renderer.insertPages({makePage("x"), makePage("y")}, {0});
    EXPECT_EQ(renderer.canvasList(), (QList<QLCanvasPageRef>{first, second, third}));
    renderer.deletePageAtIndex(0);
    // The deleted page waits on the stack, but index 4 lies beyond the two remaining pages, so it
    // is not put back.
    renderer.insertDeletedPageAtIndex(4);
    EXPECT_EQ(renderer.pageCount(), 2);
}

TEST_F(Renderer, MovingCountsAfterTheRemoval)
{
    // Taking out first leaves second and third, and index 2 then appends. Counted before the
    // removal, the page would land in front of third instead.
    renderer.movePageAtIndex(0, 2);
    EXPECT_EQ(renderer.canvasList(), (QList<QLCanvasPageRef>{second, third, first}));
}

TEST_F(Renderer, InsertedPagesLandAtTheirIndexes)
{
    const QLCanvasPageRef x = makePage("x"), y = makePage("y");
    // Pages go in one after the other, so each index counts those already inserted: x makes the
    // list four long, and only then is 4 a valid place for y.
    renderer.insertPages({x, y}, {0, 4});
    EXPECT_EQ(renderer.canvasList(), (QList<QLCanvasPageRef>{x, first, second, third, y}));
}

TEST_F(Renderer, DeletePageRemovesWithoutAStack)
{
    // Removing a page by pointer keeps nothing for undo, so the restore that follows finds an
    // empty stack.
    renderer.deleteCanvasPage(second.get());
    renderer.insertDeletedPageAtIndex(0);
    EXPECT_EQ(renderer.canvasList(), (QList<QLCanvasPageRef>{first, third}));
}

TEST(RendererLifetime, DestroyingTheRendererDisconnectsItsPagesFromUndo)
{
    const QLCanvasPageRef kept = makePage("kept"), deleted = makePage("deleted");
    {
        // The inner scope ends the renderer while the test still holds both pages. The deleted
        // page is no longer in the list, yet it must be disconnected too, since the renderer keeps
        // it for a restore.
        QLDocumentRenderer renderer;
        renderer.addCanvasPage(kept);
        renderer.addCanvasPage(deleted);
        renderer.deletePageAtIndex(1);
    }
    EXPECT_EQ(kept->undoManager(), nullptr);
    EXPECT_EQ(deleted->undoManager(), nullptr);
}

}  // namespace
