// The selection layer's editing commands: clipboard, duplicate, delete, moves, select all.

#include "canvas/QLCanvasDocument.h"
#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLCanvasNotifications.h"
#include "canvas/QLDrawingView.h"
#include "canvas/QLElementDrawingLayer.h"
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

struct Nudge {
    const char* command;
    int dx;
    int dy;
    const char* name;
};

constexpr Nudge kNudges[] = {
    {"moveUp:", 0, -1, "Nudge Up"},
    {"moveDown:", 0, 1, "Nudge Down"},
    {"moveLeft:", -1, 0, "Nudge Left"},
    {"moveRight:", 1, 0, "Nudge Right"},
};

struct OrderCommand {
    const char* command;
    QLElementDrawingLayer::OrderOperation operation;
    bool reverse;
    const char* operationName;
};

constexpr OrderCommand kOrderCommands[] = {
    {"bringToFront:", &QLElementOwnerLayer::moveObjectToTop, false, "moveObjectToTop:"},
    {"bringForward:", &QLElementOwnerLayer::moveUpObject, true, "moveUpObject:"},
    {"sendBackwards:", &QLElementOwnerLayer::moveDownObject, false, "moveDownObject:"},
    {"sendBack:", &QLElementOwnerLayer::moveObjectToBottom, true, "moveObjectToBottom:"},
};

struct SingleOrderCommand {
    const char* command;
    QLElementDrawingLayer::OrderOperation operation;
    const char* name;
};

constexpr SingleOrderCommand kSingleOrderCommands[] = {
    {"objectBringToFront:", &QLElementOwnerLayer::moveObjectToTop, "Bring To Front"},
    {"objectBringForward:", &QLElementOwnerLayer::moveUpObject, "Bring Forwards"},
    {"objectSendBackward:", &QLElementOwnerLayer::moveDownObject, "Send Backwards"},
    {"objectSendToBack:", &QLElementOwnerLayer::moveObjectToBottom, "Send To Back"},
};

struct LockCommand {
    const char* command;
    int lockState;
    const char* name;
};

constexpr LockCommand kLockCommands[] = {
    {"lockObject:", kQLLockStateLocked, "Lock"},
    {"unlockObject:", kQLLockStateNone, "Unlock"},
    {"lockAndCloneObject:", kQLLockStateClone, "LockAndClone"},
};

int senderTag(const void* sender)
{
    return sender != nullptr ? static_cast<const platform::MenuItem*>(sender)->tag : 0;
}

}  // namespace

void QLElementDrawingLayer::addSenderlessCommand(const char* command, std::function<void()> action)
{
    addCommand(QString::fromLatin1(command), [action = std::move(action)](const void*) { action(); });
}

