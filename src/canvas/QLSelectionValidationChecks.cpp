// Whether delete, cut and the reflection controls apply to the selection.

#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLDrawingView.h"
#include "canvas/QLElementDrawingLayer.h"
#include "canvas/QLSelectionLists.h"
#include "canvas/QLSelectionValidation.h"
#include "drawables/QLShapeGroup.h"

#include <QTextEdit>
#include <QWidget>

#include <algorithm>

namespace {

// Fractions, graph, number line and number grid.
bool isMathsWidget(const QLDrawableElement& object)
{
    // Both ends are included, so the test relies on these four types staying consecutive.
    return object.elementType() >= 29 && object.elementType() <= 32;
}

// A permanent group gives null too, so callers treat it as one object and do not look inside. The
// pointer borrows the object passed in and must not outlive it.
const QLShapeGroup* temporaryGroupOfElement(const QLDrawableElement& object)
{
    const auto* group = dynamic_cast<const QLShapeGroup*>(&object);
    return group != nullptr && group->groupedTemporarly() ? group : nullptr;
}

// The text editor holding the focus in the window of the page's view; null when none.
QTextEdit* focusedTextEditor(const QLCanvasDrawing* page)
{
    // Null passes through each step: no page or no widget view leaves view null, then focus null,
    // and qobject_cast answers null for null.
    auto* view = page != nullptr ? dynamic_cast<QWidget*>(page->currentView()) : nullptr;
    // Asks the window instead of the application, so an editor in another window does not count.
    QWidget* focus = view != nullptr ? view->window()->focusWidget() : nullptr;
    return qobject_cast<QTextEdit*>(focus);
}

}  // namespace

bool QLSelectionValidation::hasAtleastOneLockedElement() const
{
    // Both conditions must hold for the same object; a hidden unlocked one and a visible locked
    // one do not add up to a match.
    const auto deletable = [](const QLDrawableRef& object) {
        return object->visible() && object->lockState() == kQLLockStateNone;
    };
    // The first match decides, so locked objects beside a free one do not block the answer. For a
    // temporary group only its members are judged, not the group's own visibility or lock state,
    // and an empty one contributes nothing.
    for (const QLDrawableRef& object : mLayer.selection()) {
        if (const QLShapeGroup* group = temporaryGroupOfElement(*object)) {
            const QList<QLDrawableRef>& members = group->groupObjects();
            if (std::any_of(members.cbegin(), members.cend(), deletable))
                return true;
        } else if (deletable(object)) {
            return true;
        }
    }
    return false;
}

bool QLSelectionValidation::canDeleteSelectedElements() const
{
    // A locked or hidden layer overrules the state of its objects.
    return !mLayer.lockedOrHidden() && hasAtleastOneLockedElement();
}

bool QLSelectionValidation::canCutSelectedElements() const
{
    // Tested before the editor, so text cannot be cut on a locked or hidden layer either.
    if (mLayer.lockedOrHidden())
        return false;
    // A focused editor settles the answer alone: without selected text it is false, even when
    // deletable objects are selected. Cutting text needs an editable editor, as it removes the
    // selection.
    if (const QTextEdit* editor = focusedTextEditor(mLayer.drawing()))
        return !editor->isReadOnly() && editor->textCursor().hasSelection();
    return hasAtleastOneLockedElement();
}

int QLSelectionValidation::reflectionControlStatus() const
{
    const QList<QLDrawableRef> selected = mLayer.selectionLists().selectedObjects();
    if (selected.isEmpty())
        return 0;
    // A single maths widget turns the controls off for the whole selection. The search goes one
    // level into temporary groups; a permanent group is judged by its own type only.
    for (const QLDrawableRef& object : selected) {
        if (isMathsWidget(*object))
            return 0;
        if (const QLShapeGroup* group = temporaryGroupOfElement(*object)) {
            const QList<QLDrawableRef>& members = group->groupObjects();
            if (std::any_of(members.cbegin(), members.cend(),
                            [](const QLDrawableRef& member) { return isMathsWidget(*member); }))
                return 0;
        }
    }
    return 1;
}
