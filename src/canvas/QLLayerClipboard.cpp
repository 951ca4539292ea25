// The clipboard commands of a selection layer: copy, cut, paste, duplicate and delete, and
// the selection dragged out of the view.

#include "canvas/QLLayerClipboard.h"

#include "canvas/QLCanvasDocument.h"
#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLCanvasNotifications.h"
#include "canvas/QLDrawingView.h"
#include "canvas/QLElementDrawingLayer.h"
#include "canvas/QLLayerRendering.h"
#include "canvas/QLLayerSelection.h"
#include "canvas/QLSelectionLists.h"
#include "drawables/QLElementViewContainer.h"
#include "drawables/QLShapeGroup.h"
#include "platform/KeyedArchiver.h"
#include "platform/LocalizedString.h"
#include "platform/UndoManager.h"
#include "platform/gui/Beep.h"
#include "platform/gui/CursorStack.h"
#include "platform/gui/Pasteboard.h"

#include <QPainter>

namespace {

// Distance of a duplicate from its original.
constexpr double kDuplicateOffset = 20.0;

}  // namespace

// The three delete commands share one path, so a forward or backward delete removes the whole
// selection. Each handler captures this object by pointer, so the object has to live as long as
// the layer can still perform the commands.
void QLLayerClipboard::addCommands()
{
    mLayer.addSenderlessCommand("copy:", [this] { copySelection(); });
    mLayer.addSenderlessCommand("cut:", [this] { cutSelection(); });
    mLayer.addSenderlessCommand("paste:", [this] { pasteSelection(); });
    mLayer.addSenderlessCommand("duplicate:", [this] { duplicate(); });
    mLayer.addSenderlessCommand("delete:", [this] { deleteSelection(); });
    mLayer.addSenderlessCommand("deleteForward:", [this] { deleteSelection(); });
    mLayer.addSenderlessCommand("deleteBackward:", [this] { deleteSelection(); });
}

// The pasteboard receives an archive of copies, so later changes to the selected objects do not
// reach it. The roots are bare pointers into the list of copies, which therefore has to stay alive
// until the archive has been made.
void QLLayerClipboard::copySelectionToPasteboard(platform::Pasteboard& pasteboard)
{
    const QList<QLDrawableRef> copies = mLayer.selectionLists().selectedObjectsPreservingStackingOrder(true);
    QList<const platform::Archivable*> roots;
    for (const QLDrawableRef& object : copies)
        roots.append(object.get());
    pasteboard.declareTypes({kQLDrawableObjectPasteboardType});
    pasteboard.setData(platform::KeyedArchiver::archivedData(mLayer.objectRegistry(), roots), kQLDrawableObjectPasteboardType);
}

void QLLayerClipboard::beginDragOfSelectedObjectsWithEvent(const platform::MouseEvent& event, QLDrawingView* view)
{
    QImage image = mLayer.rendering().selectedObjectsImage();
    // A null image cannot be painted on, so this test has to come before the painter is opened.
    if (view == nullptr || image.isNull())
        return;
    {
        // Half transparent.
        QPainter painter(&image);
        // This mode keeps the picture's own pixels and scales their alpha by that of the fill.
        // With 128 of 255 an opaque pixel ends at about 128, and a fully transparent one stays
        // transparent, so no grey box appears around the shapes.
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter.fillRect(image.rect(), QColor(0, 0, 0, 128));
    }
    // The drag fills a pasteboard of its own, so what the user last copied to the general one
    // stays there.
    platform::Pasteboard dragged;
    copySelectionToPasteboard(dragged);
    view->dragImage(image, QRectF(mLayer.selectionBounds().topLeft(), image.size()), event, dragged);
}

void QLLayerClipboard::copySelection()
{
    copySelectionToPasteboard(platform::Pasteboard::general());
}

void QLLayerClipboard::cutSelection()
{
    // The copy has to come first, because the deletion leaves nothing selected to copy.
    copySelection();
    deleteSelection();
    // Deleting has already named the action "Delete", so the name is set again after it. Setting
    // it earlier would let the deletion overwrite it.
    if (mLayer.undoManager() != nullptr)
        mLayer.undoManager()->setActionName(platform::localizedString(QStringLiteral("Cut")));
}

// The content comes in through the same routine that serves pictures and text, so one command
// covers every kind of pasteboard. The surrounding steps make the change of selection part of the
// undo.
void QLLayerClipboard::pasteSelection()
{
    mLayer.setRecordsPasteOffset(true);
    // The old selection is recorded before it is cleared, otherwise undo would have an empty one
    // to go back to.
    mLayer.recordSelectionForUndo();
    mLayer.deselectAll();
    addContentFromPasteboard(platform::Pasteboard::general(), mLayer.pasteOffset().width(), mLayer.pasteOffset().height());
    // Only the topmost object is selected, even after several were pasted. The test keeps the
    // layer from being asked for a top object when it has none.
    if (!mLayer.objects().isEmpty())
        mLayer.addToSelection(mLayer.topObject());
    mLayer.commitSelectionUndoWithActionName(QStringLiteral("Paste"));
}