void QLElementDrawingLayer::addSelectionCommands()
{
    addSenderlessCommand("copy:", [this] { copySelection(); });
    addSenderlessCommand("cut:", [this] { cutSelection(); });
    addSenderlessCommand("paste:", [this] { pasteSelection(); });
    addSenderlessCommand("duplicate:", [this] { duplicate(); });
    addSenderlessCommand("delete:", [this] { deleteSelection(); });
    addSenderlessCommand("deleteForward:", [this] { deleteSelection(); });
    addSenderlessCommand("deleteBackward:", [this] { deleteSelection(); });
    addSenderlessCommand("selectAll:", [this] { selectAllNamingUndo(); });
    addSenderlessCommand("selectNone:", [this] { selectNoneNamingUndo(); });
    for (const Nudge& nudge : kNudges)
        addSenderlessCommand(nudge.command,
                             [this, nudge] { this->nudge(nudge.dx, nudge.dy, QString::fromLatin1(nudge.name)); });
    for (const OrderCommand& order : kOrderCommands)
        addSenderlessCommand(order.command, [this, order] {
            changeOrderWithOperation(order.operation, order.reverse, QString::fromLatin1(order.operationName));
        });
    for (const SingleOrderCommand& order : kSingleOrderCommands)
        addSenderlessCommand(order.command, [this, order] {
            changeOrderOfSingleSelection(order.operation, QString::fromLatin1(order.name));
        });
    addSenderlessCommand("groupObjects:", [this] { groupObjects(); });
    addSenderlessCommand("groupObjectsTemporarly:", [this] { groupObjectsTemporarly(); });
    addSenderlessCommand("unGroupObject:", [this] { unGroupObject(); });
    for (const LockCommand& lock : kLockCommands)
        addSenderlessCommand(lock.command, [this, lock] {
            setLockStateOfSelection(lock.lockState, QString::fromLatin1(lock.name));
        });
    addSenderlessCommand("hideObject:", [this] { hideObject(); });
    addSenderlessCommand("showObject:", [this] { showObject(); });
    addSenderlessCommand("revealHiddenObjects:", [this] { revealHiddenObjects(); });
    addSenderlessCommand("flipHorizontally:", [this] { flipWithType(0); });
    addSenderlessCommand("flipVertically:", [this] { flipWithType(1); });
    addCommand(QStringLiteral("joinPaths:"), [this](const void* sender) { joinPaths(senderTag(sender)); });
    addSenderlessCommand("addToMediaBankButtonAction:", [this] { addToMediaBankButtonAction(); });
    // The accelerator sends the widgets concerned (const QList<QLDrawableRef>*).
    addCommand(QStringLiteral("changeSettingsOfNativeWidget:"), [this](const void* sender) {
        if (sender != nullptr)
            changeSettingsOfNativeWidget(*static_cast<const QList<QLDrawableRef>*>(sender));
    });
}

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

void QLElementDrawingLayer::copySelectionToPasteboard(platform::Pasteboard& pasteboard)
{
    const QList<QLDrawableRef> copies = selectedObjectsPreservingStackingOrder(true);
    QList<const platform::Archivable*> roots;
    for (const QLDrawableRef& object : copies)
        roots.append(object.get());
    pasteboard.declareTypes({kQLDrawableObjectPasteboardType});
    pasteboard.setData(platform::KeyedArchiver::archivedData(objectRegistry(), roots), kQLDrawableObjectPasteboardType);
}

void QLElementDrawingLayer::beginDragOfSelectedObjectsWithEvent(const platform::MouseEvent& event, QLDrawingView* view)
{
    QImage image = selectedObjectsImage();
    if (view == nullptr || image.isNull())
        return;
    {
        // Half transparent.
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter.fillRect(image.rect(), QColor(0, 0, 0, 128));
    }
    platform::Pasteboard dragged;
    copySelectionToPasteboard(dragged);
    view->dragImage(image, QRectF(selectionBounds().topLeft(), image.size()), event, dragged);
}

void QLElementDrawingLayer::copySelection()
{
    copySelectionToPasteboard(platform::Pasteboard::general());
}

void QLElementDrawingLayer::cutSelection()
{
    copySelection();
    deleteSelection();
    if (undoManager() != nullptr)
        undoManager()->setActionName(platform::localizedString(QStringLiteral("Cut")));
}

void QLElementDrawingLayer::pasteSelection()
{
    setRecordsPasteOffset(true);
    recordSelectionForUndo();
    deselectAll();
    addContentFromPasteboard(platform::Pasteboard::general(), pasteOffset().width(), pasteOffset().height());
    if (!objects().isEmpty())
        addToSelection(topObject());
    commitSelectionUndoWithActionName(QStringLiteral("Paste"));
}

