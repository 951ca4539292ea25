/*
 * Checks the selection a layer reports, when it posts a change, how selection changes join the
 * undo history, and what archiving, copying and ungrouping keep. The undo tests prepare the
 * shapes, close the event and clear the history, then make the change, close the event again and
 * undo. With the history cleared, canUndo() afterwards speaks only of the step being tested.
 */
#include "SelectionFixture.h"
#include "canvas/QLLayerRendering.h"
#include "canvas/QLLayerSelection.h"
#include "platform/KeyedArchiver.h"

#include <gtest/gtest.h>

namespace {

TEST(SelectionLayer, ANewToolLayerSelectsNothingAndDrawsHighlightsOnTop)
{
    SelectionFixture f;
    EXPECT_TRUE(f.layer->selection().empty());
    EXPECT_TRUE(f.layer->layerSelection().selectionChangesAreUndoable());
    EXPECT_TRUE(f.layer->rendering().drawsSelectionHighlightsOnTop());
    EXPECT_TRUE(f.layer->rendering().selectionVisible());
    EXPECT_TRUE(f.layer->automaticallyRevertsToSelectionTool());
    EXPECT_TRUE(f.layer->dragsAllObjectsInSelection());
    EXPECT_EQ(f.layer->rendering().dragExclusionRect(), f.page->interior());
}

TEST(SelectionLayer, ChangesPostOnceWithTheDocumentAsSender)
{
    SelectionFixture f;
    const auto a = f.addShape(QRectF(10, 10, 50, 50));
    const auto b = f.addShape(QRectF(100, 10, 50, 50));
    // Created after the shapes are added, so that only the selection changes below are counted.
    NotificationCount posts(kQLLayerSelectionDidChange, &f.document);
    f.layer->addToSelection(a);
    EXPECT_EQ(posts.count, 1);
    f.layer->addToSelection(a);
    EXPECT_EQ(posts.count, 1);
    EXPECT_TRUE(a->selected());
    EXPECT_TRUE(f.layer->replaceSelection(b));
    // Replacing takes one object out and puts another in, yet posts once.
    EXPECT_EQ(posts.count, 2);
    EXPECT_FALSE(a->selected());
    // The return value tells whether the selection changed. Setting the same object again gives
    // false and posts nothing.
    EXPECT_FALSE(f.layer->replaceSelection(b));
    // Removing an object that is not selected is accepted and changes nothing.
    f.layer->layerSelection().removeFromSelection(a);
    EXPECT_EQ(posts.count, 2);
    f.layer->layerSelection().removeFromSelection(b);
    EXPECT_EQ(posts.count, 3);
    EXPECT_TRUE(f.layer->selection().empty());
}

TEST(SelectionLayer, DeselectingNothingPostsNothingButRestoresTheFont)
{
    SelectionFixture f;
    f.document.fontName = QString();
    f.document.fontNameWhenEmptied = QStringLiteral("Helvetica");
    f.document.fontSize = -1;
    f.document.fontSizeWhenEmptied = 18;
    NotificationCount posts(kQLLayerSelectionDidChange, &f.document);
    // Nothing is selected, so there is no change to post, but the document still gets its font
    // back: the size goes from -1 to 18.
    f.layer->deselectAll();
    EXPECT_EQ(posts.count, 0);
    EXPECT_EQ(f.document.fontName, QStringLiteral("Helvetica"));
    EXPECT_EQ(f.document.fontSize, 18);
}

TEST(SelectionLayer, LockingPostsAndHidesTheSelection)
{
    SelectionFixture f;
    const auto a = f.addShape(QRectF(10, 10, 50, 50));
    f.layer->addToSelection(a);
    NotificationCount posts(kQLLayerSelectionDidChange, &f.document);
    f.layer->setLocked(true);
    EXPECT_EQ(posts.count, 1);
    EXPECT_TRUE(f.layer->selection().empty());
    EXPECT_EQ(f.layer->singleSelection(), nullptr);
    // The lock hides the selection without clearing it: the stored set still has its one object
    // while the public queries report none.
    EXPECT_EQ(f.layer->layerSelection().selections().size(), 1u);
    // While the layer is locked, adding to the selection posts nothing.
    f.layer->addToSelection(f.addShape(QRectF(0, 0, 5, 5)));
    EXPECT_EQ(posts.count, 1);
}

TEST(SelectionLayer, RecordChangeCommitIsOneNamedStep)
{
    SelectionFixture f;
    const auto a = f.addShape(QRectF(10, 10, 50, 50));
    const auto b = f.addShape(QRectF(100, 10, 50, 50));
    f.layer->replaceSelection(a);
    f.endEvent();
    f.undo->removeAllActions();
    // Must come before the change, since the recorded selection is the one undo returns to. The
    // commit then compares it with the selection at that time.
    f.layer->recordSelectionForUndo();
    f.layer->replaceSelection(b);
    f.layer->commitSelectionUndoWithActionName(QStringLiteral("Paste"));
    f.endEvent();
    EXPECT_EQ(f.undo->undoActionName(), QStringLiteral("Paste"));
    f.undo->undo();
    EXPECT_EQ(f.selected(), Objects{a});
    // One undo used up the history, so recording, replacing and committing made a single step.
    EXPECT_FALSE(f.undo->canUndo());
    f.undo->redo();
    EXPECT_EQ(f.selected(), Objects{b});
}

TEST(SelectionLayer, AnUnchangedCommitOnlyNames)
{
    SelectionFixture f;
    const auto a = f.addShape(QRectF(10, 10, 50, 50));
    f.layer->replaceSelection(a);
    f.endEvent();
    f.undo->removeAllActions();
    f.layer->recordSelectionForUndo();
    // Gives the event something to undo. The selection is the same at the commit, so the commit
    // adds only the name to this step.
    a->setStrokeWidth(7);
    f.layer->commitSelectionUndoWithActionName(QStringLiteral("Widen"));
    f.endEvent();
    EXPECT_EQ(f.undo->undoActionName(), QStringLiteral("Widen"));
    f.undo->undo();
    EXPECT_EQ(f.selected(), Objects{a});
    EXPECT_FALSE(f.undo->canUndo());
}

TEST(SelectionLayer, WithoutUndoableSelectionCommitsOnlyName)
{
    SelectionFixture f;
    const auto a = f.addShape(QRectF(10, 10, 50, 50));
    f.undo->removeAllActions();
    f.layer->layerSelection().setSelectionChangesAreUndoable(false);
    f.layer->recordSelectionForUndo();
    // Changes the selection from empty to one object. With undoable selection changes the undo
    // below would empty it again; here the object stays selected.
    f.layer->layerSelection().setSelection(QLSelectionSet{a});
    a->setStrokeWidth(7);
    f.layer->commitSelectionUndoWithActionName(QStringLiteral("Named"));
    f.endEvent();
    EXPECT_EQ(f.undo->undoActionName(), QStringLiteral("Named"));
    f.undo->undo();
    EXPECT_EQ(f.selected(), Objects{a});
    EXPECT_FALSE(f.undo->canUndo());
}

TEST(SelectionLayer, ArchivesAndCopiesItsFlags)
{
    SelectionFixture f;
    f.addShape(QRectF(10, 10, 50, 50));
    // This flag and the next are set against the defaults checked in the first test, so a value
    // lost on the way would show.
    f.layer->layerSelection().setSelectionChangesAreUndoable(false);
    f.layer->setAutomaticallyRevertsToSelectionTool(false);
    f.layer->setSelectionShouldHideDuringDrag(true);
    const QByteArray data = f.page->drawingData(canvasRegistry());
    const auto page = QLCanvasDrawing::drawingWithData(data, canvasRegistry());
    ASSERT_NE(page, nullptr);
    // The cast also checks that the layer is read back as its own class and not as a plain layer.
    const auto layer = std::dynamic_pointer_cast<QLElementDrawingToolLayer>(page->layerAtIndex(0));
    // An assertion, not an expectation, because the lines below use the pointer.
    ASSERT_NE(layer, nullptr);
    EXPECT_FALSE(layer->layerSelection().selectionChangesAreUndoable());
    EXPECT_TRUE(layer->rendering().drawsSelectionHighlightsOnTop());
    EXPECT_FALSE(layer->automaticallyRevertsToSelectionTool());
    EXPECT_TRUE(layer->selectionShouldHideDuringDrag());
    EXPECT_EQ(layer->countObjects(), 1);
    const auto copy = std::dynamic_pointer_cast<QLElementDrawingToolLayer>(f.layer->copy());
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->layerSelection().selectionChangesAreUndoable());
    EXPECT_FALSE(copy->automaticallyRevertsToSelectionTool());
    EXPECT_TRUE(copy->selection().empty());
}

TEST(SelectionLayer, UngroupingATemporaryGroupIsOneStepNamedUngroup)
{
    SelectionFixture f;
    const auto a = f.addShape(QRectF(10, 10, 50, 50));
    const auto b = f.addShape(QRectF(100, 10, 50, 50));
    const auto c = f.addShape(QRectF(200, 10, 50, 50));
    // Takes the two shapes out of the layer's list, leaving the middle one and the new group on
    // top.
    const auto group = f.layer->createAndAddTempGroupWithObjects({a, c});
    f.layer->replaceSelection(group);
    f.endEvent();
    f.undo->removeAllActions();
    ASSERT_TRUE(f.layer->perform(QStringLiteral("ungroupObjects:")));
    f.endEvent();
    // The members return to the places they had around the middle shape. Putting them back where
    // the group lay would give b, a, c.
    EXPECT_EQ(f.layer->objects(), (Objects{a, b, c}));
    EXPECT_EQ(f.undo->undoActionName(), QStringLiteral("Ungroup"));
    f.undo->undo();
    // Undo brings back the same group object, not a new one like it, and selects it again.
    EXPECT_EQ(f.layer->objects(), (Objects{b, group}));
    EXPECT_EQ(f.layer->singleSelection(), group);
}

}  // namespace
