/*
 * Forwards editing questions and commands to the bound element layer, partly to the layer itself
 * and partly to its helpers for text, selection lists, validation and clipboard. Each method
 * checks the binding first or relies on one that does, so an unbound object answers false, zero,
 * empty or null and ignores commands. A few answers are worked out here from the selection or from
 * another answer instead of being passed through.
 */
#include "shell/QLCanvasEditingLayer.h"

#include "canvas/QLElementDrawingLayer.h"
#include "canvas/QLLayerClipboard.h"
#include "canvas/QLLayerTextEditing.h"
#include "canvas/QLSelectionLists.h"
#include "canvas/QLSelectionValidation.h"
#include "platform/gui/Pasteboard.h"
#include "platform/gui/Responder.h"

#include <QTextEdit>

namespace {

bool removable(const QLDrawableElement& object)
{
    return object.lockState() == kQLLockStateNone;
}

}  // namespace

// Cutting removes the objects, so it follows the same lock rule as deleting.
bool QLCanvasEditingLayer::canCutSelectedElements() const
{
    return canDeleteSelectedElements();
}

// One unlocked object is enough: with three selected and two of them locked the answer is still
// true. An empty selection gives false, so callers need no separate check.
bool QLCanvasEditingLayer::canDeleteSelectedElements() const
{
    if (mLayer == nullptr)
        return false;
    for (const QLDrawableRef& object : mLayer->selection())
        if (removable(*object))
            return true;
    return false;
}

bool QLCanvasEditingLayer::selectionNotEmpty() const
{
    return mLayer != nullptr && mLayer->selectionNotEmpty();
}

bool QLCanvasEditingLayer::hasSingleSelection() const
{
    return mLayer != nullptr && mLayer->singleSelection() != nullptr;
}

// Counts visible objects only, so a selection made up entirely of hidden ones gives false here.
bool QLCanvasEditingLayer::hasSelectedObjects() const
{
    if (mLayer == nullptr)
        return false;
    for (const QLDrawableRef& object : mLayer->selection())
        if (object->visible())
            return true;
    return false;
}

bool QLCanvasEditingLayer::isTextOrLabelShapeSelected() const
{
    return mLayer != nullptr && mLayer->textEditing().isTextOrLabelShapeSelected();
}

bool QLCanvasEditingLayer::isTextShapeSelected() const
{
    return mLayer != nullptr && mLayer->textEditing().isTextShapeSelected();
}

bool QLCanvasEditingLayer::containsTextShape() const
{
    return mLayer != nullptr && mLayer->textEditing().containsTextShape();
}

// Zero stands both for no layer and for nothing selected; callers cannot tell the two apart by the
// count.
qsizetype QLCanvasEditingLayer::countOfFirstLevelSelectedObjects() const
{
    return mLayer != nullptr ? mLayer->selectionLists().countOfFirstLevelSelectedObjects() : 0;
}

qsizetype QLCanvasEditingLayer::countSelectedObjectsForGrouping() const
{
    return mLayer != nullptr ? mLayer->selectionLists().countSelectedObjectsForGrouping() : 0;
}

qsizetype QLCanvasEditingLayer::countSelectedAvailableObjectsForGrouping() const
{
    return mLayer != nullptr ? mLayer->selectionLists().countSelectedAvailableObjectsForGrouping() : 0;
}

qsizetype QLCanvasEditingLayer::countSelectedAvailableObjects() const
{
    return mLayer != nullptr ? mLayer->selectionLists().countSelectedAvailableObjects() : 0;
}

bool QLCanvasEditingLayer::isLockAndCloneButtonEnabled() const
{
    return mLayer != nullptr && mLayer->validation().isLockAndCloneButtonEnabled();
}

bool QLCanvasEditingLayer::isUnLockButtonEnabled() const
{
    return mLayer != nullptr && mLayer->validation().isUnLockButtonEnabled();
}

bool QLCanvasEditingLayer::isLockButtonEnabled() const
{
    return mLayer != nullptr && mLayer->validation().isLockButtonEnabled();
}

bool QLCanvasEditingLayer::shouldEnableGroupingOfElements() const
{
    return mLayer != nullptr && mLayer->validation().shouldEnableGroupingOfElements();
}

bool QLCanvasEditingLayer::canUnGroupElements() const
{
    return mLayer != nullptr && mLayer->validation().canUnGroupElements();
}

bool QLCanvasEditingLayer::shouldEnableOrderingOfElements() const
{
    return mLayer != nullptr && mLayer->validation().shouldEnableOrderingOfElements();
}

// Needs no check of its own, because the count is 0 without a layer and 0 > 0 is false.
bool QLCanvasEditingLayer::reflectionControlStatus() const
{
    return countSelectedAvailableObjects() > 0;
}

// The types are asked of the class, not of the bound layer; the binding only decides between that
// list and an empty one.
QStringList QLCanvasEditingLayer::pasteboardTypes() const
{
    return mLayer != nullptr ? QLElementOwnerLayer::pasteboardTypes() : QStringList();
}

// Null while unbound, so callers have to test the result before registering or undoing anything.
platform::UndoManager* QLCanvasEditingLayer::undoManager() const
{
    return mLayer != nullptr ? mLayer->undoManager() : nullptr;
}

void QLCanvasEditingLayer::perform(const QString& command)
{
    if (mLayer != nullptr)
        mLayer->perform(command);
}

// The cast gives null for a null widget and for one that is not a QTextEdit, and in both cases
// nothing is pasted. The content comes from the general pasteboard.
void QLCanvasEditingLayer::pasteInTextField(QWidget* textEditor)
{
    if (auto* editor = qobject_cast<QTextEdit*>(textEditor); editor != nullptr && mLayer != nullptr)
        mLayer->clipboard().pasteInTextField(*editor, platform::Pasteboard::general());
}

// The tag cannot travel in the command string, so it goes in a menu item, the same form in which
// the menu bar sends its commands.
void QLCanvasEditingLayer::performedTextActionForTag(int tag)
{
    if (mLayer == nullptr)
        return;
    platform::MenuItem item;
    item.command = QStringLiteral("performedTextActionForTag:");
    item.tag = tag;
    mLayer->perform(item.command, &item);
}

void QLCanvasEditingLayer::endEditingActiveText()
{
    if (mLayer != nullptr)
        mLayer->endEditingActiveText();
}

void QLCanvasEditingLayer::setSelectionShouldHideDuringDrag(bool hide)
{
    if (mLayer != nullptr)
        mLayer->setSelectionShouldHideDuringDrag(hide);
}

void QLCanvasEditingLayer::recordSelectionForUndo()
{
    if (mLayer != nullptr)
        mLayer->recordSelectionForUndo();
}

void QLCanvasEditingLayer::deselectAll()
{
    if (mLayer != nullptr)
        mLayer->deselectAll();
}

// The name is passed on unchanged, and without a layer the call is dropped just as
// recordSelectionForUndo is, so an unbound pair leaves no half-open step.
void QLCanvasEditingLayer::commitSelectionUndoWithActionName(const QString& name)
{
    if (mLayer != nullptr)
        mLayer->commitSelectionUndoWithActionName(name);
}