void QLElementDrawingLayer::duplicate()
{
    if (locked())
        return;
    const QList<QLDrawableRef> duplicated = duplicatedSelection();
    if (duplicated.isEmpty())
        return;
    setRecordsPasteOffset(true);
    recordSelectionForUndo();
    deselectAll();
    const QLDrawableRef first = duplicated.first();
    const double dx = pasteOffset().width() + kDuplicateOffset;
    const double dy = pasteOffset().height();
    const bool temporary = first->groupedTemporarly() && dynamic_cast<QLShapeGroup*>(first.get()) != nullptr;
    if (temporary)
        first->setGroupedTemporarly(false);
    addObjectsOffsetBy({first}, dx, dy);
    if (temporary && !objects().isEmpty()) {
        auto* group = dynamic_cast<QLShapeGroup*>(topObject().get());
        const QList<QLDrawableRef> members = group != nullptr ? group->groupObjects() : QList<QLDrawableRef>();
        if (group != nullptr)
            group->ungroupObjects();
        createAndAddTempGroupWithObjects(members);
    }
    if (!objects().isEmpty())
        addToSelection(topObject());
    scrollToSelection();
    commitSelectionUndoWithActionName(QStringLiteral("Duplicate"));
}

void QLElementDrawingLayer::deleteSelection()
{
    const QList<QLDrawableRef> doomed = selectedAvailableObjectsForDeletion();
    if (doomed.isEmpty() || locked()) {
        platform::beep();
        return;
    }
    if (QLDrawingView* view = currentView(); view != nullptr && view->isCursorSet()) {
        platform::popCursor();
        view->setIsCursorSet(false);
        view->setPreviousPartCode(0);
    }
    recordSelectionForUndo();
    takeOffNativeViews(doomed);
    removeObjects(doomed);
    deselectAll();
    commitSelectionUndoWithActionName(QStringLiteral("Delete"));
    restoreDocumentColours();
    markDocumentChanged();
}

void QLElementDrawingLayer::takeOffNativeViews(const QList<QLDrawableRef>& objects) const
{
    QLCanvasDrawing* page = drawing();
    QLElementViewContainer* container = page != nullptr ? page->containerView() : nullptr;
    for (const QLDrawableRef& object : objects) {
        if (object->requireRenderingView()) {
            if (container != nullptr)
                container->deleteElement(object.get());
        } else if (auto* group = dynamic_cast<QLShapeGroup*>(object.get())) {
            group->removeInteractiveElements();
        }
    }
}

void QLElementDrawingLayer::restoreDocumentColours() const
{
    QLCanvasDocument* doc = document();
    if (doc == nullptr)
        return;
    if (doc->currentToolbarIdentifier() == QLCanvasDocument::kTextToolbar) {
        doc->setTextFillColor(doc->previousTextFillColor());
        doc->setTextStrokeColor(doc->previousTextStrokeColor());
        return;
    }
    doc->setFillColor(doc->previousFillColor());
    doc->setStrokeColor(doc->previousStrokeColor());
    doc->setStrokeWidth(doc->previousStrokeWidth());
}

bool QLElementDrawingLayer::moveSelectedObjectsBy(double dx, double dy)
{
    QList<QLDrawableRef> moving;
    for (const QLDrawableRef& object : selection()) {
        const auto* group = dynamic_cast<const QLShapeGroup*>(object.get());
        if (group != nullptr && group->groupedTemporarly())
            moving.append(group->groupObjects());
        else
            moving.append(object);
    }
    for (const QLDrawableRef& object : moving)
        if (object->visible() && object->lockState() != kQLLockStateNone)
            return false;
    if (moving.isEmpty() || (dx == 0 && dy == 0))
        return false;
    recordSelectionForUndo();
    deselectAll();
    for (const QLDrawableRef& object : moving)
        object->moveByX(dx, dy);
    selectAsOneUnit(moving);
    scrollToSelection();
    commitSelectionUndoWithActionName(QStringLiteral("Move Objects"));
    return true;
}

void QLElementDrawingLayer::nudge(int dx, int dy, const QString& name)
{
    QLCanvasDrawing* page = drawing();
    if (locked() || page == nullptr)
        return;
    const QSizeF step = page->nudgeOffset();
    if (moveSelectedObjectsBy(dx * step.width(), dy * step.height()) && undoManager() != nullptr)
        undoManager()->setActionName(platform::localizedString(name));
}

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
