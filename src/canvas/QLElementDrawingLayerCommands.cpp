// The selection layer's own commands: select all and none, the selection brought into view,
// the toolbars it asks for and the media bank.

#include "canvas/QLCanvasDocument.h"
#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLElementDrawingLayer.h"
#include "canvas/QLLayerFileImport.h"

// Adapts an action without arguments to the form addCommand expects, by dropping the sender.
void QLElementDrawingLayer::addSenderlessCommand(const char* command, std::function<void()> action)
{
    addCommand(QString::fromLatin1(command), [action = std::move(action)](const void*) { action(); });
}

void QLElementDrawingLayer::addSelectionCommands()
{
    addSenderlessCommand("selectAll:", [this] { selectAllNamingUndo(); });
    addSenderlessCommand("selectNone:", [this] { selectNoneNamingUndo(); });
    addSenderlessCommand("addToMediaBankButtonAction:", [this] { addToMediaBankButtonAction(); });
    // The accelerator sends the widgets concerned (const QList<QLDrawableRef>*).
    addCommand(QStringLiteral("changeSettingsOfNativeWidget:"), [this](const void* sender) {
        // A null sender is ignored. Any other must point to exactly this list type, since a void
        // pointer cannot be checked.
        if (sender != nullptr)
            mFileImport->changeSettingsOfNativeWidget(*static_cast<const QList<QLDrawableRef>*>(sender));
    });
}

// Adds to the selection without clearing it, so callers that want just these objects deselect
// first. Two or more objects are put in a temporary group, and the code relies on that group then
// being the topmost object, which it selects. A single object is selected directly, and an empty
// list selects nothing.
void QLElementDrawingLayer::selectAsOneUnit(const QList<QLDrawableRef>& objects)
{
    if (objects.size() >= 2)
        createAndAddTempGroupWithObjects(objects);
    if (objects.size() >= 2 && !this->objects().isEmpty())
        addToSelection(topObject());
    else if (!objects.isEmpty())
        addToSelection(objects.first());
}

void QLElementDrawingLayer::scrollToSelection()
{
    QLCanvasDrawing* page = drawing();
    if (page != nullptr && selectionNotEmpty())
        page->scrollToRect(selectionBounds());
}

// The order is fixed: record the old selection, change it, then commit, so that the undo step
// spans the change.
void QLElementDrawingLayer::selectAllNamingUndo()
{
    recordSelectionForUndo();
    selectAll();
    commitSelectionUndoWithActionName(QStringLiteral("Select All"));
}

void QLElementDrawingLayer::selectNoneNamingUndo()
{
    recordSelectionForUndo();
    deselectAll();
    commitSelectionUndoWithActionName(QStringLiteral("Deselect All"));
}

int QLElementDrawingLayer::toolBarItemType() const
{
    // A temporary group's members: the group itself asks for no toolbar.
    int type = 0;
    // The types are combined bit by bit: members asking for 1 and 4 give 5, and an empty selection
    // gives 0.
    for (const QLDrawableRef& object : selectedAvailableObjectsForGrouping())
        type |= object->toolBarItemType();
    return type;
}

void QLElementDrawingLayer::addToMediaBankButtonAction()
{
    // The members of a temporary group are handed over, not the group; without a document nothing
    // happens.
    if (QLCanvasDocument* lesson = document())
        lesson->addSelectedObjectsToMediaBank(selectedAvailableObjectsForGrouping());
}