void QLLayerClipboard::duplicate()
{
    if (mLayer.locked())
        return;
    // The copies are made before anything is recorded or deselected, since they come from the
    // current selection. An empty result ends the command with no undo step begun.
    const QList<QLDrawableRef> duplicated = mLayer.selectionLists().duplicatedSelection();
    if (duplicated.isEmpty())
        return;
    mLayer.setRecordsPasteOffset(true);
    mLayer.recordSelectionForUndo();
    mLayer.deselectAll();
    const QLDrawableRef first = duplicated.first();
    // The extra distance is horizontal only: with a paste offset of 20 by 0, the duplicate moves
    // by 40 and 0.
    const double dx = mLayer.pasteOffset().width() + kDuplicateOffset;
    const double dy = mLayer.pasteOffset().height();
    // A temporary group stands for a multiple selection. Its copy is added as an ordinary group
    // with the flag off, then taken apart, and its members are gathered into a new temporary
    // group.
    const bool temporary = first->groupedTemporarly() && dynamic_cast<QLShapeGroup*>(first.get()) != nullptr;
    if (temporary)
        first->setGroupedTemporarly(false);
    mLayer.addObjectsOffsetBy({first}, dx, dy);
    if (temporary && !mLayer.objects().isEmpty()) {
        auto* group = dynamic_cast<QLShapeGroup*>(mLayer.topObject().get());
        // The member list is taken before ungrouping, as the group is not asked for its members
        // once it has been dissolved.
        const QList<QLDrawableRef> members = group != nullptr ? group->groupObjects() : QList<QLDrawableRef>();
        if (group != nullptr)
            group->ungroupObjects();
        mLayer.createAndAddTempGroupWithObjects(members);
    }
    if (!mLayer.objects().isEmpty())
        mLayer.addToSelection(mLayer.topObject());
    mLayer.layerSelection().scrollToSelection();
    mLayer.commitSelectionUndoWithActionName(QStringLiteral("Duplicate"));
}

// This is more than a query: a selected temporary group is dissolved on the way, so that its
// members can be judged and deleted one by one. A member that is not available stays on the page
// while the others go.
QList<QLDrawableRef> QLLayerClipboard::selectedAvailableObjectsForDeletion()
{
    QList<QLDrawableRef> result;
    for (const QLDrawableRef& object : mLayer.selectionLists().selectedObjectsPreservingStackingOrder(false)) {
        if (auto* group = dynamic_cast<QLShapeGroup*>(object.get()); group != nullptr && group->groupedTemporarly()) {
            const QList<QLDrawableRef> members = group->groupObjects();
            group->ungroupObjects();
            for (const QLDrawableRef& member : members)
                if (QLSelectionLists::available(*member))
                    result.append(member);
            // The first temporary group ends the search, and the result then holds its members and
            // whatever was collected before it.
            break;
        }
        if (QLSelectionLists::available(*object))
            result.append(object);
    }
    return result;
}

void QLLayerClipboard::deleteSelection()
{
    const QList<QLDrawableRef> doomed = selectedAvailableObjectsForDeletion();
    if (doomed.isEmpty() || mLayer.locked()) {
        platform::beep();
        return;
    }
    // The cursor is popped once and the flag cleared with it, so that the same pushed cursor is
    // not popped a second time after the object under it has gone.
    if (QLDrawingView* view = mLayer.currentView(); view != nullptr && view->isCursorSet()) {
        platform::popCursor();
        view->setIsCursorSet(false);
        view->setPreviousPartCode(0);
    }
    // The selection is recorded while the objects are still present and selected. The views over
    // the page go next, then the objects, and the selection is cleared last.
    mLayer.recordSelectionForUndo();
    takeOffNativeViews(doomed);
    mLayer.removeObjects(doomed);
    mLayer.deselectAll();
    mLayer.commitSelectionUndoWithActionName(QStringLiteral("Delete"));
    restoreDocumentColours();
    mLayer.markDocumentChanged();
}

void QLLayerClipboard::takeOffNativeViews(const QList<QLDrawableRef>& objects) const
{
    QLCanvasDrawing* page = mLayer.drawing();
    QLElementViewContainer* container = page != nullptr ? page->containerView() : nullptr;
    for (const QLDrawableRef& object : objects) {
        // An object with a view of its own is removed from the container directly. A group without
        // one passes the request on to its contents, and other objects have nothing to take off.
        if (object->requireRenderingView()) {
            if (container != nullptr)
                container->deleteElement(object.get());
        } else if (auto* group = dynamic_cast<QLShapeGroup*>(object.get())) {
            group->removeInteractiveElements();
        }
    }
}

void QLLayerClipboard::restoreDocumentColours() const
{
    QLCanvasDocument* doc = mLayer.document();
    if (doc == nullptr)
        return;
    // With the text toolbar showing, only the two text colours go back to their previous values.
    // With any other toolbar it is the shape fill, stroke and stroke width, and the text colours
    // are left alone.
    if (doc->currentToolbarIdentifier() == QLCanvasDocument::kTextToolbar) {
        doc->setTextFillColor(doc->previousTextFillColor());
        doc->setTextStrokeColor(doc->previousTextStrokeColor());
        return;
    }
    doc->setFillColor(doc->previousFillColor());
    doc->setStrokeColor(doc->previousStrokeColor());
    doc->setStrokeWidth(doc->previousStrokeWidth());
}
